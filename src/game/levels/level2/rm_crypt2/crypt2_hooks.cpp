// The crypt's hooks: the ambience of the room and of the bas-relief, which
// keep the bats' sound until the whistle has been used.
#include "game/levels/level2/rm_crypt2/crypt2.h"

#include <string>
#include <vector>


namespace game::level2 {

namespace {

constexpr const char* kWhistle = "use_ultrasoundwhistle";
constexpr const char* kCryptEnv = "audio/level2/aud_crypt2_env";

}  // namespace

Crypt2::Crypt2() : RoomBase(kRoom) {
  AddHook("room_ambience", [this] { PlayRoomEnv(); });
  AddHook("basrelief_ambience", [this] { PlayBasReliefEnv(); });
}

bool Crypt2::PreOpen() {
  PlayRoomEnv();
  return RoomBase::PreOpen();
}

void Crypt2::PlayRoomEnv() {
  std::vector<std::string> set = {kCryptEnv};
  if (!Done(kWhistle)) set.push_back("audio/level2/aud_bats_rm_env");
  Act().Ambience(set);
}

void Crypt2::PlayBasReliefEnv() {
  if (Done(kWhistle)) return;
  Act().Ambience({kCryptEnv, "audio/level2/aud_bats_zz_env"});
}

}  // namespace game::level2
