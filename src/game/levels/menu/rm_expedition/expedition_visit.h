#pragma once
// A visit to a story room from the expedition: the room loaded once with its
// Init alone, entered with room changes recorded, rebuilt by its own
// handlers from its events marked done (a collectible not yet found stays),
// its exits replaced by one strip back, and the way back.
#include <set>
#include <string>
#include <vector>

#include "game/levels/menu/rm_expedition/room_events.h"
#include "game/shared/replays/replay_catalogue.h"

namespace game {
class World;
}

namespace game::expedition {

class ExpeditionVisit {
 public:
  ExpeditionVisit(World& world, const RoomEvents& events) : world_(world), events_(events) {}

  void Enter(const ExpeditionRoomRow& room);
  // Called by the story room's PreOpen under "exp".
  void LoadHandlers();
  void ExitRoom();
  bool Loaded(const std::string& module) const { return loaded_.contains(module); }

 private:
  bool Load(const ExpeditionRoomRow& room);
  std::vector<std::string> TakeEvents(const std::string& room);
  bool Takes(const std::string& event) const;
  void ChangeGate(const std::string& room);
  void MakeStrip(const std::string& room);

  World& world_;
  const RoomEvents& events_;
  std::set<std::string, std::less<>> loaded_;
};

}  // namespace game::expedition
