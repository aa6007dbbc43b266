#pragma once
// The apprentice game's state and rules, without the scene: the stage on
// screen, its pieces in list order with their slots, which slot a drop
// matches, the swap, the sorting after a drop, when a stage is solved, and
// their form in the saved entry ("stage" and "mg_tbl").
#include <string>
#include <vector>

#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_stages.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace game::level2 {

class ApprenticeModel {
 public:
  struct Piece {
    const ApprenticePieceRow* row = nullptr;
    platform::Vec2 slot;
  };

  ApprenticeModel() { Reset(); }

  // Stage 1 with its fresh table.
  void Reset() { StartStage(1); }
  // The stage with its fresh table; a stage outside 1 to 3 is refused.
  bool StartStage(int stage);
  int Stage() const { return stage_; }
  const ApprenticeStageRow& Row() const { return *row_; }
  const std::vector<Piece>& Table() const { return table_; }
  // The list index of the piece, -1 when this stage has none.
  int IndexOf(int number) const;

  // The point held into the stage's drag ranges.
  platform::Vec2 Clamp(platform::Vec2 p) const;
  // The first piece in list order whose slot the point matches, -1 for none.
  int MatchAt(platform::Vec2 p) const;
  // The two pieces trade slots.
  void Swap(int a, int b);
  // Stages 1 and 2 keep their list sorted by the slot's x or y.
  void Sort();
  bool Solved() const;
  // Every piece on its solved slot (the skip), in list order.
  void Solve();

  void Write(platform::Value& entry) const;
  // False, with the reason, when the record fails a check; then nothing
  // was taken over.
  bool Read(const platform::Value& entry, std::string& why);

 private:
  int stage_ = 1;
  const ApprenticeStageRow* row_ = nullptr;
  std::vector<Piece> table_;
};

}  // namespace game::level2
