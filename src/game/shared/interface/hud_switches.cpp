/*
 * Switches visibility, input and alpha of HUD objects named by the caller. Fades share one track
 * per object, the one on its alpha, so a visibility fade and a hover fade of the same object
 * compete for it. No state is kept here: each call reads the current values from the scene.
 */
#include "game/shared/interface/hud_switches.h"

#include <algorithm>
#include <functional>
#include <string>

namespace game {

using platform::Num;
using platform::TrackTarget;

namespace {

constexpr int kLinear = 0;
constexpr int kHoverIn = 2;
constexpr int kHoverOut = 1;

void FadeAlpha(platform::Platform& platform, std::string_view object, double to, double seconds,
               int kind, std::function<void()> on_end) {
  // Starting from the alpha on screen avoids a jump when a fade is reversed halfway.
  const double from = platform.scene().GetNum(object, Num::alp, 1.0);
  platform.tracks().Play(object, TrackTarget::Of(Num::alp),
                         {{0.0, kind, {from}}, {seconds, kind, {to}}}, false, std::move(on_end));
}

}  // namespace

void SetObjectVisible(platform::Platform& platform, std::string_view object, bool visible,
                      bool fade, double fade_time) {
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(object)) return;
  const double alpha = visible ? 1.0 : 0.0;
  if (!fade) {
    scene.SetNum(object, Num::visible, visible ? 1.0 : 0.0);
    scene.SetNum(object, Num::alp, alpha);
    return;
  }
  // Set before the fade in both directions: a hidden object has to be shown for its fade in to be
  // seen, and a fade out clears the flag only at its end.
  scene.SetNum(object, Num::visible, 1.0);
  platform.tracks().Stop(object, TrackTarget::Of(Num::alp));
  // The end callback runs after this call has returned, so it owns a copy of the name; the
  // string_view may no longer be valid by then.
  std::string name(object);
  platform::Platform* p = &platform;
  FadeAlpha(platform, object, alpha, std::max(fade_time, 0.0), kLinear,
            [p, name, visible] { p->scene().SetNum(name, Num::visible, visible ? 1.0 : 0.0); });
}

void SetHudInput(platform::Platform& platform, bool on, std::string_view hud_object,
                 std::string_view hud_layer, std::string_view pause_root) {
  platform::SceneGraph& scene = platform.scene();
  scene.SetNum(hud_object, Num::input, on ? 1.0 : 0.0);
  if (!scene.Exists(pause_root)) return;
  if (on) {
    // Under the layer the pause root needs no scale of its own. With a layer scale of 0.8 it
    // carries 0.8 while on the HUD object and goes back to 1 here.
    scene.Attach(pause_root, hud_layer);
    scene.SetNum(pause_root, Num::scale_x, 1.0);
    scene.SetNum(pause_root, Num::scale_y, 1.0);
    return;
  }
  // Above the widgets while HUD input is off, drawn at the widgets' scale.
  scene.Attach(pause_root, hud_object);
  scene.SetNum(pause_root, Num::scale_x, scene.GetNum(hud_layer, Num::scale_x, 1.0));
  scene.SetNum(pause_root, Num::scale_y, scene.GetNum(hud_layer, Num::scale_y, 1.0));
}

void HoverFade(platform::Platform& platform, std::string_view focus, bool enter, double full_time) {
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(focus)) {
    platform.log().Write("interface: hover focus '" + std::string(focus) + "' is not present");
    return;
  }
  const double a = scene.GetNum(focus, Num::alp, 0.0);
  const double to = enter ? 1.0 : 0.0;
  // Time is proportional to the alpha still to cover. At alpha 0.25 with full_time 0.3, entering
  // takes 0.225 s and leaving 0.075 s.
  const double seconds = (enter ? 1.0 - a : a) * full_time;
  if (seconds <= 0.0) {
    // Already at the target, yet a track may still be pulling the alpha away, so it is stopped
    // before the end value is written.
    platform.tracks().Stop(focus, TrackTarget::Of(Num::alp));
    scene.SetNum(focus, Num::alp, to);
    return;
  }
  FadeAlpha(platform, focus, to, seconds, enter ? kHoverIn : kHoverOut, {});
}

}  // namespace game
