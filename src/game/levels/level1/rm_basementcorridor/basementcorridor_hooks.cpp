// The corridor's hooks: the first water video, which the magnet takes away.
#include "game/levels/level1/rm_basementcorridor/basementcorridor.h"

namespace game::level1 {

BasementCorridor::BasementCorridor() : RoomBase(kRoom) { RegisterHooks(); }

void BasementCorridor::RegisterHooks() {
  AddHook("first_water_still", [this] { FirstWater(false); });
  AddHook("first_water_away", [this] { FirstWater(true); });
}

void BasementCorridor::FirstWater(bool away) {
  const ContentActions act = Act();
  if (!away) {
    act.SetNum(kFirstWater, platform::Num::active, 0.0);
    return;
  }
  for (platform::Num n : {platform::Num::alp, platform::Num::active, platform::Num::visible})
    act.SetSceneNum(kFirstWater, n, 0.0);
}

}  // namespace game::level1
