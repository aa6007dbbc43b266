#pragma once
// The port layer's modules and their loading into a world, as the native
// side does it at every start.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace platform {
class Platform;
}

namespace game {

class World;

namespace paths {
inline constexpr std::string_view kPortCommon =
    "assets/levels/common/port/port_common/mod_port_common";
inline constexpr std::string_view kPortLoading =
    "assets/levels/common/port/port_loading/mod_port_loading";
inline constexpr std::string_view kPortDialog =
    "assets/levels/common/port/port_dialog/mod_port_dialog";
}  // namespace paths

// In load order; the base module first.
inline constexpr std::array<std::string_view, 3> kPortModulePaths = {
    paths::kPortCommon, paths::kPortLoading, paths::kPortDialog};

// Loads every port module into the world, then runs their Init, then their
// JustInit; port modules already in the world are destroyed first.
void LoadPortModules(World& world);

// Answers the game's port-window requests ("init", "loading" show or hide,
// "dialog" show NAME) for the platform's native-side stand-in. The dialogs
// named in `shows_at_start` open, in order, shortly after the first "init".
void InstallPortWindowHost(platform::Platform& platform,
                           std::vector<std::string> shows_at_start = {});

// How long after the first "init" the start-up dialogs open: the world's
// interface is complete by then.
inline constexpr double kShowsAtStartDelay = 0.5;

}  // namespace game
