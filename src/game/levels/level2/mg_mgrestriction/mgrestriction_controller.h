#pragma once
// The line duel's turns: a cell's press, the drag entering cells and the
// release build and take the player's line; Theresa answers with hers; the
// end of each move decides between the win, the loss, the notice that no
// line is left and saving. Moves hold the toolkit's lock, so skip and reset
// wait for them. The scene frame around it is RestrictionFrame.
#include <optional>
#include <string>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_frame.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_model.h"
#include "game/levels/level2/mg_mgrestriction/mgrestriction_view.h"

namespace game::level2 {

class RestrictionController
    : public MiniGameControllerFor<RestrictionModel, RestrictionView> {
 public:
  static constexpr const char* kNoLineBox = "mgrestriction_reset1";
  static constexpr const char* kLostBox = "mgrestriction_reset2";
  static constexpr double kBoxResetDelay = 0.5;

  explicit RestrictionController(MiniGameParts<RestrictionModel, RestrictionView> parts);

  static MiniGameRecord Record() { return RestrictionFrame::Record(); }

  // The message boxes' rows; the board waits for controller_init.
  void Bind() override;
  void StartLayout() override;
  void PlaceFromModel() override;
  void ShowSolved() override { frame_.ShowWon(); }
  MiniGameFrame* Frame() override { return &frame_; }

  // Binds the model to its entry and builds the board, once per module.
  void controller_init();
  void controller_save() { Save(); }
  void controller_skip();
  void controller_reset();
  void controller_win();
  void controller_event_end();
  void controller_event_mdown(int row, int col);
  void controller_event_menter_drag(int row, int col);
  void controller_event_dragdrop();
  void controller_event_menter();
  void controller_event_mleave();
  void controller_enemy_step();

  bool initialized() const { return controller_initialized_; }
  // Theresa's idle loop, for the frame's entrance and handlers.
  void TheresaIdle() { view().TheresaIdle(); }

 private:
  // The three stages of a move and the model's fall and fill between them.
  void RunMove(MiniGameStage::EndFn end);
  void AfterPlayerMove();
  void ShowBox(const std::string& box);
  void SelectSound();
  platform::Value* Entry() const;

  RestrictionFrame frame_;
  bool controller_initialized_ = false;
  // The win presentation has begun; reset and load clear it.
  bool winning_ = false;
};

}  // namespace game::level2
