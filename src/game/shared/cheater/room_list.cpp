/*
 * Fills the panel's room columns from the world's room_names and answers the hover of each record.
 * Show builds one page of records through ListRecords, and their callbacks lead back to Enter and
 * Leave or on to the console's GotoRoom. Records are numbered from 1, so record n stands for
 * room_names[n - 1] throughout.
 */
#include "game/shared/cheater/room_list.h"

#ifdef HOG_CHEATS

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/format.h>

#include "game/shared/cheater/cheat_panel.h"
#include "game/shared/cheater/cheater_module.h"
#include "game/shared/cheater/console_cursor.h"
#include "game/shared/cheater/list_records.h"
#include "game/shared/cheater/progress_executor.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Num;

// Holds no red, because the hover uses that channel: Enter sets it to 0 and Leave puts it back to
// 1.
struct Tint {
  std::string_view prefix;
  double green, blue;
};
constexpr Tint kTints[] = {{"rm", 0.85, 0.85}, {"ho", 1.00, 0.85}, {"mg", 0.85, 1.00}};

// A name without an underscore gives an empty prefix, which matches no tint, so its record keeps
// the default colours.
std::string_view Prefix(std::string_view name) {
  const std::size_t cut = name.find('_');
  return cut == std::string_view::npos ? std::string_view() : name.substr(0, cut);
}

// Cuts at the first underscore only: "rm_old_hall" gives "old_hall".
std::string AfterPrefix(const std::string& name) {
  const std::size_t cut = name.find('_');
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

}  // namespace

// Without a shift the list starts afresh: the column state, left arrow and hub position are reset
// and the old column is detached. With one, s full columns are skipped; at ten lines a column, a
// shift of 2 would start at record 21 in column 3.
void RoomList::Show(std::optional<int> shift) {
  ConsoleState& state = console_.mutable_state();
  platform::SceneGraph& scene = console_.world().platform().scene();
  if (!shift) {
    state.column.room = 0;
    records_.SetArrow("left", kType, false);
    const std::string hub = ListRecords::HubName(kType);
    if (scene.Exists(hub)) scene.SetNum(hub, Num::pos_x, 0);
    records_.DetachColumn(kType);
  }
  const std::vector<std::string>& rooms = console_.world().game().room_names;
  const int s = shift.value_or(0);
  const int line = ConsoleState::kLineMaxCount;
  const int count = static_cast<int>(rooms.size());
  int c = s;
  bool full = false;
  for (int j = line * s + 1; j <= count; ++j) {
    if (j > line * c) {
      // A single module left over goes into a sixth column, not a new page.
      if (c >= s + ConsoleState::kColumnMaxCount && j < count) {
        full = true;
        break;
      }
      ++c;
      records_.CreateColumn({.counter = c, .amount = s, .type = std::string(kType)});
    }
    // Copied, since the press callback keeps the name after this loop has ended.
    const std::string module = rooms[static_cast<std::size_t>(j - 1)];
    CheatListRecord record{.obj_num = j, .type = std::string(kType), .column = c, .text = module};
    record.event_mdown = [this, module] {
      console_.GotoRoom(module);
      console_.panel().ButtonDown(kType);
    };
    record.event_menter = [this, j] { Enter(j); };
    record.event_mleave = [this, j] { Leave(j); };
    for (const Tint& tint : kTints)
      if (Prefix(module) == tint.prefix) {
        record.color_g = tint.green;
        record.color_b = tint.blue;
      }
    records_.CreateRecord(record);
  }
  // The right arrow shows only when the loop stopped with records left over.
  records_.SetArrow("right", kType, full);
}

// The range check comes first, so a returned path also tells Enter that n is a valid record. For
// chapter "ch1" and room "rm_hall" the path is assets/levels/ch1/rm_hall/back.
std::optional<std::string> RoomList::PreviewPath(int n) const {
  World& world = console_.world();
  const std::vector<std::string>& rooms = world.game().room_names;
  if (n < 1 || n > static_cast<int>(rooms.size())) return std::nullopt;
  const ProgressSet* set = console_.executor().CurrentSet();
  if (!set) return std::nullopt;
  const std::string& chapter = set->common.chapter;
  if (!world.chapters().Listing(chapter)) return std::nullopt;
  return fmt::format("assets/levels/{}/{}/back", chapter, rooms[static_cast<std::size_t>(n - 1)]);
}

void RoomList::Enter(int n) {
  World& world = console_.world();
  HandCursor(world);
  platform::SceneGraph& scene = world.platform().scene();
  const std::string bar = "spr_" + ListRecords::Base(kType, n);
  if (scene.Exists(bar)) scene.SetNum(bar, Num::color_r, 0);
  const std::optional<std::string> path = PreviewPath(n);
  // The cursor and the bar have changed by now; only the preview depends on a path.
  if (!path || !scene.Exists(kPreview)) return;
  const std::string& module = world.game().room_names[static_cast<std::size_t>(n - 1)];
  if (scene.Exists(kPreviewImage)) scene.SetParam(kPreviewImage, "res", *path);
  if (scene.Exists(kPreviewTitle))
    scene.SetParam(kPreviewTitle, "text", "pop_" + AfterPrefix(module));
  // Shown last, once the image and title are those of this room.
  scene.SetNum(kPreview, Num::alp, 1);
}

void RoomList::Leave(int n) {
  World& world = console_.world();
  DefaultCursor(world);
  platform::SceneGraph& scene = world.platform().scene();
  const std::string bar = "spr_" + ListRecords::Base(kType, n);
  if (scene.Exists(bar)) scene.SetNum(bar, Num::color_r, 1);
  if (scene.Exists(kPreview)) scene.SetNum(kPreview, Num::alp, 0);
}

}  // namespace game

#endif  // HOG_CHEATS
