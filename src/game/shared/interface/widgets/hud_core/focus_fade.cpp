/*
 * Fades an object's alpha by a two-key track whose length follows from the distance to the goal.
 * FocusFadeTo is the case where the object is its own starting point.
 */
#include "game/shared/interface/widgets/hud_core/focus_fade.h"

#include <cmath>

namespace game {

using platform::Num;
using platform::TrackTarget;

namespace {
constexpr int kFadeKind = 0;
}  // namespace

void FocusFadeFrom(platform::Platform& platform, std::string_view object,
                   std::string_view from_object, double to) {
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(object) || !scene.Exists(from_object)) return;
  const double a = scene.GetNum(from_object, Num::alp);
  // From 0.25 to 1.0 takes 0.75 * 0.3 = 0.225 s.
  const double seconds = std::abs(to - a) * kFocusFadeTime;
  if (seconds <= 0.0) {
    // With no distance to run there is no track to play, but an older fade must be stopped or it
    // would go on changing the alpha set here.
    platform.tracks().Stop(object, TrackTarget::Of(Num::alp));
    scene.SetNum(object, Num::alp, to);
    return;
  }
  platform.tracks().Play(object, TrackTarget::Of(Num::alp),
                         {{0.0, kFadeKind, {a}}, {seconds, kFadeKind, {to}}}, false);
}

void FocusFadeTo(platform::Platform& platform, std::string_view object, double to) {
  FocusFadeFrom(platform, object, object, to);
}

}  // namespace game
