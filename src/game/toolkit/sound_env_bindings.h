#pragma once
// Binds environment sounds to places once the location tables exist: the
// sound joins the set while its room is open and leaves it while one of the
// room's zones, scenes or mini-games is open over it.
#include <string>

#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class SoundEnv;
class ZoneHooks;
struct SmartHintTables;

class SoundEnvBindings {
 public:
  SoundEnvBindings(World& world, SoundEnv& env, ZoneHooks& hooks, const SmartHintTables& tables)
      : world_(world), env_(env), hooks_(hooks), tables_(tables) {}

  // Every deferred binding of SoundEnvInit, in the order made.
  void SoundEnvInitAll();
  void SoundEnvInitNow(const std::string& name, const platform::Value& owners,
                       const platform::Value& prg_true, const platform::Value& prg_false);

 private:
  World& world_;
  SoundEnv& env_;
  ZoneHooks& hooks_;
  const SmartHintTables& tables_;
};

}  // namespace game::toolkit
