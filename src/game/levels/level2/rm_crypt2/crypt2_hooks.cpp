// The crypt's hooks: the ambience of the bas-relief, which keeps the bats'
// sound until the whistle has been used.
#include "game/levels/level2/rm_crypt2/crypt2.h"

namespace game::level2 {

namespace {

constexpr const char* kWhistle = "use_ultrasoundwhistle";
constexpr const char* kCryptEnv = "audio/level2/aud_crypt2_env";

}  // namespace

Crypt2::Crypt2() : RoomBase(kRoom) {
  AddHook("basrelief_ambience", [this] { PlayBasReliefEnv(); });
}

void Crypt2::PlayBasReliefEnv() {
  if (Done(kWhistle)) return;
  Act().Ambience({kCryptEnv, "audio/level2/aud_bats_zz_env"});
}

}  // namespace game::level2
