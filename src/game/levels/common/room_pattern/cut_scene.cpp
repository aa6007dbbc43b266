/*
 * Plays a video under a dialog together with its sound tracks. Play makes one shared `ended` flag
 * for a showing; the skip, the video's end and the delayed start all test it, so the first exit to
 * set it shuts the others out. Start launches the sounds and the video, and End closes the dialog,
 * settles the event and hands over to the spec's callbacks.
 */
#include "game/levels/common/room_pattern/cut_scene.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

void CutSceneRunner::Play(World& world, const CutSceneSpec& spec) {
  auto ended = std::make_shared<bool>(false);
  Hubs& hubs = world.hubs();
  const auto skip = [this, &world, &spec, ended] {
    if (*ended) return;
    *ended = true;
    world.platform().videos().Stop(spec.video);
    End(world, spec, true);
  };
  if (!spec.wait_a_tick) {
    Start(world, spec, ended);
    hubs.interface.DialogVideoShow(spec.video,
                                   {.input_block = 1, .on_skip = skip, .skip_delay = 0.0});
    return;
  }
  hubs.interface.DialogVideoShow(spec.video,
                                 {.input_block = 1, .on_skip = skip, .skip_delay = 0.0});
  hubs.cmn.DelayFunc(0.0, [this, &world, &spec, ended] { Start(world, spec, ended); }, {});
}

void CutSceneRunner::Start(World& world, const CutSceneSpec& spec, std::shared_ptr<bool> ended) {
  // With wait_a_tick the dialog can be skipped before the delayed start comes; the flag then keeps
  // the video and sounds from starting after End.
  if (*ended) return;
  Hubs& hubs = world.hubs();
  if (spec.stop_music) {
    hubs.common_impl.StopAllMus(std::nullopt);
    hubs.common_impl.StopAllEnv(std::nullopt);
  }
  for (const SoundTrack& track : spec.tracks) hubs.cmn.PlayAudio(track.type, track.path, {});
  world.platform().videos().Play(spec.video, [this, &world, &spec, ended] {
    if (*ended) return;
    *ended = true;
    End(world, spec, false);
  });
}

void CutSceneRunner::End(World& world, const CutSceneSpec& spec, bool skipped) const {
  Hubs& hubs = world.hubs();
  hubs.interface.DialogVideoHide();
  // The dialog hands the video back to its room shown: it must not stay there.
  world.platform().scene().SetNum(spec.video, platform::Num::alp, 0.0);
  if (!spec.own_end) hubs.cmn.SetEventDone(spec.event);
  if (spec.fire && !spec.own_end) hubs.cmn.CallEventHandler(spec.event, {});
  if (spec.after_done) spec.after_done();
  // The video's own end lets the tracks run out; a skip stops them here with a fade of kSkipFade,
  // once after_done has run.
  if (skipped) {
    for (const SoundTrack& track : spec.tracks)
      hubs.common_impl.StopAudio(track.type, track.path, kSkipFade);
    if (spec.skipped) spec.skipped();
  }
  if (!spec.ambience.empty()) hubs.common_impl.EnvPlay(spec.ambience, {.fade_in = 1.0});
  if (!spec.own_end) hubs.cmn.PlayMusEnv({.path = spec.music});
  if (spec.then) spec.then();
}

}  // namespace game
