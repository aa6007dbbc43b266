#pragma once
// The hex mosaic's input: tiles dragged from the tray onto the cells or the
// rotator, asked of the model, animated by the view, then saved.
#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level1/mg_mgstash/mgstash_model.h"
#include "game/levels/level1/mg_mgstash/mgstash_view.h"

namespace game::level1 {

class MgstashController : public MiniGameLayoutController<MgstashModel, MgstashView> {
 public:
  using MiniGameLayoutController::MiniGameLayoutController;

  static MiniGameRecord Record();

  // The handlers, then the tiles from the model.
  void Bind() override;
  void SkipToSolved(EndFn then) override;
  void BeforeWinAnim() override;
  void ShowSolved() override;
  void Drag(int tile);
  void Drop(int tile);

 private:
  bool PlaceOnCell(int tile);
  void BackToTray(int tile);
};

}  // namespace game::level1
