#pragma once
// Timed subtitles with voices over a cut-scene: each cue shows its text and
// starts its voice at its time and hides the text at another, all counted
// from one start call.
#include <optional>
#include <string>
#include <vector>

namespace game {
class World;
}

namespace game::toolkit {

struct SubtitleCue {
  std::optional<std::string> text;   // subtitle text id
  std::optional<std::string> voice;  // voice name
  double show = 0.0;                 // seconds from the start call
  std::optional<double> hide;
};

class VideoSubtitles {
 public:
  static constexpr std::string_view kShowTimer = "tmr_video_subtitle_voc_show_";
  static constexpr std::string_view kHideTimer = "tmr_video_subtitle_voc_hide_";

  explicit VideoSubtitles(World& world) : world_(world) {}

  void VideoSubtitleVocStart(const std::vector<SubtitleCue>& cues);
  // Cancels the cues not yet due; a shown text and a playing voice stay.
  void VideoSubtitleVocStop();

 private:
  void Show(const SubtitleCue& cue);

  World& world_;
  std::optional<std::vector<SubtitleCue>> running_;
};

}  // namespace game::toolkit
