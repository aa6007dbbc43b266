/*
 * Keeps a set of looping environment sounds and changes it according to the mode given to Play. In
 * the records, true marks a member of the set and false a sound swapped in over it. Without a mode
 * the sound replaces all others; 1 adds it, 0 removes it and -1 swaps it in or back out.
 */
#include "game/toolkit/sound_env.h"

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game::toolkit {

void SoundEnv::Start(const std::string& name, double fade) {
  SoundFileCheck(world_, name);
  world_.platform().sound().Play(SoundFile(name), "env", true, fade);
}

void SoundEnv::Stop(const std::string& name, double fade) {
  world_.platform().sound().Stop(SoundFile(name), fade);
}

bool SoundEnv::Met(const platform::Value& requirements) {
  return world_.hubs().ld.CheckRequirements(requirements, false) != 0;
}

void SoundEnv::Exclusive(const std::string& name) {
  for (auto it = records_.env.begin(); it != records_.env.end();) {
    if (it->first == name) {
      ++it;
      continue;
    }
    Stop(it->first, kStopFade);
    it = records_.env.erase(it);
  }
  // A member already playing goes on without a restart; a swapped-in sound is started again and
  // becomes a member.
  auto it = records_.env.find(name);
  if (it != records_.env.end() && it->second) return;
  Start(name, kStartFade);
  records_.env[name] = true;
}

// The swapped-in sound leaves the set when the set comes back.
void SoundEnv::Swap(const std::string& name) {
  auto it = records_.env.find(name);
  if (it == records_.env.end() || it->second) {
    // The others are silenced but keep their entries, which is how the second call knows what to
    // bring back.
    for (const auto& [other, playing] : records_.env) Stop(other, kStopFade);
    Start(name, kStartFade);
    records_.env[name] = false;
    return;
  }
  Stop(name, kStopFade);
  records_.env.erase(it);
  for (const auto& [other, playing] : records_.env) Start(other, kStartFade);
}

void SoundEnv::Play(const platform::Value& name, const EnvOptions& how) {
  const std::optional<int>& add = how.mode;
  const platform::Value& prg_true = how.prg_true;
  const platform::Value& prg_false = how.prg_false;
  if (MeansAll(name) || !name.is_string()) {
    for (const auto& [other, playing] : records_.env) Stop(other, kStopFade);
    records_.env.clear();
    return;
  }
  const std::string n = name.get<std::string>();
  auto it = records_.env.find(n);
  const bool playing = it != records_.env.end() && it->second;
  if (!add) {
    Exclusive(n);
  } else if (*add == 1) {
    // Adding requires that the sound is not yet a member, that prg_true, if given, is met, and
    // that prg_false, if given, is not.
    if (playing || (!prg_true.is_null() && !Met(prg_true)) ||
        (!prg_false.is_null() && Met(prg_false)))
      return;
    Start(n, kStartFade);
    records_.env[n] = true;
  } else if (*add == 0) {
    // A swapped-in sound has the flag false, so this mode leaves it alone.
    if (!playing) return;
    Stop(n, kLeaveFade);
    records_.env.erase(it);
  } else if (*add == -1) {
    Swap(n);
  }
}

// The number 1 silences the recorded sounds and any other value starts them; the records stay
// unchanged in between.
void SoundEnv::Hide(const platform::Value& value) {
  const bool hide = value.is_number() && value.get<double>() == 1.0;
  for (const auto& [name, playing] : records_.env) {
    if (hide)
      Stop(name, kHideFade);
    else
      Start(name, kHideFade);
  }
}

void SoundEnv::Init(const std::string& name, const platform::Value& owners,
                    const platform::Value& prg_true, const platform::Value& prg_false) {
  // Only stores the entry; no sound starts here.
  init_list_.push_back({name, owners, prg_true, prg_false});
}

}  // namespace game::toolkit
