/*
 * Supplies the extended loupe with its setup, its room table and its own steps for a hide, while
 * LoupeOverlay runs the rest. The constructor passes the names and three drag handlers down to the
 * base, and FillList copies the constant rows into the public map. PutViewAway and AfterHide are
 * the two overrides that deal with a hide: one parks the room's view, the other may open the
 * cassette window.
 */
#include "game/interface/int_loupeext/loupeext_widget.h"

#include <array>

#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

namespace {

struct LoupeExtRoomRow {
  std::string_view room;
  std::string_view prev_event;
  std::string_view cur_event;
  int points_count;
};

constexpr std::array<LoupeExtRoomRow, 2> kRooms = {{
    {"livingroom", "", "vid_livingroom_loupe", 5},
    {"terrace_4", "", "vid_terrace_4_loupe", 7},
}};

constexpr std::string_view kLivingRoom = "livingroom";
constexpr std::string_view kLivingRoomVideo = "vid_livingroom_loupe";
constexpr std::string_view kCassette = "inv_cubiccassette";

// `self` is not constructed yet: it is only kept for the handle's calls.
LoupeSetup ExtendedSetup(LoupeExtWidget* self) {
  using Entry = HubFn<void()> CommonImplLoupeExt::*;
  // Each handler keeps a member pointer and reads that hub entry only when it runs, so it calls
  // whatever the hub holds at that moment.
  auto call = [self](Entry entry) {
    return [self, entry] { (self->world().hubs().common_impl.*entry)(); };
  };
  return {.root = std::string(LoupeExtWidget::kName),
          .path = std::string(LoupeExtWidget::kPath),
          .overlay = std::string(LoupeExtWidget::kOverlay),
          .handle = std::string(LoupeExtWidget::kHandle),
          .view_suffix = "_loupeext",
          .start_drag = call(&CommonImplLoupeExt::LoupeExtStartDrag),
          .drag = call(&CommonImplLoupeExt::LoupeExtDrag),
          .drop = call(&CommonImplLoupeExt::LoupeExtDragDrop)};
}

}  // namespace

LoupeExtWidget::LoupeExtWidget() : LoupeOverlay(ExtendedSetup(this)) {}

void LoupeExtWidget::FillList() {
  // Clearing first makes a repeated fill start from the table alone, without entries or changes
  // left from earlier.
  list.clear();
  for (const LoupeExtRoomRow& row : kRooms)
    list[std::string(row.room)] =
        LoupeExtRoom{std::string(row.prev_event), std::string(row.cur_event), row.points_count};
}

void LoupeExtWidget::PutViewAway(const std::string& /*room*/, const std::string& view) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.Detach(view);
  overlays::SetSwitches(scene, view, false);
  scene.SetNum(view, Num::pos_x, kAwayX);
}

void LoupeExtWidget::AfterHide(const std::string& room) {
  CommonImpl& rules = world().hubs().common_impl;
  // A substring test, so "livingroom" and "rm_livingroom" both pass. The event is asked for only
  // after the name matches.
  if (room.find(kLivingRoom) == std::string::npos ||
      !rules.IsEventDone(std::string(kLivingRoomVideo)))
    return;
  rules.ShowDeployInv(std::string(kCassette));
}

}  // namespace game
