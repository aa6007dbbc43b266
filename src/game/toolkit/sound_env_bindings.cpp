/*
 * Turns stored sound bindings into hooks on places. SoundEnvInitAll passes the registered bindings
 * one by one to SoundEnvInitNow, which works out the list of places and hangs join and leave
 * callbacks on their open and close events. The first place is the host; places after it lie over
 * it, so their hooks are reversed.
 */
#include "game/toolkit/sound_env_bindings.h"

#include <vector>

#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/smart_hint_tables.h"
#include "game/toolkit/sound_env.h"
#include "game/toolkit/zone_hooks.h"
#include "game/shared/world.h"

namespace game::toolkit {

using platform::Value;

void SoundEnvBindings::SoundEnvInitAll() {
  // A copy: a binding may register another.
  const std::vector<SoundEnv::Binding> bindings = env_.SoundEnvInitList();
  for (const SoundEnv::Binding& b : bindings)
    SoundEnvInitNow(b.name, b.owners, b.prg_true, b.prg_false);
}

void SoundEnvBindings::SoundEnvInitNow(const std::string& name, const Value& owners,
                                       const Value& prg_true, const Value& prg_false) {
  // A binding whose prg_false is already met gets no hooks. Otherwise both conditions go along to
  // Play at a join.
  if (!prg_false.is_null() && world_.hubs().ld.CheckRequirements(prg_false, false) != 0) return;
  std::vector<std::string> places;
  if (owners.is_string()) {
    places.push_back(owners.get<std::string>());
    const PlaceConnection* c = tables_.Connection(places.front());
    // For a lone host name the overlay places come from its connection entry, unless that has a
    // holder.
    if (!places.front().starts_with("zz_") && c && !c->holder)
      places.insert(places.end(), c->places.begin(), c->places.end());
  } else if (owners.is_array()) {
    for (const Value& o : owners)
      if (o.is_string()) places.push_back(o.get<std::string>());
  }
  if (name.empty() || places.empty()) {
    LdTrace(world_, {"Error in ld_impl.SoundEnvInitNow: no sound or no owner", name});
    return;
  }
  SoundEnv* env = &env_;
  const Value sound = name;
  const auto join = [env, sound, prg_true, prg_false] {
    env->Play(sound, {.mode = 1, .prg_true = prg_true, .prg_false = prg_false});
  };
  const auto leave = [env, sound] { env->Play(sound, {.mode = 0}); };
  hooks_.ZRMeventAdd("PreOpenAfter", places.front(), join);
  hooks_.ZRMeventAdd("PreCloseAfter", places.front(), leave);
  // With places rm_a and zz_b, opening zz_b takes the sound out and closing it brings it back.
  for (std::size_t i = 1; i < places.size(); ++i) {
    hooks_.ZRMeventAdd("PreOpenAfter", places[i], leave);
    hooks_.ZRMeventAdd("PreCloseAfter", places[i], join);
  }
}

}  // namespace game::toolkit
