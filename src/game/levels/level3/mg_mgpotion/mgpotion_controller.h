#pragma once
// The potion's input: each click a step under the toolkit's lock (a click
// while one runs counts for nothing), the weights dragged without it and
// dropped into a step, then the end of every step: the win, the loss with
// its box, or the save. Skip and reset are steps of their own.
#include <optional>
#include <string>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/level3/mg_mgpotion/mgpotion_model.h"
#include "game/levels/level3/mg_mgpotion/mgpotion_record.h"
#include "game/levels/level3/mg_mgpotion/mgpotion_view.h"

namespace game::level3 {

class PotionController : public MiniGameControllerFor<PotionModel, PotionView> {
 public:
  static constexpr const char* kLoseBox = "mgpotion_reset";

  using MiniGameControllerFor::MiniGameControllerFor;

  static MiniGameRecord Record() { return PotionRecord(); }

  // The controls, the weights' handles, the lose box and the rings' handler.
  void Bind() override;
  void StartLayout() override;
  void PlaceFromModel() override { view().Lay(model()); }
  // The winning amounts poured, the scale as it stands.
  void SkipToSolved(EndFn then) override;
  void PlayerReset() override;
  void ShowSolved() override { view().ShowWon(); }
  std::optional<std::string> Busy() const override;

 private:
  void BindControls();
  void BindWeight(int weight);
  void Hover(bool entered, bool clear = false);
  // Takes the toolkit's lock for a step; false when a step holds it.
  bool BeginStep(std::string_view what);
  void ClickItem(int item);
  void ClickBranch();
  void ClickPour();
  void ClickClear();
  void StartDrag(int weight);
  void Drop(int weight);
  void Reset();
  void EndStep();
  void WinStep();
  void Lost();

  bool step_ = false;
  bool winning_ = false;
};

}  // namespace game::level3
