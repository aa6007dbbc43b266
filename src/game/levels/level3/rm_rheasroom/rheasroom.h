#pragma once
// Rhea's room, chapter 3's third room: the boudoir with its pearl stand and
// box, the bed and its headboard, the windowsill of potions with the rune
// cap and the four ingredients that open the potion game, and the balcony
// with its door, its spirit and three clicks. Its rows are in
// rheasroom_rows.cpp, the runes in runes_puzzle.h.
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level3/rm_rheasroom/runes_puzzle.h"

namespace game::level3 {

class RheasRoom : public RoomBase {
 public:
  static constexpr std::string_view kPath = "assets/levels/level3/rm_rheasroom/mod_rheasroom";
  static constexpr const char* kRoom = "rm_rheasroom";
  static constexpr const char* kPotionGate = "gmg_rheasroom_mgpotion";

  RheasRoom();

  bool Init() override;

  RunesPuzzle& Runes() { return runes_; }

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  ZoneHooks WindowsillHooks();
  void KeepPotionGateShutInExpedition();

  RunesPuzzle runes_;
};

}  // namespace game::level3
