#pragma once
// The hex mosaic's state and rules, without the scene: where each tile lies
// (a cell or its tray slot), its angle step, which cell a drop chooses, the
// rotator's step, the win, and their form in the saved entry.
#include <array>
#include <string>
#include <vector>

#include "platform/value.h"

namespace game::level1 {

class MgstashModel {
 public:
  static constexpr int kTiles = 19;
  static constexpr int kUpright = 6;
  // A step is 60 degrees; step 6 is a full turn, upright.
  static constexpr double kStepAngle = 1.0472;

  MgstashModel() { Reset(); }

  void Reset();
  static bool Fixed(int tile);
  // The cell tile i lies on, 0 in its tray slot.
  int Cell(int tile) const { return value_[tile - 1]; }
  int Step(int tile) const { return ang_[tile - 1]; }
  // The first tile lying on the cell, 0 when none.
  int Holder(int cell) const;
  // The first of the cells under the dropped tile (in cell order) that is
  // free or holds the tile itself; 0 when none takes it.
  int ChooseCell(int tile, const std::vector<int>& cells_under) const;
  void PlaceOn(int tile, int cell) { value_[tile - 1] = cell; }
  void ToTray(int tile) { value_[tile - 1] = 0; }
  // One step down, 1 becoming 6; answers the new step.
  int Rotate(int tile);
  bool OnOwnCellUpright(int tile) const { return Cell(tile) == tile && Step(tile) == kUpright; }
  bool IsWin() const;

  void Write(platform::Value& entry) const;
  // False, with the reason, when the record fails a check; then nothing
  // was taken over.
  bool Read(const platform::Value& entry, std::string& why);

 private:
  std::array<int, kTiles> value_{};
  std::array<int, kTiles> ang_{};
};

}  // namespace game::level1
