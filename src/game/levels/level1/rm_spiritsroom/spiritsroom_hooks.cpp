// The spirits room's hooks: the organ's start and keys.
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"

namespace game::level1 {

// Hooks are in place once the object is built, so the Hook("organ_start") step in Joints() has
// something to run.
SpiritsRoom::SpiritsRoom() : RoomBase(kRoom) { RegisterHooks(); }

void SpiritsRoom::RegisterHooks() {
  AddHook("organ_start", [this] { melody_.Start(); });
  for (int key = OrganMelodyModel::kFirstKey; key <= OrganMelodyModel::kLastKey; ++key)
    AddHook("spr_mmg_music_key" + std::to_string(key), [this, key] { melody_.KeyClick(key); });
}

bool SpiritsRoom::Init() {
  melody_.Init();
  // The base's result is held back so that the melody's handler is registered even when the room's
  // own start fails.
  const bool ok = RoomBase::Init();
  melody_.RegisterHandler();
  return ok;
}

}  // namespace game::level1
