#pragma once
// The turning mechanism's input: element clicks asked of the model, turned
// by the view under the input lock, then the combination test.
#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_model.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_view.h"

namespace game::level1 {

class MgturningmechanismController
    : public MiniGameControllerFor<MgturningmechanismModel, MgturningmechanismView> {
 public:
  using MiniGameControllerFor::MiniGameControllerFor;

  static MiniGameRecord Record();

  // The handlers, then the elements at their start positions.
  void Bind() override;
  void StartLayout() override;
  void PlaceFromModel() override { view().ShowSigns(model()); }
  void BeforeWinAnim() override { view().DeletePuzzle(); }
  void ShowSolved() override;
  void StopMotion() override { view().DarkenSigns(); }
  bool LoadsOnEveryEntry() const override { return true; }
  void ClickItem(int element);
  void WinCheck();
};

}  // namespace game::level1
