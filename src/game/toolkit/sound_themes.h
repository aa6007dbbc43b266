#pragma once
// Music themes on the soundtrack channel: one theme at a time with a 2 s
// cross-fade, the hidden-object and mini-game themes, and background music
// of three tracks in random order, never the same one twice in a row.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/toolkit/sound_records.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class SoundThemes {
 public:
  static constexpr double kCrossFade = 2.0;
  static constexpr double kDefaultLength = 120.0;
  static constexpr std::string_view kFollowUpTimer = "tmr_sound_theme";
  static constexpr std::string_view kHoTheme = "aud_ho_mus";
  static constexpr std::string_view kMgTheme = "aud_mg_mus";
  static constexpr std::array<std::string_view, 3> kBackTracks = {
      "aud_track1_mus_env", "aud_track2_mus_env", "aud_track3_mus_env"};

  SoundThemes(World& world, SoundRecords& records) : world_(world), records_(records) {}

  // (name, or null/0 to stop every theme; looped)
  void SoundTheme(const platform::Value& name, bool loop);
  // (null/true on, anything else off) -> true
  bool SoundHoTheme(const platform::Value& play);
  bool SoundMgTheme(const platform::Value& play);
  // True when it acted, false when there was nothing to do, absent while
  // the hidden-object or mini-game theme is on.
  std::optional<bool> SoundBackTheme(const platform::Value& play);

  // A theme's length in seconds; names without a row count 120.
  static double Length(std::string_view name);
  const std::optional<std::string>& BackTrack() const { return back_track_; }

 private:
  enum class FollowUp { Ho, Mg, Back };
  void StopAll();
  bool FlagTheme(bool& flag, std::string_view theme, const platform::Value& play);
  void RunFollowUp(FollowUp follow);

  World& world_;
  SoundRecords& records_;
  bool ho_theme_ = false;
  bool mg_theme_ = false;
  std::optional<std::string> back_track_;
  int previous_pick_ = 0;
};

}  // namespace game::toolkit
