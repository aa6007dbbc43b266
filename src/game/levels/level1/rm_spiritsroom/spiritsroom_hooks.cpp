// The spirits room's hooks: the organ's start and keys.
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/shared/world.h"

namespace game::level1 {

void SpiritsRoom::RegisterHooks() {
  AddHook("organ_start", [this] { OrganStart(); });
  for (int key = 2; key <= 10; ++key)
    AddHook("spr_mmg_music_key" + std::to_string(key), [this, key] { MusicKeyClick(key); });
}

bool SpiritsRoom::Init() {
  MusicInit();
  const bool ok = RoomBase::Init();
  RegisterMelodyHandler();
  return ok;
}

}  // namespace game::level1
