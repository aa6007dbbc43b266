/*
 * Places the popup bubble and runs its grow and shrink as parallel tracks on position, scale and
 * alpha. Place turns the bubble on; the animations set no switches, so a bubble that is off needs
 * Place before ShowAnim. SetNow writes the starting state ahead of the tracks, and the alpha track
 * alone reports the end to the core.
 */
#include "game/interface/int_popup_impl/popup_look.h"

#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackTarget;

namespace {
constexpr std::string_view kCore = "int_popup";
constexpr int kGrowKind = 1;
constexpr int kShrinkKind = 2;
}  // namespace

void PopupLook::Init() {
  SetConstant("GRID_CORNER_W", 62);
  SetConstant("GRID_CORNER_H", 25);
  SetConstant("GRID_MID_W", 8);
  SetConstant("GRID_MID_H", 2);
  SetConstant("GRID_BORDER_W", 30);
  SetConstant("GRID_BORDER_H", 20);
  SetConstant("SHOW_ANIM_TIME", 0.2);
  SetConstant("HIDE_ANIM_TIME", 0.2);
  if (!world().platform().scene().Exists(kName))
    LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
}

// Alpha and scale stay as they are; ShowAnim sets them.
void PopupLook::Place(platform::Vec2 at) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kBubble, Num::active, 1);
  scene.SetNum(kBubble, Num::visible, 1);
  scene.SetNum(kBubble, Num::pos_x, at.x);
  scene.SetNum(kBubble, Num::pos_y, at.y);
}

// The first key at once, so the bubble never shows a frame of its old state.
void PopupLook::SetNow(platform::Vec2 at, double size) {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kBubble, Num::pos_x, at.x);
  scene.SetNum(kBubble, Num::pos_y, at.y);
  // One number serves alpha and both scales: 0 is a bubble not to be seen, 1 a full one.
  for (Num n : {Num::alp, Num::scale_x, Num::scale_y}) scene.SetNum(kBubble, n, size);
}

void PopupLook::ShowAnim(platform::Vec2 start, platform::Vec2 end, const std::string& event_id) {
  platform::TrackPlayer& tracks = world().platform().tracks();
  // The time set in Init, with the same 0.2 as fallback.
  const double t = ConstantOr("SHOW_ANIM_TIME", 0.2);
  SetNow({start.x, start.y}, 0);
  tracks.Play(kBubble, TrackTarget::Pos(),
              {{0.0, 0, {start.x, start.y}}, {t, kGrowKind, {end.x, end.y}}}, false);
  tracks.Play(kBubble, TrackTarget::ScalePair(), {{0.0, 0, {0, 0}}, {t, kGrowKind, {1, 1}}}, false);
  // All three tracks last t, so the report on this one stands for the whole animation and the id
  // goes out once.
  tracks.Play(kBubble, TrackTarget::Of(Num::alp), {{0.0, 0, {0}}, {t, kGrowKind, {1}}}, false,
              overlays::ReportEnd(world(), kCore, event_id));
}

// The bubble stays switched on after the shrink, at alpha and scale 0.
void PopupLook::HideAnim(const std::string& event_id) {
  platform::TrackPlayer& tracks = world().platform().tracks();
  const double t = ConstantOr("HIDE_ANIM_TIME", 0.2);
  // In place: a grow still under way stops where it is.
  tracks.Stop(kBubble, TrackTarget::Pos());
  platform::SceneGraph& scene = world().platform().scene();
  // The position is read and written back unchanged; what this sets is alpha and scale, to 1 like
  // the first keys below. A bubble caught half grown therefore shrinks from full size.
  SetNow({scene.GetNum(kBubble, Num::pos_x), scene.GetNum(kBubble, Num::pos_y)}, 1);
  tracks.Play(kBubble, TrackTarget::ScalePair(), {{0.0, 0, {1, 1}}, {t, kShrinkKind, {0, 0}}},
              false);
  tracks.Play(kBubble, TrackTarget::Of(Num::alp), {{0.0, 0, {1}}, {t, kShrinkKind, {0}}}, false,
              overlays::ReportEnd(world(), kCore, event_id));
}

}  // namespace game
