#pragma once
// The points of no return a room's rows hold: for each event, the rooms its
// rows declare it closes behind the player and the rooms its end states shut
// by their own steps (an exit deleted, a map room locked). The checks over
// every chapter hold the second to the first, and the walkthrough to both.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/joint_uses.h"
#include "game/levels/common/room_pattern/room_tables.h"

namespace game {

struct RoomClosing {
  std::string event;
  std::vector<std::string> declared{};  // room modules ("rm_tower")
  std::vector<std::string> shut{};
};

// The rooms the operations shut: "rm_b" for a deleted exit grm_a_b, "rm_x"
// for a locked map room x, under conditions too.
std::vector<std::string> ShutBy(const EndState& ops);

// In row order, only the events that shut a room or declare one; the
// joints' zone parts that the runner keeps beside the rows count too. Steps
// (a sequence's Set) are not read: a closing belongs in a handler's end.
std::vector<RoomClosing> RoomClosings(const RoomSpec& spec,
                                      const std::vector<JointZoneEnd>& joint_ends);

}  // namespace game
