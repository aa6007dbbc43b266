// The clue chain's arrows, which follow the growing bubbles, and the
// dismissal.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/interface/int_cluepopup/clue_popup_widget.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

namespace {
// Seconds between two passes of ArrowsStatic. The arrows have no position tracks of their own, so
// their ends are only as fresh as the last pass.
constexpr double kArrowLoopTime = 0.01;
// The line sprite's length at x scale 1.
constexpr double kLineLength = 32;
}  // namespace

// Places and shades the arrows once, then re-arms itself through the kArrowTimer delay. StartChain
// makes the first call; the loop ends when ChainShown sets anim_end_ or when a newer Show has
// raised chain_, since a pass with an old number returns without re-arming.
void CluePopupWidget::ArrowsStatic(int chain) {
  if (chain != chain_ || anim_end_) return;
  platform::SceneGraph& scene = world().platform().scene();
  for (int k = 1; k < count_; ++k) {
    LineDraw(k);
    const std::string arrow = names_.Arrow(k);
    if (!scene.Exists(arrow)) continue;
    // An arrow is only as opaque as the smaller of its two bubbles: with bubble k at scale 1 and
    // bubble k + 1 at 0.4 the alpha is 0.4, so it stays invisible until the far bubble starts to
    // grow.
    scene.SetNum(arrow, Num::alp,
                 std::min(scene.GetNum(names_.Bubble(k), Num::scale_x),
                          scene.GetNum(names_.Bubble(k + 1), Num::scale_x)));
  }
  World* w = &world();
  Delay(
      kArrowLoopTime,
      [w, chain] {
        if (auto* self = w->FindAs<CluePopupWidget>(kName)) self->ArrowsStatic(chain);
      },
      std::string(kArrowTimer));
}

// Arrow k runs from bubble k to bubble k + 1, so k must stay in 1..count_ - 1. The arrow is cloned
// on the first pass that needs it and only moved on later ones.
void CluePopupWidget::LineDraw(int k) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string arrow = names_.Arrow(k);
  if (!scene.Exists(arrow) && !scene.Clone(kArrowTemplate, names_.Suffix(k), kName)) {
    world().log().Write(fmt::format("int_cluepopup: cannot make '{}'", arrow));
    return;
  }
  const platform::Vec2 s{scene.GetNum(names_.Bubble(k), Num::pos_x),
                         scene.GetNum(names_.Bubble(k), Num::pos_y)};
  const platform::Vec2 e{scene.GetNum(names_.Bubble(k + 1), Num::pos_x),
                         scene.GetNum(names_.Bubble(k + 1), Num::pos_y)};
  scene.SetNum(arrow, Num::visible, 1);
  scene.SetNum(arrow, Num::active, 1);
  scene.SetNum(arrow, Num::pos_x, s.x);
  scene.SetNum(arrow, Num::pos_y, s.y);
  // Angle 0 points right and y grows downward. From (100, 100) to (130, 165) this is atan2(-30,
  // -65) + pi/2, about -1.14 rad, the negative of the slope angle atan2(65, 30).
  scene.SetNum(arrow, Num::ang, std::atan2(s.x - e.x, s.y - e.y) + std::numbers::pi / 2);
  // For the same two points the distance is about 71.6, so the 32-unit line is stretched to a
  // scale of about 2.24.
  scene.SetNum(names_.Line(k), Num::scale_x, std::hypot(e.x - s.x, e.y - s.y) / kLineLength);
}

// The bubbles fade in turn, 0.1 s apart; the chain's objects go at the end.
void CluePopupWidget::HideAnim() {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // The click area goes off first, so a second click cannot start another dismissal over this one.
  // The lock taken next is held until HideEnd.
  scene.SetNum(kClick, Num::input, 0);
  world().hubs().common_impl.Lock(true);
  const std::string light = names_.Light();
  if (scene.Exists(light))
    platform.tracks().Play(light, platform::TrackTarget::Of(Num::alp),
                           {{0.0, 0, {1.0}}, {HIDE_ANIM_TIME, 0, {0.0}}}, false);
  World* w = &world();
  double t = 0;
  for (int i = 1; i <= count_; ++i) {
    Delay(
        t,
        [w] {
          if (auto* self = w->FindAs<CluePopupWidget>(kName)) self->Sound("audio/aud_popup1");
        },
        std::nullopt);
    for (const std::string& object : {names_.Bubble(i), names_.Arrow(i)}) {
      if (!scene.Exists(object)) continue;
      // The middle key holds full alpha until the bubble's turn: bubble 3 stays at 1 until 0.2 s
      // and is gone at 0.3 s. Arrow i fades together with bubble i, and the last bubble has no
      // arrow.
      platform.tracks().Play(object, platform::TrackTarget::Of(Num::alp),
                             {{0.0, 0, {1.0}}, {t, 0, {1.0}}, {t + HIDE_ANIM_TIME, 3, {0.0}}},
                             false);
    }
    t += HIDE_ANIM_TIME;
  }
  // Names and count are copied, so HideEnd deletes the objects of the chain being dismissed even
  // if the members have changed by then.
  Delay(
      t,
      [w, names = names_, count = count_] {
        if (auto* self = w->FindAs<CluePopupWidget>(kName)) self->HideEnd(names, count);
      },
      std::nullopt);
}

// No place hook: the only place that has one is a yard room no chapter has.
void CluePopupWidget::HideEnd(const ClueNames& names, int count) {
  world().hubs().common_impl.Lock(false);
  platform::SceneGraph& scene = world().platform().scene();
  for (int i = 1; i <= count; ++i)
    for (const std::string& object : {names.Bubble(i), names.Arrow(i)})
      if (scene.Exists(object)) scene.Delete(object);
  // The light was not cloned for the chain, so it is only made transparent and stays in the scene.
  if (scene.Exists(names.Light())) scene.SetNum(names.Light(), Num::alp, 0);
  // The operation is taken out and the member cleared before the call, so it runs once and may
  // itself show a new chain without its state being wiped afterwards.
  std::function<void()> end = std::move(end_op_);
  end_op_ = {};
  if (end) end();
}

}  // namespace game
