#pragma once
// The symbol ring's state and rules, without the scene: which symbol stands
// on which of the six places, the selection, the moves along the ring and
// its two chords, the goal order and their form in the saved entry.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/value.h"

namespace game::level3 {

// A move: the places whose symbols turn along it, each onto the next place
// of the list and the last one onto the first.
struct SymbolMove {
  std::string_view name;
  std::vector<int> cycle;
};

// One symbol's part of a move.
struct SymbolStep {
  int symbol = 0;
  int from = 0;
  int to = 0;
};

// What a click did: selected a symbol, took the selection away, or moved.
struct SymbolClick {
  enum class Kind { Nothing, Selected, Deselected, Moved };
  Kind kind = Kind::Nothing;
  // The symbol whose highlight comes or goes.
  int highlight = 0;
  const SymbolMove* move = nullptr;
  std::vector<SymbolStep> steps = {};
};

class SymbolsModel {
 public:
  static constexpr int kPlaces = 6;
  // The symbol on each place, place 1 first.
  using Arrangement = std::array<int, kPlaces>;
  static constexpr Arrangement kStart = {1, 4, 2, 3, 5, 6};
  static constexpr Arrangement kGoal = {6, 4, 3, 5, 2, 1};

  static platform::Vec2 Centre(int place);
  // The first move of the table that joins place a to place b; nothing for
  // places that are not joined.
  static const SymbolMove* MoveFor(int a, int b);
  // The place of the symbol in an arrangement, 0 when it holds none.
  static int PlaceIn(const Arrangement& arrangement, int symbol);

  int SymbolAt(int place) const { return state_[place - 1]; }
  int PlaceOf(int symbol) const { return PlaceIn(state_, symbol); }
  int Selected() const { return selected_; }
  const Arrangement& Places() const { return state_; }

  // A click on symbol k; a move changes the arrangement at once.
  SymbolClick Click(int symbol);
  void ClearSelection() { selected_ = 0; }
  // The start arrangement with nothing selected.
  void Reset();
  bool IsWin() const { return state_ == kGoal; }

  // `value`: the arrangement.
  void Write(platform::Value& entry) const;
  // `value` must be six whole numbers, each of 1 to 6 once. False, with the
  // reason, when it fails (then nothing was taken over). Nothing stays
  // selected.
  bool Read(const platform::Value& entry, std::string& why);

 private:
  Arrangement state_ = kStart;
  int selected_ = 0;
};

}  // namespace game::level3
