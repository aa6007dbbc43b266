#pragma once
// The fight's scene frame: the map button greyed while the fight is open,
// skip and reset as steps of the fight, and the amulet taken at once after
// the win.
#include "game/levels/common/mini_game/mini_game_frame.h"
#include "game/levels/common/mini_game/mini_game_stage.h"

namespace game::level3 {

class FightController;

class FightFrame final : public MiniGameFrame {
 public:
  static constexpr const char* kGame = "mg_mgfight3";
  static constexpr const char* kWinEvent = "win_mgfight3";
  static constexpr const char* kAmuletEvent = "get_hostesssamulet";
  static constexpr const char* kKeyTask = "task3_8";

  FightFrame(MiniGameStage& stage, FightController& controller)
      : stage_(stage), controller_(controller) {}

  void Open() override;
  void Close() override { MapButton(true); }
  void Skip() override;
  void Reset() override;
  void AfterWin() override;

 private:
  void MapButton(bool usable);

  MiniGameStage& stage_;
  FightController& controller_;
};

}  // namespace game::level3
