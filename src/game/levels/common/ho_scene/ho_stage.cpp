/*
 * Sets looks and starts timed changes on scene objects by name, checking first that the object
 * exists. Fade and SlideX share one pattern: a two-key track carries the end callback, which runs
 * directly when the track cannot start. Delay differs, dropping its callback when there is no
 * object or timer to wait on. The class keeps only the platform reference, so progress lives in
 * the platform's tracks, animations and timers.
 */
#include "game/levels/common/ho_scene/ho_stage.h"

#include <vector>

#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;

namespace {
// One easing for every fade and slide of the scenes.
constexpr int kEasing = 0;
}  // namespace

void HoStage::Alpha(const std::string& object, double alpha) const {
  if (platform_.scene().Exists(object)) platform_.scene().SetNum(object, Num::alp, alpha);
}

void HoStage::Input(const std::string& object, bool on) const {
  if (platform_.scene().Exists(object)) platform_.scene().SetNum(object, Num::input, on ? 1 : 0);
}

void HoStage::Show(const std::string& object, bool input) const {
  platform::SceneGraph& scene = platform_.scene();
  if (!scene.Exists(object)) return;
  for (Num n : {Num::alp, Num::visible, Num::active}) scene.SetNum(object, n, 1);
  scene.SetNum(object, Num::input, input ? 1 : 0);
}

void HoStage::Hide(const std::string& object) const {
  Alpha(object, 0);
  Input(object, false);
}

void HoStage::ShowAt(const std::string& anim, int frame) const {
  if (!platform_.scene().Exists(anim)) return;
  // A running animation is stopped first, or it would play on past the frame set below.
  platform_.anims().Stop(anim);
  platform_.scene().SetNum(anim, Num::alp, 1);
  platform_.anims().SetFrame(anim, frame);
}

void HoStage::Pose(const std::string& anim, const std::string& function, int frame) const {
  if (!platform_.scene().Exists(anim) || !platform_.anims().Play(anim, function)) return;
  // The frame read right after Play is taken as the start of the function: with a start at 120, a
  // frame of 300 lands on 420.
  const int from = static_cast<int>(platform_.scene().GetNum(anim, Num::frame));
  platform_.anims().SetFrame(anim, from + frame);
}

void HoStage::Fade(const std::string& object, double from, double to, double seconds,
                   EndFn end) const {
  if (!platform_.scene().Exists(object)) {
    if (end) end();
    return;
  }
  // The start alpha is set at once, so the old one does not linger until the track's first step.
  platform_.scene().SetNum(object, Num::alp, from);
  std::vector<TrackPlayer::Key> keys = {{0.0, kEasing, {from}}, {seconds, kEasing, {to}}};
  // The callback is passed without a move because it is still needed here when Play refuses.
  if (!platform_.tracks().Play(object, TrackTarget::Of(Num::alp), std::move(keys), false, end) &&
      end)
    end();
}

void HoStage::SlideX(const std::string& object, double to, double seconds, EndFn end) const {
  if (!platform_.scene().Exists(object)) {
    if (end) end();
    return;
  }
  // The slide starts where the object stands now, so one begun midway through another does not
  // jump.
  const double from = platform_.scene().GetNum(object, Num::pos_x);
  std::vector<TrackPlayer::Key> keys = {{0.0, kEasing, {from}}, {seconds, kEasing, {to}}};
  if (!platform_.tracks().Play(object, TrackTarget::Of(Num::pos_x), std::move(keys), false, end) &&
      end)
    end();
}

void HoStage::StopTracks(const std::string& object) const {
  if (platform_.scene().Exists(object)) platform_.tracks().StopAll(object);
}

void HoStage::Place(const std::string& object, double x, double y) const {
  platform::SceneGraph& scene = platform_.scene();
  if (!scene.Exists(object)) return;
  scene.SetNum(object, Num::pos_x, x);
  scene.SetNum(object, Num::pos_y, y);
}

void HoStage::Crop(const std::string& object, const Rect& rect) const {
  platform::SceneGraph& scene = platform_.scene();
  if (!scene.Exists(object)) return;
  scene.SetNum(object, Num::croprect_x, rect.x);
  scene.SetNum(object, Num::croprect_y, rect.y);
  scene.SetNum(object, Num::croprect_w, rect.w);
  scene.SetNum(object, Num::croprect_h, rect.h);
  scene.SetNum(object, Num::croprect_init, 1);
}

void HoStage::Delay(const std::string& object, double seconds, EndFn end) const {
  platform::SceneGraph& scene = platform_.scene();
  if (!scene.Exists(object)) return;
  const std::string timer = "tmr_" + object;
  if (!scene.Exists(timer) && !scene.Create(platform::ObjectKind::Timer, timer, object)) return;
  platform::Platform* p = &platform_;
  p->timers().Start(timer, seconds, [p, timer, end = std::move(end)] {
    // The callback is copied out first, since deleting the timer may destroy the closure that
    // holds it. Deleting before running lets the callback start a new Delay on the same object,
    // which uses the same timer name.
    const EndFn run = end;
    p->scene().Delete(timer);
    if (run) run();
  });
}

}  // namespace game
