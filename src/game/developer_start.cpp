#include "game/developer_start.h"

namespace game {

bool MayStart(platform::Platform& engine, const platform::StartTrigger& start) {
  if (start.point() == "menu") return true;
  if (engine.profiles().GetCurrent().state == platform::ProfileStore::CurrentState::Ok) return true;
  engine.log().Write("hog: no current profile for the start of '" + start.point() +
                     "'; the menu asks for a player first");
  return false;
}

}  // namespace game
