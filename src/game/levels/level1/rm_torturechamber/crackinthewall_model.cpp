/*
 * Holds which points each step adds to those on offer, the right one first and its decoys after
 * it.
 */
#include "game/levels/level1/rm_torturechamber/crackinthewall_model.h"

namespace game::level1 {

const std::vector<int>& CrackInTheWallModel::Pool(int step) {
  static const std::array<std::vector<int>, kSteps + 1> pools = {{
      {1, 6, 7},
      {2, 8, 9, 10, 11},
      {3, 12, 13},
      {4, 14, 15, 16, 17},
      {5},
      {},
  }};
  static const std::vector<int> none;
  // Step 6 is valid and empty: it is what the fifth point offers next.
  if (step < 1 || step > kSteps + 1) return none;
  return pools[static_cast<std::size_t>(step - 1)];
}

}  // namespace game::level1
