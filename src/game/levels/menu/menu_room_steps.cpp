/*
 * Gives the menu rooms short calls for tracks, switches, sounds, timers and platform tests. Most
 * steps that touch an object first check that it exists, so a room can name one its scene lacks.
 * Fade builds on Animate, and the performance subscription on SetNum.
 */
#include "game/levels/menu/menu_room_steps.h"

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::menu {

using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;

bool Animate(World& world, std::string_view object, Num num, const std::vector<TrackKey>& keys,
             Step end, int kind) {
  platform::Platform& p = world.platform();
  // On this path the end step is dropped without running, so a caller that relies on it must look
  // at the result.
  if (!p.scene().Exists(object) || keys.empty()) return false;
  std::vector<TrackPlayer::Key> track;
  // All keys share one interpolation kind, and the value goes in the first of three components. A
  // fade from 0 to 1 in 0.5 gives the keys (0, 0) and (0.5, 1).
  for (const TrackKey& k : keys) track.push_back({k.time, kind, {k.value, 0.0, 0.0}});
  return p.tracks().Play(object, TrackTarget::Of(num), std::move(track), false, std::move(end));
}

bool Fade(World& world, std::string_view object, double from, double to, double seconds, Step end) {
  return Animate(world, object, Num::alp, {{0.0, from}, {seconds, to}}, std::move(end));
}

void StopFade(World& world, std::string_view object) {
  platform::Platform& p = world.platform();
  if (p.scene().Exists(object)) p.tracks().Stop(object, TrackTarget::Of(Num::alp));
}

void ShowGroup(World& world, std::string_view object, bool on, bool with_alpha) {
  platform::SceneGraph& scene = world.platform().scene();
  if (!scene.Exists(object)) {
    // Logged because a missing group would otherwise go unnoticed; SetNum skips a missing object
    // silently.
    world.log().Write("menu: no object '" + std::string(object) + "'; not switched");
    return;
  }
  const double v = on ? 1.0 : 0.0;
  scene.SetNum(object, Num::active, v);
  scene.SetNum(object, Num::visible, v);
  scene.SetNum(object, Num::input, v);
  if (with_alpha) scene.SetNum(object, Num::alp, v);
}

void SetNum(World& world, std::string_view object, Num num, double value) {
  platform::SceneGraph& scene = world.platform().scene();
  if (scene.Exists(object)) scene.SetNum(object, num, value);
}

void PlaySfx(World& world, const std::string& path) {
  world.hubs().common_impl.PlayAudio("sfx", path, 0, std::nullopt);
}

void StopSfx(World& world, const std::string& path, double fade) {
  world.hubs().common_impl.StopAudio("sfx", path, fade);
}

void PlayLooped(World& world, const std::string& type, const std::string& path) {
  world.hubs().common_impl.PlayAudio(type, path, 1, std::nullopt);
}

void StartTimer(World& world, std::string_view timer, std::string_view parent, double seconds,
                Step end) {
  platform::Platform& p = world.platform();
  // An existing timer is reused and its parent is ignored. If creation fails, the end step never
  // runs.
  if (!p.scene().Exists(timer) && !p.timers().Create(timer, parent)) return;
  p.timers().Start(timer, seconds, std::move(end));
}

bool OnPlatform(World& world, std::string_view name) {
  return world.platform().device().PlatformName() == name;
}

bool OnPhoneSystem(World& world) {
  return OnPlatform(world, "android") || OnPlatform(world, "ios");
}

void SubscribePerformanceAnims(World& world, PerformanceAnims anims) {
  // The callback outlives this call, so it keeps a pointer to the world, which must live as long
  // as the subscription, and owns the object list.
  World* w = &world;
  const std::string event = anims.event;
  std::optional<std::string> owner = anims.owner;
  // Subscribing sets nothing by itself: the objects keep their state until the event first fires.
  // The mode is read at each firing, and mode 1 gives active 0.
  w->hubs().cmn.AddSubscriber(
      event,
      [w, objects = std::move(anims.objects)] {
        const double on = w->platform().settings().PerformanceMode() == 1 ? 0.0 : 1.0;
        for (const std::string& object : objects) SetNum(*w, object, platform::Num::active, on);
      },
      owner);
}

}  // namespace game::menu
