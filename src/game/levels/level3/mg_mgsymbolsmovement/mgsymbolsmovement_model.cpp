/*
 * Turns clicks on symbols into turns of a six-place ring and checks an arrangement read back from
 * a save. The first click stores a selection; the second takes the places of both symbols, looks
 * up the move that joins them and turns every symbol on that move's cycle at once. The result
 * carries the move and its steps, so a caller can show the change after the state already holds
 * it.
 */
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement_model.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level3 {

using platform::Value;

namespace {

constexpr std::array<platform::Vec2, SymbolsModel::kPlaces> kCentres = {
    {{512, 114}, {701, 240}, {700, 447}, {517, 577}, {323, 448}, {330, 238}}};

const SymbolMove kDownRL{"MoveElemDownRL", {2, 5, 4, 3}};
const SymbolMove kUpLR{"MoveElemUpLR", {5, 2, 3, 4}};
const SymbolMove kDownLR{"MoveElemDownLR", {6, 3, 4, 5}};
const SymbolMove kUpRL{"MoveElemUpRL", {3, 6, 5, 4}};
const SymbolMove kCircleR{"MoveElemCircleR", {1, 2, 3, 4, 5, 6}};
const SymbolMove kCircleL{"MoveElemCircleL", {6, 5, 4, 3, 2, 1}};

// The chords, tested before the ring steps.
struct ChordRow {
  int a;
  int b;
  const SymbolMove* move;
};
const std::array<ChordRow, 4> kChords = {
    {{2, 5, &kDownRL}, {5, 2, &kUpLR}, {6, 3, &kDownLR}, {3, 6, &kUpRL}}};

bool ValidPlace(int place) { return place >= 1 && place <= SymbolsModel::kPlaces; }

}  // namespace

platform::Vec2 SymbolsModel::Centre(int place) {
  return ValidPlace(place) ? kCentres[place - 1] : platform::Vec2{};
}

// The direction counts: 2 to 5 and 5 to 2 give different chords. Places wrap at the ends, so 6 to
// 1 steps right and 1 to 6 steps left. A pair such as 1 and 4, or a place with itself, gives null.
// The pointers refer to the constants above and are never freed.
const SymbolMove* SymbolsModel::MoveFor(int a, int b) {
  if (!ValidPlace(a) || !ValidPlace(b)) return nullptr;
  for (const ChordRow& row : kChords)
    if (row.a == a && row.b == b) return row.move;
  if (b == a + 1 || (a == 6 && b == 1)) return &kCircleR;
  if (b == a - 1 || (a == 1 && b == 6)) return &kCircleL;
  return nullptr;
}

int SymbolsModel::PlaceIn(const Arrangement& arrangement, int symbol) {
  const auto it = std::find(arrangement.begin(), arrangement.end(), symbol);
  return it == arrangement.end() ? 0 : static_cast<int>(it - arrangement.begin()) + 1;
}

SymbolClick SymbolsModel::Click(int symbol) {
  if (PlaceOf(symbol) == 0) return {};
  if (selected_ == 0) {
    selected_ = symbol;
    return {.kind = SymbolClick::Kind::Selected, .highlight = symbol};
  }
  const int selected = selected_;
  // The selection ends here whatever the second click leads to, so each return below leaves
  // nothing selected.
  selected_ = 0;
  SymbolClick out{.kind = SymbolClick::Kind::Deselected, .highlight = selected};
  if (symbol == selected) return out;
  out.move = MoveFor(PlaceOf(selected), PlaceOf(symbol));
  if (!out.move) return out;
  const std::vector<int>& cycle = out.move->cycle;
  Arrangement next = state_;
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    const int from = cycle[i];
    const int to = cycle[(i + 1) % cycle.size()];
    // Reads the old state, as next may already be overwritten at that place. From the start order,
    // symbol 4 then symbol 5 join places 2 and 5: 4 goes to place 5, 5 to 4, 3 to 3 and 2 to 2,
    // giving 1, 2, 3, 5, 4, 6.
    next[to - 1] = state_[from - 1];
    out.steps.push_back({state_[from - 1], from, to});
  }
  state_ = next;
  out.kind = SymbolClick::Kind::Moved;
  return out;
}

void SymbolsModel::Reset() {
  state_ = kStart;
  selected_ = 0;
}

void SymbolsModel::Write(Value& entry) const { entry["value"] = Value(state_); }

bool SymbolsModel::Read(const Value& entry, std::string& why) {
  const auto it = entry.find("value");
  if (it == entry.end() || !saved::ListOf(*it, kPlaces)) {
    why = "'value' is not a list of six symbols";
    return false;
  }
  Arrangement read{};
  for (int i = 0; i < kPlaces; ++i) {
    const std::optional<int> v = saved::Int((*it)[i], 1, kPlaces);
    if (!v) {
      why = "'value' holds a symbol that is not 1 to 6";
      return false;
    }
    read[i] = *v;
  }
  // Six values from 1 to 6 without a repeat hold each symbol once, so PlaceOf finds every one.
  Arrangement sorted = read;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
    why = "'value' holds a symbol twice";
    return false;
  }
  state_ = read;
  selected_ = 0;
  return true;
}

}  // namespace game::level3
