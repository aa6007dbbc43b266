#pragma once
// Uses that finish something together (two keys in one door, the three
// parts of a ritual): whichever of them comes last does more. Each use's row
// holds only its own part; the joint's part is added to every one of them,
// guarded by the others being done, so live play and a replay from progress
// end alike whatever the order.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/end_state.h"
#include "game/levels/common/room_pattern/steps.h"

namespace game {

struct RoomSpec;

struct JointSpec {
  std::vector<std::string> uses;  // use events, two or more
  // In the zone of its first use that has one: that zone's handler of each
  // use, after the use's own zone end.
  EndState zone_end{};
  EndState room_end{};  // each use's room handler, after its own
  Steps before{};       // the last one's, before its animation
  Steps animate{};      // the last one's, after its own animation
  Steps then{};         // the last one's, after its end step
};

// The zone end of a joint for a use done elsewhere (in the room view, in
// another zone): a handler of the joint's zone that waits until it is open.
struct JointZoneEnd {
  std::string event;
  std::string zone;
  EndState end{};
};

struct JoinedUses {
  std::vector<std::string> strays;  // the joints' use events with no row
  std::vector<JointZoneEnd> zone_ends;
};

// Adds each joint's part to the rows of its uses.
JoinedUses JoinUses(RoomSpec& spec);

}  // namespace game
