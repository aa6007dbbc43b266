/*
 * Turns a cue list into named one-shot timers, a show timer per cue and a hide timer where the cue
 * has a hide time. Stopping rebuilds the same names from the size of running_ and deletes what is
 * still waiting.
 */
#include "game/toolkit/video_subtitles.h"

#include "game/shared/world.h"

namespace game::toolkit {

void VideoSubtitles::VideoSubtitleVocStart(const std::vector<SubtitleCue>& cues) {
  // A new run reuses the timer names from 1 upwards, so the old run's timers must go first.
  VideoSubtitleVocStop();
  running_ = cues;
  Ld& ld = world_.hubs().ld;
  for (std::size_t i = 0; i < cues.size(); ++i) {
    const SubtitleCue& cue = cues[i];
    const std::string n = std::to_string(i + 1);
    // The cue is captured by copy because the timer can fire after the caller's list is gone.
    ld.StartTimer(cue.show, [this, cue] { Show(cue); }, {.name = std::string(kShowTimer) + n});
    if (cue.hide)
      ld.StartTimer(*cue.hide, [w = &world_] { w->hubs().interface.DialogVideoSubtitleHide(); },
                    {.name = std::string(kHideTimer) + n});
  }
}

void VideoSubtitles::Show(const SubtitleCue& cue) {
  if (cue.text) world_.hubs().interface.DialogVideoSubtitleShow(*cue.text);
  if (cue.voice) world_.hubs().ld.sound.SoundVoice(*cue.voice, std::nullopt);
}

void VideoSubtitles::VideoSubtitleVocStop() {
  // An empty running_ means no start since the last stop; timers that no longer exist are skipped
  // below.
  if (!running_) return;
  platform::SceneGraph& scene = world_.platform().scene();
  for (std::size_t i = 0; i < running_->size(); ++i) {
    const std::string n = std::to_string(i + 1);
    for (std::string_view prefix : {kShowTimer, kHideTimer})
      if (scene.Exists(std::string(prefix) + n)) scene.Delete(std::string(prefix) + n);
  }
  running_.reset();
}

}  // namespace game::toolkit
