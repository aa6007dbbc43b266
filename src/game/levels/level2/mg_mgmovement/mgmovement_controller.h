#pragma once
// The relief's input: arrow hovers and presses, each press one locked move
// whose states change at the end of the own segment's animation, then the
// win check or the save.
#include <string_view>
#include <vector>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/level2/mg_mgmovement/mgmovement_model.h"
#include "game/levels/level2/mg_mgmovement/mgmovement_record.h"
#include "game/levels/level2/mg_mgmovement/mgmovement_view.h"

namespace game::level2 {

class MovementController : public MiniGameControllerFor<MovementModel, MovementView> {
 public:
  using MiniGameControllerFor::MiniGameControllerFor;

  static MiniGameRecord Record() { return MovementRecord(); }

  // The arrows' handlers.
  void Bind() override;
  void StartLayout() override;
  void PlaceFromModel() override { view().Lay(model()); }
  // The states stay as they are.
  void SkipToSolved(EndFn then) override;
  void BeforeWinAnim() override { view().HidePuzzle(); }
  void ShowSolved() override;
  void StopMotion() override { DropMove(); }
  void Press(std::string_view arrow);

 private:
  void Hover(std::string_view arrow, bool entered);
  void EndMove(int token);
  // A move in flight ends without effect; its animation's end is ignored.
  void DropMove();

  std::vector<SegmentStep> move_;
  // Tells a move's end from the end of a move dropped before it.
  int token_ = 0;
};

}  // namespace game::level2
