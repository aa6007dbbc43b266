/*
 * Helpers shared by the panels of the ho namespace: reading and writing progress in the profile
 * record, testing and locating scene objects, and short routes to cursor, sound and message bus.
 * They keep no state of their own; everything is reached through the World passed in or the entry
 * given.
 */
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"

#include "game/shared/common/cursor_registry.h"
#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game::ho {

std::string RoomOnScreen(World& world) {
  const auto* room = world.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

std::string ShortName(std::string_view object) { return GetObjectName(object).value_or(""); }

// Returns a reference into the profile record under the current progress, so writes such as
// MarkWon's change the profile itself. Scene "attic" has the key "win_attic".
ProgressEntry& WinEntry(World& world, const std::string& scene) {
  ProfileRecord& record = world.record();
  return record.progress[record.currentprogress].events["win_" + scene];
}

int CountFound(const ProgressEntry& entry, std::string_view field, std::string_view value) {
  if (!entry.found || !entry.found->is_array()) return 0;
  int n = 0;
  for (const platform::Value& row : *entry.found) {
    if (!row.is_object() || !row.contains(field)) continue;
    const platform::Value& v = row[std::string(field)];
    // Task names may be numbers; they compare as text.
    const std::string text = v.is_string() ? v.get<std::string>() : v.dump();
    // A number 3 is dumped as "3" and matches that text, while 3.0 becomes "3.0" and does not.
    // Repeated rows are each counted.
    if (text == value) ++n;
  }
  return n;
}

bool UnmarkDone(const ProgressEntry& entry, const std::string& name) {
  if (!entry.unmark || !entry.unmark->is_object() || !entry.unmark->contains(name)) return false;
  const platform::Value& rec = (*entry.unmark)[name];
  // The flag has to be a number equal to 1; a JSON true is not a number and gives false.
  return rec.is_object() && rec.contains("done") && rec["done"].is_number() &&
         rec["done"].get<double>() == 1.0;
}

void MarkWon(World& world, const std::string& scene) {
  // Set before the relations are consulted, so the win is kept even when no exit room is found and
  // the current room stays as it was.
  WinEntry(world, scene).done = 1;
  const auto& relations = world.game().relations;
  if (!relations) return;
  const auto it = relations->find("ho_" + scene);
  if (it == relations->end() || !it->second.is_object() || !it->second.contains("exitroom") ||
      !it->second["exitroom"].is_string())
    return;
  ProfileRecord& record = world.record();
  record.progress[record.currentprogress].common.currentroom =
      it->second["exitroom"].get<std::string>();
}

bool Findable(World& world, std::string_view object) {
  const platform::SceneGraph& scene = world.platform().scene();
  // Existing is not enough: an object whose input is 0 is treated as not findable.
  return scene.Exists(object) && scene.GetNum(object, platform::Num::input) != 0.0;
}

platform::Value HintTable(World& world, const std::vector<std::string>& objects) {
  platform::Value rows = platform::Value::array();
  for (const std::string& name : objects) {
    // An object without a placement keeps its row at (0, 0), so rows match `objects` in number and
    // order.
    const auto at = world.platform().scene().PlacementIn(name);
    rows.push_back({{"pos_x", at ? at->x : 0.0}, {"pos_y", at ? at->y : 0.0}, {"obj_name", name}});
  }
  return {{"hint", rows}};
}

std::size_t Draw(World& world, std::size_t n) {
  const int pick = world.platform().random().Int(1, static_cast<int>(n));
  // Turns a pick counted from 1 into an index: with n = 3, a pick of 3 gives 2. `n` must not be 0,
  // as the remainder would be undefined.
  return static_cast<std::size_t>(pick - 1) % n;
}

bool IsWinCheatKey(const platform::Value& payload) {
  constexpr int kSpace = 32;
  // The type checks come before get, which throws on a value of the wrong type.
  return payload.is_object() && payload.contains("key") && payload["key"].is_number() &&
         payload["key"].get<int>() == kSpace;
}

void SetCursor(World& world, std::string_view constant) {
  // An unknown constant leaves the cursor unchanged.
  if (const auto id = CursorConstant(world.hubs().cmn, constant))
    world.hubs().common_impl.SetCursor(*id);
}

void PlaySfx(World& world, const std::string& path) {
  world.hubs().common_impl.PlayAudio("sfx", path, {});
}

void Send(World& world, std::string_view message, const platform::Value& payload) {
  world.platform().bus().Send(message, payload);
}

}  // namespace game::ho
