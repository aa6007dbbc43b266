// The astral ground's hooks: the ambience chosen by progress, and the
// flute's and the destroyer's pick-ups, which fire their event before they
// set it done (their handlers then see the other one alone).
#include "game/levels/levelext/rm_astralground/astralground.h"

#include <string>
#include <vector>

#include "game/shared/world.h"

namespace game::levelext {

namespace {

constexpr const char* kEnv = "audio/levelext/aud_astralground_env";

}  // namespace

Astralground::Astralground() : RoomBase(kRoom) {
  AddHook("room_ambience", [this] { PlayRoomEnv(); });
  for (const char* event : {"get_defensedestroyer", "get_flute4"})
    AddHook(std::string("fire_") + event,
            [this, event] { Act().Call(event); });
}

bool Astralground::PreOpen() {
  PlayRoomEnv();
  RoomBase::PreOpen();
  // The expedition shows the opened portal without its animation.
  if (IsExpedition()) world().platform().scene().Delete(kPortal);
  return true;
}

void Astralground::PlayRoomEnv() {
  std::vector<std::string> set = {kEnv};
  if (Done("get_defensedestroyer") && Done("get_flute4") && !IsExpedition())
    set.push_back("audio/levelext/aud_monster_env");
  Act().Ambience(set);
}

}  // namespace game::levelext
