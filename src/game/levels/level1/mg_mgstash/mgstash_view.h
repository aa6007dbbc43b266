#pragma once
// The hex mosaic on screen: tiles in their slots and cells, the drag layer,
// the rotator's turn, the skip's blink and the open stash. A tile's number
// reads upright; its arrow turns with it and points up when it is upright.
#include <functional>
#include <string>

#include "game/levels/common/mini_game/mini_game_stage.h"
#include "game/levels/level1/mg_mgstash/mgstash_model.h"
#include "game/shared/content_declaration.h"

namespace game::level1 {

class MgstashView {
 public:
  using EndFn = std::function<void()>;
  static constexpr const char* kRotator = "obj_mgstash_rotate";
  static constexpr const char* kRotatorGlow = "spr_mgstash_rotate_button_add";
  static constexpr const char* kTransporter = "obj_mgstash_transporter";
  static constexpr const char* kTargets = "obj_mgstash_targets";
  static constexpr const char* kItems = "obj_mgstash_items";
  static constexpr const char* kOpen = "anm_mgstash_open";

  explicit MgstashView(MiniGameStage& stage) : stage_(stage) {}

  static std::string Tile(int i);
  static std::string Slot(int i);
  static std::string Cell(int c);
  // The tile's number, drawn on it.
  static std::string Number(int i);
  // Every object of the mosaic that the tables name.
  static ContentDeclaration Content();

  // Every tile in its slot or cell at its step; the fixed ones not draggable.
  void Lay(const MgstashModel& model);
  void PutInto(int tile, const std::string& parent);
  void OnDragLayer(int tile);
  void DefaultInputRect(int tile);
  void SetStep(int tile, int step);
  void SetAngle(int tile, double angle);
  // A turn of -60 degrees from step + 1 to step.
  void TurnTo(int tile, int step, EndFn end);
  void Blink(int tile);
  void HidePuzzle();
  void ShowOpenStash();

 private:
  MiniGameStage& stage_;
};

}  // namespace game::level1
