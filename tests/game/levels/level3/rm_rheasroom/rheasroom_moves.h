#pragma once
// Rhea's room's own moves and reads: the runes dragged by the mouse to a
// point, the places' middles, the saved layout. The one place its tests
// name the runes' class.
#include <string>

#include "game/levels/level3/rm_rheasroom/rheasroom.h"
#include "game/levels/level3/rm_rheasroom/rheasroom_setup.h"
#include "platform/hit_test.h"
#include "support/room/room_chapter_rig.h"

namespace testing_support {

using Runes = game::level3::RunesPuzzle;
using Layout = game::level3::RunesPuzzleModel::Layout;

inline game::level3::RheasRoom& RheasRoomOf(RoomChapterRig& rig) {
  return *rig.As<game::level3::RheasRoom>();
}

// The middle of an object as the pointer reaches it.
inline platform::Vec2 Middle(RoomChapterRig& rig, const std::string& object) {
  const platform::Object* o = rig.scene().Find(object);
  return o ? platform::InputAreaCentre(rig.scene(), *o) : platform::Vec2{};
}

// Pressed on the rune's middle, carried over a few frames, let go at `to`.
inline void DragRuneTo(RoomChapterRig& rig, int rune, platform::Vec2 to, double settle = 0.5) {
  const platform::Vec2 from = Middle(rig, Runes::Rune(rune));
  platform::InputSystem& input = rig.platform().input();
  input.MouseMove(from);
  input.MouseDown(from);
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps; ++i) {
    input.MouseMove({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
    rig.Wait(0.03);
  }
  input.MouseUp(to);
  rig.Wait(settle);
}
inline void DragRuneOnto(RoomChapterRig& rig, int rune, int place, double settle = 0.5) {
  DragRuneTo(rig, rune, Middle(rig, Runes::Place(place)), settle);
}

inline platform::Value SavedLayout(RoomChapterRig& rig) {
  const platform::Value& extra = rig.progress().events["opn_cap"].extra;
  return extra.is_object() && extra.contains("value") ? extra["value"] : platform::Value();
}
inline platform::Value AsSaved(const Layout& layout) {
  return game::level3::RunesPuzzleState::ToSaved(layout);
}
// A saved game with the layout already in `value` of opn_cap.
inline RecordEdit WithLayout(const platform::Value& layout) {
  return [layout](game::ProfileRecord& r) { r.progress["std"].events["opn_cap"].extra["value"] = layout; };
}

// The set of runes placed in an earlier visit: the zone restores the layout.
inline void BeginAtRunes(RoomChapterRig& rig, const RecordEdit& edit = {}) {
  rig.Begin({"get_setofrunes", "get_headboard", "use_headboard", "get_mirrorshard24",
             "use_setofrunes"},
            edit);
}

}  // namespace testing_support
