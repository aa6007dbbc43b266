#pragma once
// The turning mechanism's input: element clicks asked of the model, turned
// by the view under the input lock, then the combination test.
#include <functional>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_model.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_view.h"

namespace game::level1 {

class MgturningmechanismController {
 public:
  struct Hooks {
    std::function<void()> save;
    std::function<void()> win_anim;
  };

  MgturningmechanismController(MiniGameStage& stage, MgturningmechanismModel& model,
                               MgturningmechanismView& view, Hooks hooks)
      : stage_(stage), model_(model), view_(view), hooks_(std::move(hooks)) {}

  void Bind();
  void ClickItem(int element);
  void WinCheck();

 private:
  MiniGameStage& stage_;
  MgturningmechanismModel& model_;
  MgturningmechanismView& view_;
  Hooks hooks_;
};

}  // namespace game::level1
