#pragma once
// The two-ring lock's input: ring turns and piece slides asked of the
// model, animated by the view under the input lock, then saved.
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level1/mg_mglock/mglock_model.h"
#include "game/levels/level1/mg_mglock/mglock_view.h"

namespace game::level1 {

class MglockController {
 public:
  struct Hooks {
    std::function<void()> save;
    std::function<void()> win_anim;
  };

  MglockController(MiniGameStage& stage, MglockModel& model, MglockView& view, Hooks hooks)
      : stage_(stage), model_(model), view_(view), hooks_(std::move(hooks)) {}

  void Bind();
  void TurnRound();
  void MoveObject(int index);

 private:
  void BindPiece(int set, int index);
  void BindRing(int ring);
  void SlideEnded(int index, int spoke);
  void CheckWin();

  MiniGameStage& stage_;
  MglockModel& model_;
  MglockView& view_;
  Hooks hooks_;
};

}  // namespace game::level1
