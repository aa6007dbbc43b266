#pragma once
// The relief on screen: one picture per segment and state, the segments'
// transition animations, the arrows as their own hover pictures, and the
// opened relief.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level2/mg_mgmovement/mgmovement_model.h"
#include "game/shared/content_declaration.h"

namespace game::level2 {

class MovementView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kArrows = "spr_mg_mgmovement_arrows";
  static constexpr const char* kElements = "obj_mgmovement_elements";
  static constexpr const char* kAnims = "obj_mgmovement_anims";
  static constexpr const char* kTasks = "obj_mgmovement_tasks";
  static constexpr const char* kOpen = "anm_mgmovement_open";

  explicit MovementView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Element(int segment, int state);
  static std::string Transition(const SegmentStep& step);
  static std::string Arrow(std::string_view id);
  // Every object of the relief that the tables name.
  static ContentDeclaration Content();

  // Each segment's picture of its state shown, the others and every
  // transition hidden.
  void Lay(const MovementModel& model);
  void ShowArrow(std::string_view id, bool shown);
  // The old pictures hidden, the linked segments' animations first, then
  // the own segment's, whose end is `end`.
  void StartMove(const std::vector<SegmentStep>& move, EndFn end);
  // The new pictures shown, the animations hidden.
  void EndMove(const std::vector<SegmentStep>& move);
  // The arrows dead and the puzzle's groups hidden.
  void HidePuzzle();
  void ShowOpened();

 private:
  MiniGameStage& stage_;
};

}  // namespace game::level2
