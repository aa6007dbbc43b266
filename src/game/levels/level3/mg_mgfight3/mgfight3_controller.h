#pragma once
// The fight's input: ring, symbol and final-button clicks, each a step
// under the toolkit's lock (a click while one runs counts for nothing),
// then the win with its video, or the save. Skip and reset are steps too.
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/level3/mg_mgfight3/mgfight3_frame.h"
#include "game/levels/level3/mg_mgfight3/mgfight3_model.h"
#include "game/levels/level3/mg_mgfight3/mgfight3_record.h"
#include "game/levels/level3/mg_mgfight3/mgfight3_view.h"

namespace game::level3 {

class FightController : public MiniGameControllerFor<FightModel, FightView> {
 public:
  explicit FightController(MiniGameParts<FightModel, FightView> parts)
      : MiniGameControllerFor(std::move(parts)), frame_(stage(), *this) {}

  static MiniGameRecord Record() { return FightRecord(); }

  void Bind() override;
  void StartLayout() override;
  void PlaceFromModel() override { view().Lay(model()); }
  void ShowSolved() override { view().ShowWon(); }
  std::optional<std::string> Busy() const override;
  MiniGameFrame* Frame() override { return &frame_; }

  // The HUD's buttons, through the frame.
  void Skip();
  void Reset();

 private:
  void Hover(bool entered);
  bool BeginStep(std::string_view what);
  void ClickRing(int ring);
  void ClickSymbol(int level, int symbol);
  void ClickFinal();
  void EndStep();

  FightFrame frame_;
  bool step_ = false;
  bool winning_ = false;
};

}  // namespace game::level3
