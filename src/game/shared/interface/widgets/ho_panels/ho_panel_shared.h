#pragma once
// What the hidden-object panels share: the scene on screen, its saved
// progress entry, the win bookkeeping, hint choice and the small calls into
// the rules layer they make.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hubs/interface_panels.h"
#include "game/shared/profile/profile_record.h"
#include "platform/value.h"

namespace game {

class World;

namespace ho {

inline constexpr std::string_view kNoTasksTrace = "Warning! No available tasks for hinterface.";

// The room on screen (the room switcher's current room), "" for none.
std::string RoomOnScreen(World& world);
// The name part of an object name ("ho_desk" -> "desk"); "" without one.
std::string ShortName(std::string_view object);
// The scene's entry "win_<scene>" in the current progress set.
ProgressEntry& WinEntry(World& world, const std::string& scene);
// How often `field` of the entry's found rows equals `value`.
int CountFound(const ProgressEntry& entry, std::string_view field, std::string_view value);
// Whether the entry's unmark record of `name` is done.
bool UnmarkDone(const ProgressEntry& entry, const std::string& name);
// Marks the scene won and sets the room to return to from `relations`.
void MarkWon(World& world, const std::string& scene);

// An object that exists and takes input.
bool Findable(World& world, std::string_view object);
// {"hint": [{pos_x, pos_y, obj_name}]} with the objects' places on screen.
platform::Value HintTable(World& world, const std::vector<std::string>& objects);
// A uniformly drawn index below n (n > 0).
std::size_t Draw(World& world, std::size_t n);
// The cheat key notice of the space bar, which wins the scene on screen.
bool IsWinCheatKey(const platform::Value& payload);

void SetCursor(World& world, std::string_view constant);
void PlaySfx(World& world, const std::string& path);
void Send(World& world, std::string_view message, const platform::Value& payload);

}  // namespace ho
}  // namespace game
