#pragma once
// The castle kitchen, chapter 1's third room: the lion statue and its eyes,
// the fireplace, the basket that falls with a skeleton, the first stone's
// three clicks and Agatha's power puzzle behind them, whose win hands over
// the first lock element before the fall into the spirits room. Its rows
// are in castlekitchen_rows.cpp, the stone's saved clicks in firststone_state.h.
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/level1/rm_castlekitchen/agathapower.h"
#include "game/levels/level1/rm_castlekitchen/firststone_state.h"

namespace game::level1 {

class CastleKitchen : public RoomBase {
 public:
  static constexpr std::string_view kPath =
      "assets/levels/level1/rm_castlekitchen/mod_castlekitchen";
  static constexpr const char* kRoom = "rm_castlekitchen";
  static constexpr const char* kStoneZone = "zz_firststone";
  static constexpr const char* kStoneEvent = FirstStoneState::kEvent;
  static constexpr const char* kStoneNote = "spr_firststone_note_big";

  CastleKitchen();

  bool Init() override;

  // The saved click count: none when absent or not a count from 0 to 3.
  std::optional<int> SavedClicks() const { return FirstStoneState::Load(world(), Name()); }

 protected:
  RoomSpec Describe() override;

 private:
  void RegisterHooks();
  void RegisterStoryHandlers();

  // The first stone.
  void ClickStone();
  void StoneClicked();
  void StoneZoneHandler();

  AgathaPower agatha_;
};

}  // namespace game::level1
