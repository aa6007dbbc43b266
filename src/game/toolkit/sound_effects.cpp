/*
 * Plays effects and voices through the platform's sound system and records their names, so that a
 * later call can stop them together. Video sounds and in-game effects go through the hub's
 * SoundSfx shortcut, while named timers limit how often a sound may repeat. In the records, true
 * marks a sound as started and false an effect stopped by name.
 */
#include "game/toolkit/sound_effects.h"

#include "game/shared/hubs.h"
#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/sound_themes.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

constexpr double kStopAllFade = 0.5;
constexpr double kStopFade = 0.25;
constexpr double kGameInterval = 0.04;

// Null and the number 0 mean "all of them".
// The platform has no time-scale test mode, so the file check stays off.
bool TestModeOn() { return false; }

}  // namespace

void SoundFileCheck(World& world, const std::string& name) {
  // An absent console answer differs from true as well, so it also ends the check here.
  if (!TestModeOn() || world.hubs().ld.IsLdCheater() != true) return;
  if (!world.platform().sound().FileExists(SoundFile(name) + ".ogg"))
    LdTrace(world, {"ERROR: aud file not exist", name});
}

// Stops entries whatever their flag, then empties the record.
void SoundEffects::StopAll(SoundRecords::Record& record, double fade) {
  for (const auto& [name, playing] : record) world_.platform().sound().Stop(SoundFile(name), fade);
  record.clear();
}

void SoundEffects::SoundSfx(const platform::Value& name, const SfxOptions& how) {
  platform::SoundSystem& sound = world_.platform().sound();
  const std::optional<double>& fade = how.fade;
  // A "_mus" name goes to the themes only when neither a fade nor strim is given; SoundVid sets
  // strim, so its sounds remain effects.
  if (name.is_string() && name.get<std::string>().ends_with("_mus") && !fade && !how.strim) {
    LdTrace(world_, {"WARNING: SoundTheme run as SFX >> " + name.get<std::string>()});
    world_.hubs().ld.sound.SoundTheme(name, false);
    return;
  }
  // Must precede the text check, since null and 0 are not text but are valid requests.
  if (MeansAll(name)) {
    StopAll(records_.sfx, fade.value_or(kStopAllFade));
    return;
  }
  if (!name.is_string()) {
    LdTrace(world_, {"Error in SoundSfx: name is not a text", name});
    return;
  }
  const std::string n = name.get<std::string>();
  auto it = records_.sfx.find(n);
  // A recorded running sound is stopped first only when a fade of 0 or more is given.
  if (it != records_.sfx.end() && it->second && fade && *fade >= 0) sound.Stop(SoundFile(n));
  // -1 starts the sound over the running one, as no fade does.
  const double fade_in = fade && *fade > 0 ? *fade : 0.0;
  SoundFileCheck(world_, n);
  sound.Play(SoundFile(n), "sfx", how.loop, fade_in);
  records_.sfx[n] = true;
}

void SoundEffects::SoundSfxStop(const std::string& name, std::optional<double> fade) {
  world_.platform().sound().Stop(SoundFile(name), fade.value_or(kStopFade));
  // The entry stays with false, so the next SoundSfx does not stop it again before playing.
  records_.sfx[name] = false;
}

// Any status other than 1 or 0 does nothing.
void SoundEffects::SoundSfxPause(const std::string& name, int status) {
  platform::SoundSystem& sound = world_.platform().sound();
  if (status == 1)
    sound.Pause(SoundFile(name));
  else if (status == 0)
    sound.Resume(SoundFile(name));
}

bool SoundEffects::SoundIsPlaying(const std::string& name) {
  return world_.platform().sound().IsPlaying(SoundFile(name));
}

// Returns true at most once while the sound's timer exists; the timer itself is the memory of the
// last tick.
bool SoundEffects::SoundSfxTick(const std::string& name, std::optional<double> t) {
  const std::string timer = std::string(kTickTimerPrefix) + name;
  if (world_.platform().scene().Exists(timer)) return false;
  world_.hubs().ld.StartTimer(t.value_or(0.0), EndFn{}, {.name = timer});
  return true;
}

bool SoundEffects::SoundSfxGame(const std::string& name, const SfxGameOptions& how) {
  std::string played = name;
  if (how.num_from && how.num_to)
    played += std::to_string(world_.platform().random().Int(*how.num_from, *how.num_to));
  // The timer uses the name without the number, so variants share one interval: after "aud_hit2",
  // "aud_hit3" has to wait too.
  if (!SoundSfxTick(name, how.interval.value_or(kGameInterval))) return false;
  world_.hubs().ld.sound.SoundSfx(played, {.fade = -1.0});
  return true;
}

void SoundEffects::SoundVid(const platform::Value& name, std::optional<double> fade) {
  LdSoundShortcuts& shortcuts = world_.hubs().ld.sound;
  shortcuts.SoundTheme(0, false);
  platform::Value sound = name;
  // "vid_intro" plays "aud_intro"; other names pass unchanged.
  if (name.is_string() && name.get<std::string>().starts_with("vid_"))
    sound = "aud_" + name.get<std::string>().substr(4);
  if (name.is_number() && name.get<double>() == 0.0) themes_.SoundBackTheme(true);
  shortcuts.SoundSfx(sound, {.fade = fade, .strim = true});
}

void SoundEffects::SoundVoice(const platform::Value& name, std::optional<double> fade) {
  if (MeansAll(name) || !name.is_string()) {
    StopAll(records_.voice, fade.value_or(kStopAllFade));
    return;
  }
  // One recorded voice at a time: earlier ones leave with the fixed fade, while the given fade
  // applies to the new voice's start.
  StopAll(records_.voice, kStopAllFade);
  const std::string n = name.get<std::string>();
  SoundFileCheck(world_, n);
  world_.platform().sound().Play(SoundFile(n), "voice", false, fade.value_or(0.0));
  records_.voice[n] = true;
}

void SoundEffects::PlayGetSound() {
  // Repeated pick-ups make one sound for as long as the timer exists.
  if (world_.platform().scene().Exists(kGetSoundTimer)) return;
  SoundFileCheck(world_, std::string(kGetSound));
  // Not recorded: stopping every effect leaves the pick-up sound alone.
  world_.platform().sound().Play(SoundFile(kGetSound), "sfx", false, 0.0);
  world_.hubs().ld.StartTimer(0.0, EndFn{}, {.name = std::string(kGetSoundTimer)});
}

}  // namespace game::toolkit
