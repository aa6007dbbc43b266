#pragma once
// The basement corridor, chapter 1's fifth room: the false wall with its
// search for six objects, the guards' bench, the underground river, the
// family-history scene's gate and its portraits, and the hatch to the
// torture chamber. Its rows are in basementcorridor_rows.cpp; the false
// wall's search in fakewall_search.h.
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level1/rm_basementcorridor/fakewall_search.h"

namespace game::level1 {

class BasementCorridor : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/rm_basementcorridor/mod_basementcorridor";
  static constexpr const char* kRoom = "rm_basementcorridor";
  static constexpr const char* kFakewall = FakewallSearch::kZone;
  static constexpr const char* kSearchWin = FakewallSearch::kWinEvent;
  // The river's first water video, which the magnet takes away.
  static constexpr const char* kFirstWater = "vid_undergroundriver_water_static1";

  BasementCorridor();

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  // The first water video, which stands still while the zone is shut.
  void FirstWater(bool away);

  FakewallSearch search_{*this};
};

}  // namespace game::level1
