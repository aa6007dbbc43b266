/*
 * Starts and stops effects, voices and video sounds, sharing its records of what was started with
 * the owner of those records. Repeats are limited by timers whose names are built from the
 * constants here.
 */
#pragma once
// Effects, video sounds, voices and the pick-up sound of the sound manager.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/ld_sound_options.h"
#include "game/toolkit/sound_records.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class SoundThemes;

class SoundEffects {
 public:
  static constexpr std::string_view kGetSound = "reserved/aud_get_inv_sfx";
  static constexpr std::string_view kGetSoundTimer = "tmr_play_get_sound";
  // The sound's name is appended, giving each name its own timer.
  static constexpr std::string_view kTickTimerPrefix = "tmr_sound_tick_";

  SoundEffects(World& world, SoundRecords& records, SoundThemes& themes)
      : world_(world), records_(records), themes_(themes) {}

  // (name, or null/0 to stop every effect; how)
  void SoundSfx(const platform::Value& name, const SfxOptions& how);
  void SoundSfxStop(const std::string& name, std::optional<double> fade);
  void SoundSfxPause(const std::string& name, int status);
  bool SoundIsPlaying(const std::string& name);
  bool SoundSfxTick(const std::string& name, std::optional<double> t);
  // True when the sound was started, false while its interval is still running.
  bool SoundSfxGame(const std::string& name, const SfxGameOptions& how);
  void SoundVid(const platform::Value& name, std::optional<double> fade);
  void SoundVoice(const platform::Value& name, std::optional<double> fade);
  void PlayGetSound();

 private:
  void StopAll(SoundRecords::Record& record, double fade);

  // These three are referenced, not owned, and must outlive this object.
  World& world_;
  SoundRecords& records_;
  SoundThemes& themes_;
};

}  // namespace game::toolkit
