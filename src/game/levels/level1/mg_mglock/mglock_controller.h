#pragma once
// The two-ring lock's input: ring turns and piece slides asked of the
// model, animated by the view under the input lock, then saved.
#include <string>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level1/mg_mglock/mglock_model.h"
#include "game/levels/level1/mg_mglock/mglock_view.h"

namespace game::level1 {

class MglockController : public MiniGameLayoutController<MglockModel, MglockView> {
 public:
  using MiniGameLayoutController::MiniGameLayoutController;

  static MiniGameRecord Record();

  void Bind() override;
  void SkipToSolved(EndFn then) override;
  void TurnRound();
  void MoveObject(int index);

 private:
  void BindPiece(int set, int index);
  void BindRing(int ring);
  void SlideEnded(int index, int spoke);
  // The press lies on a piece already placed on the inner ring.
  bool PressOnPlacedPiece() const;
  void CheckWin();
};

}  // namespace game::level1
