#pragma once
// Small steps the dialogs share: arguments of named operations and actions,
// switches of scene objects, the pointer, cursors and the click sound.
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/value.h"

namespace game {

class World;

namespace dialogs {

// The row of a dialog's button table for a caller it has no row of (and
// for none).
inline constexpr std::string_view kDefaultButtons = "";

// The i-th argument as text ("" when absent; integers are written out).
std::string TextArg(const platform::Value& args, std::size_t i);
// Active, visible and input together.
void SetSwitches(World& world, std::string_view object, bool on);
void SetInput(World& world, std::string_view object, bool on);
// The pointer in scene coordinates.
platform::Vec2 Pointer(World& world);
// Sets a cursor constant of `cmn` on the platform directly.
void SetCursor(World& world, std::string_view constant);
// DialogWindowShow of `common`.
void Show(World& world, const std::string& dialog, const std::optional<std::string>& param,
          bool from_pointer);
void Hide(World& world, const std::string& dialog);
// Local x of an object in its parent; its x on the screen.
double LocalX(World& world, std::string_view object);
double ScreenX(World& world, std::string_view object);
// The drawn height of a text object.
double TextHeight(World& world, std::string_view object);

// Runs Open of a registered dialog directly (a refresh; no window animation).
void Refresh(World& world, const std::string& dialog, const std::string& param = {});
// The profile list's selected row (1-based), kept with the framework's profiles.
int SelectedProfile(World& world);
void SelectProfile(World& world, int row);
// Whether the menu world was entered from a game or a replay (not at launch).
bool MenuFromGame(World& world);

// The framework's flag that lets a refused screen-mode change open its dialog.
void SetShowWindowEnabled(World& world, bool on);
// Performance mode on the settings and the device together (0 full effects, 1 off).
void SetPerformanceMode(World& world, int mode);

// ProfileSet of `common` with the store's current profile (loaded and
// checked); without a current profile only the check runs, which opens the
// add-profile dialog or the "corrupt" box.
void SetCurrentProfile(World& world);

}  // namespace dialogs
}  // namespace game
