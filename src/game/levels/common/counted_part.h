#pragma once
// A part of a multi-part item ("thorns44": four parts in one slot). The slot
// shows the picture of the number of parts taken so far, whichever part the
// player happens to take first, then the item flies in and the counter rises.
#include <string>

namespace game {

class World;

struct CountedPart {
  std::string slot;      // "thorns44"
  std::string fly_from;  // the pick-up the item flies from
};

// Parts in a slot named item + N + N: the last digit.
int PartsOf(const std::string& slot);

void AddCountedPart(World& world, const CountedPart& part);

}  // namespace game
