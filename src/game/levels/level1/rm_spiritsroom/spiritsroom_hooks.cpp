// The spirits room's hooks: the organ's start and keys, the collectible and
// the lock element's part picture.
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/shared/world.h"

namespace game::level1 {

void SpiritsRoom::RegisterHooks() {
  AddHook("organ_start", [this] { OrganStart(); });
  AddHook("collect", [this] { Act().Collect("get_collect_item_1_2"); });
  for (int key = 2; key <= 10; ++key)
    AddHook("spr_mmg_music_key" + std::to_string(key), [this, key] { MusicKeyClick(key); });
}

bool SpiritsRoom::Init() {
  MusicInit();
  const bool ok = RoomBase::Init();
  RegisterLockElementPart();
  RegisterMelodyHandler();
  return ok;
}

// The part shows its picture in the item and counts one more.
void SpiritsRoom::RegisterLockElementPart() {
  Act().Subscribe(
      "get_lockelement23",
      [this] {
        world().platform().scene().SetNum("spr_lockelement23", platform::Num::alp, 1.0);
        Act().CountParts("lockelement33");
      },
      std::nullopt);
}

}  // namespace game::level1
