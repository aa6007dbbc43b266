#pragma once
// The hex mosaic's input: tiles dragged from the tray onto the cells or the
// rotator, asked of the model, animated by the view, then saved.
#include <functional>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level1/mg_mgstash/mgstash_model.h"
#include "game/levels/level1/mg_mgstash/mgstash_view.h"

namespace game::level1 {

class MgstashController {
 public:
  struct Hooks {
    std::function<void()> save;
    std::function<void()> win_anim;
  };

  MgstashController(MiniGameStage& stage, MgstashModel& model, MgstashView& view, Hooks hooks)
      : stage_(stage), model_(model), view_(view), hooks_(std::move(hooks)) {}

  void Bind();
  void Drag(int tile);
  void Drop(int tile);

 private:
  bool PlaceOnCell(int tile);
  void BackToTray(int tile);

  MiniGameStage& stage_;
  MgstashModel& model_;
  MgstashView& view_;
  Hooks hooks_;
};

}  // namespace game::level1
