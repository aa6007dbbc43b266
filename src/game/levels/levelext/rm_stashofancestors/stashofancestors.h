#pragma once
// The stash of ancestors, the bonus chapter's fourth room: the chest that
// the armory's twisted key opens, the summoning ground with its ordered
// search and Rhea's dialogue, the ritual vestment with its symbol code and
// the two crowns that free the valve, the marauder put to sleep in the room
// view with the key-of-finds scene behind him, and the exit to the armory.
// Its rows are in stashofancestors_rows.cpp, the search in
// summoning_search.h; the code is an ordered-click row.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/levelext/rm_stashofancestors/summoning_search.h"

namespace game::levelext {

class StashOfAncestors : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/levelext/rm_stashofancestors/mod_stashofancestors";
  static constexpr const char* kRoom = "rm_stashofancestors";
  static constexpr const char* kChest = "zz_chest";
  static constexpr const char* kGround = SummoningSearch::kZone;
  static constexpr const char* kVestment = "zz_ritualvestment";
  static constexpr const char* kSearchWin = SummoningSearch::kWinEvent;
  static constexpr const char* kCodeWin = "win_clothingcode";
  static constexpr const char* kQueensCrown = "get_crownofqueen";
  static constexpr const char* kCrownGiver = "spr_stashofancestors_crownofqueen";

  StashOfAncestors();

  bool Init() override;

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  void LiftAway();

  SummoningSearch search_{*this};
};

}  // namespace game::levelext
