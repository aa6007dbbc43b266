#pragma once
// The apprentice game's input: pieces dragged by the platform's real drag,
// the picture following the clamped pointer, the drop's swap asked of the
// model and glided by the view, the hover, the skip of one stage, and the
// stage change once a stage is solved.
#include <optional>
#include <string>

#include "game/levels/common/mini_game/mini_game_controller.h"
#include "game/levels/common/mini_game/mini_game_record.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_model.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_stage_change.h"
#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_view.h"

namespace game::level2 {

class ApprenticeController : public MiniGameControllerFor<ApprenticeModel, ApprenticeView> {
 public:
  explicit ApprenticeController(MiniGameParts<ApprenticeModel, ApprenticeView> parts);

  static MiniGameRecord Record();

  void Bind() override;
  // Stage 1 with its fresh table, whatever stage was on screen.
  void StartLayout() override;
  // The saved stage; one saved solved moves on at once.
  void PlaceFromModel() override;
  // Solves the stage on screen only; its change follows.
  void SkipToSolved(EndFn then) override;
  bool LoadsOnEveryEntry() const override { return true; }
  std::optional<std::string> Busy() const override;
  bool SkipWins() const override { return false; }

  bool InStageChange() const { return change_.Running(); }

 private:
  void BindPiece(const ApprenticeStageRow& row, int number);
  bool Current(int stage, int number) const;
  void Hover(int stage, int number, bool on);
  void DragFrom(int stage, int number);
  void OnDrag(int stage, int number, const platform::Value& sender);
  void Drop(int stage, int number, const platform::Value& sender);
  void DropItem(int index, platform::Vec2 at);
  void SwapWith(int index, int target);
  void CheckForWin();

  ApprenticeStageChange change_;
  bool skipping_ = false;
  // Where the dragged input object stood: the real drag carries it along.
  platform::Vec2 drag_from_;
};

}  // namespace game::level2
