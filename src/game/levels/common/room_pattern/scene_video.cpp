/*
 * Shows and plays a video object under the lock, then finishes its event from the video's end
 * callback.
 */
#include "game/levels/common/room_pattern/scene_video.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;

void PlaySceneVideo(World& world, const SceneVideoSpec& spec) {
  Hubs& hubs = world.hubs();
  hubs.cmn.Lock(true);
  platform::SceneGraph& scene = world.platform().scene();
  scene.SetNum(spec.video, Num::alp, 1.0);
  scene.SetNum(spec.video, Num::active, 1.0);
  if (spec.sound) hubs.cmn.PlayAudio("sfx", *spec.sound, {});
  if (spec.music) hubs.cmn.PlayMusEnv({.path = spec.music});
  // The callback holds `world` and `spec` by reference, so both must outlive the playback; a
  // temporary spec will not do.
  world.platform().videos().Play(spec.video, [&world, &spec] {
    Hubs& h = world.hubs();
    h.cmn.Lock(false);
    // Put away before the handlers run: they may delete the video.
    platform::SceneGraph& s = world.platform().scene();
    s.SetNum(spec.video, Num::active, 0.0);
    s.SetNum(spec.video, Num::input, 0.0);
    s.SetNum(spec.video, Num::alp, 0.0);
    // Set before the handlers are called, so one that tests the event finds it done.
    h.cmn.SetEventDone(spec.event);
    h.cmn.CallEventHandler(spec.event, {});
    if (spec.then) spec.then();
  });
}

}  // namespace game
