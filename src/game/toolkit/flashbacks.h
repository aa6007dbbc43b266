#pragma once
// The flashback player: a numbered sequence of flashback videos on a root
// object, each drifting slowly about the field's centre once it has played,
// with the story dialog showing the text of each step, an optional lip-sync
// video of the speaker, a voice and a sound per step, while the room
// underneath is hidden.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/toolkit/story_dialog.h"
#include "game/shared/hubs/ld_types.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

// FlashbackInit's set-up; the videos' and the lip-sync's prefixes are
// optional, voice and sound prefixes are a name or a list by step.
struct FlashbackSetup {
  std::string obj_root;
  EndFn func_end;
  std::optional<std::string> vid_prefix;
  std::string str_prefix;
  std::optional<std::string> lip_prefix;
  int aud_count_dif = 0;
  platform::Value voice_prefix;
  platform::Value sfx_prefix;
};

class Flashbacks {
 public:
  static constexpr std::string_view kLock = "flashback";
  static constexpr std::string_view kClick = "aud_flashback_clk";
  static constexpr double kLockTime = 0.75;
  static constexpr double kFade = 0.5;
  static constexpr double kCentreX = 512.0;
  static constexpr double kCentreY = 384.0;

  explicit Flashbacks(World& world) : world_(world), dialog_(world) {}

  void FlashbackInit(const FlashbackSetup& setup);
  void FlashbackShow(int n, EndFn func_step);
  void FlashbackHide();

  const std::vector<int>& Played() const { return played_; }
  bool VidEnded() const { return vid_ended_; }
  StoryDialog& dialog() { return dialog_; }

 private:
  void PlayStep(int n);
  void PlayVideo(int n);
  void PlayLipSync(int n);
  std::string VoiceOf(int n, const std::string& lip) const;
  static std::optional<std::string> PerStep(const platform::Value& prefix, int n,
                                            std::string_view suffix);
  std::string LipName(int n) const;
  void Drift(const std::string& vid);
  void Fade(const std::string& obj, double from, double to, double time, int kind, EndFn end);
  void SetRoomShown(bool on);

  World& world_;
  StoryDialog dialog_;
  FlashbackSetup setup_;
  std::vector<int> played_;
  bool vid_ended_ = false;
  std::optional<std::string> is_zz_opened_;
};

}  // namespace game::toolkit
