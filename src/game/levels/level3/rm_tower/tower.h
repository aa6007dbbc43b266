#pragma once
// The tower, the story's second-to-last room: the ghostly stone with its
// swap game, the medium's bedding, her blackboard with its three chalk
// signs and the ghostly staircase, whose three skeleton parts open the door
// to the sky square. Its rows are in tower_rows.cpp, the swap game in
// ghostlystone_swap.h.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level3/rm_tower/ghostlystone_swap.h"

namespace game::level3 {

class Tower : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level3/rm_tower/mod_tower";
  static constexpr const char* kRoom = "rm_tower";
  static constexpr const char* kStone = GhostlyStoneSwap::kZone;
  static constexpr const char* kSwapWin = GhostlyStoneSwap::kWinEvent;

  Tower();

  GhostlyStoneSwap& Swap() { return swap_; }

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  void DefineOperations();

  GhostlyStoneSwap swap_;
};

}  // namespace game::level3
