#pragma once
// The medium's room, chapter 3's room between the plunderers' hall and the
// tower: the medium's table and its spirit, the fountain stopped by taking
// the recipe, the mirror mended from four shards that shows the first
// victim's scene, the ghostly army and Neil, and the blackthorn climbed by
// the pairs game, whose crumbling sends the player to the tower. Its rows
// are in mediumsroom3_rows.cpp, the pairs game in blackthorn_pairs.h.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level3/rm_mediumsroom3/blackthorn_pairs.h"

namespace game::level3 {

class MediumsRoom3 : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level3/rm_mediumsroom3/mod_mediumsroom3";
  static constexpr const char* kRoom = "rm_mediumsroom3";
  static constexpr const char* kBlackthornGate = "gzz_mediumsroom3_blackthorn";

  MediumsRoom3();

  BlackthornPairs& Pairs() { return pairs_; }

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  void DefineOperations();
  ZoneHooks FountainHooks();

  BlackthornPairs pairs_;
};

}  // namespace game::level3
