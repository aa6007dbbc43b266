/*
 * Holds the mosaic's layout as two arrays, a cell and an angle step per tile, with tile i at index
 * i - 1. Drops ask ChooseCell first and then record the result with PlaceOn, which itself checks
 * nothing. Write and Read share the keys "value" and "ang", and Read checks a whole entry before
 * it replaces the current layout.
 */
#include "game/levels/level1/mg_mgstash/mgstash_model.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level1 {

using platform::Value;

namespace {

// Tiles 5, 11 and 14 start on their own cells and have step 6 in kStartAng, as Read demands of the
// fixed tiles; the others start in the tray.
constexpr std::array<int, MgstashModel::kTiles> kStartValue = {0,  0, 0, 0,  5, 0, 0, 0, 0, 0,
                                                               11, 0, 0, 14, 0, 0, 0, 0, 0};
constexpr std::array<int, MgstashModel::kTiles> kStartAng = {1, 2, 3, 4, 6, 6, 1, 2, 3, 6,
                                                             6, 5, 6, 6, 2, 3, 4, 5, 6};
constexpr std::array<int, 3> kFixed = {5, 11, 14};

// 19 whole numbers within [low, high].
bool ReadList(const Value& list, int low, int high, std::array<int, MgstashModel::kTiles>& out) {
  const Value* tiles = saved::ListOf(list, MgstashModel::kTiles);
  if (!tiles) return false;
  for (int i = 0; i < MgstashModel::kTiles; ++i) {
    const std::optional<int> v = saved::Int((*tiles)[i], low, high);
    if (!v) return false;
    // Filled as it goes, so a failure can leave out half written; Read therefore passes local
    // arrays.
    out[i] = *v;
  }
  return true;
}

}  // namespace

void MgstashModel::Reset() {
  value_ = kStartValue;
  ang_ = kStartAng;
}

bool MgstashModel::Fixed(int tile) {
  return std::find(kFixed.begin(), kFixed.end(), tile) != kFixed.end();
}

// Meant for cells from 1 up: 0 would match the first tile in the tray.
int MgstashModel::Holder(int cell) const {
  for (int i = 1; i <= kTiles; ++i)
    if (Cell(i) == cell) return i;
  return 0;
}

int MgstashModel::ChooseCell(int tile, const std::vector<int>& cells_under) const {
  for (int cell : cells_under) {
    const int holder = Holder(cell);
    if (holder == 0 || holder == tile) return cell;
  }
  return 0;
}

int MgstashModel::Rotate(int tile) {
  int& step = ang_[tile - 1];
  // Step 4 becomes 3, and step 1 becomes 6, so the step stays within 1..6.
  step = step <= 1 ? kUpright : step - 1;
  return step;
}

bool MgstashModel::IsWin() const {
  for (int i = 1; i <= kTiles; ++i)
    if (!OnOwnCellUpright(i)) return false;
  return true;
}

void MgstashModel::Write(Value& entry) const {
  entry["value"] = value_;
  entry["ang"] = ang_;
}

bool MgstashModel::Read(const Value& entry, std::string& why) {
  std::array<int, kTiles> value{};
  std::array<int, kTiles> ang{};
  if (!ReadList(entry.value("value", Value()), 0, kTiles, value)) {
    why = "'value' is not 19 cell numbers 0..19";
    return false;
  }
  if (!ReadList(entry.value("ang", Value()), 1, kUpright, ang)) {
    why = "'ang' is not 19 steps 1..6";
    return false;
  }
  // Indexed by cell number, hence one more than the tiles. The range check above keeps each index
  // within 0..19.
  std::array<bool, kTiles + 1> taken{};
  for (int cell : value) {
    // Several tiles may be in the tray, so a repeated 0 is no duplicate.
    if (cell == 0) continue;
    if (taken[cell]) {
      why = "a cell holds two tiles";
      return false;
    }
    taken[cell] = true;
  }
  for (int tile : kFixed)
    if (value[tile - 1] != tile || ang[tile - 1] != kUpright) {
      why = "a fixed tile left its cell";
      return false;
    }
  value_ = value;
  ang_ = ang;
  return true;
}

}  // namespace game::level1
