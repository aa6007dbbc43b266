#pragma once
// The port layer's modules and their loading into a world, as the native
// side does it at every start.
#include <array>
#include <string_view>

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
}  // namespace paths

// In load order; the base module first.
inline constexpr std::array<std::string_view, 2> kPortModulePaths = {paths::kPortCommon,
                                                                     paths::kPortLoading};

// Loads every port module into the world, then runs their Init, then their JustInit.
void LoadPortModules(World& world);

// Answers the game's port-window requests ("init", "loading" show or hide)
// for the platform's native-side stand-in.
void InstallPortWindowHost(platform::Platform& platform);

}  // namespace game
