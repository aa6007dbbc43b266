/*
 * Keeps a walk over a fixed graph as the current vertex, the one before it and a drawn flag for
 * each edge. Click extends the walk along an undrawn edge, and the win and loss tests look only at
 * the flags, so the starting vertex and direction do not matter. Vertices and edges count from 1,
 * with 0 for no vertex, and edge k has its flag at k-1. Saved boards are checked against the same
 * rules before any field changes.
 */
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_model.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::levelext {

using platform::Value;

namespace {

// The first sixteen rows close the ring 1 to 16 and back to 1; the rest are chords. A saved board
// stores its flags in this order, so moving a row would change the meaning of existing saves.
constexpr std::array<ChalkEdge, ChalkModel::kEdges> kEdgeTable = {{
    {1, 2},   {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},  {8, 9},   {9, 10},
    {10, 11}, {11, 12}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 1}, {1, 3},   {1, 12},
    {1, 13},  {2, 12},  {2, 16},  {2, 14},  {2, 4},   {2, 5},   {3, 16}, {3, 13},  {3, 10},
    {3, 9},   {3, 11},  {4, 16},  {4, 11},  {5, 11},  {5, 9},   {6, 8},  {6, 9},   {6, 10},
    {7, 12},  {7, 14},  {7, 15},  {8, 10},  {8, 13},  {8, 14},  {9, 11}, {10, 13}, {10, 14},
    {10, 16}, {12, 15}, {12, 16}, {13, 15}, {13, 16},
}};

// A whole number 1 to 16 under `key`, 0 when absent; false when present
// and anything else.
bool ReadVertex(const Value& state, const char* key, int& out) {
  const auto it = state.find(key);
  out = 0;
  // A null counts as absent, not as an error.
  if (it == state.end() || it->is_null()) return true;
  const std::optional<int> v = saved::Int(*it, 1, ChalkModel::kVertices);
  if (!v) return false;
  out = *v;
  return true;
}

}  // namespace

const ChalkEdge& ChalkModel::Edge(int k) { return kEdgeTable[std::clamp(k, 1, kEdges) - 1]; }

// Edges have no direction: 1 to 16 and 16 to 1 both find edge 16. A vertex has no edge to itself,
// so the selected one is not clickable.
std::optional<int> ChalkModel::EdgeBetween(int a, int b) {
  for (int k = 1; k <= kEdges; ++k) {
    const ChalkEdge& e = Edge(k);
    if ((e.a == a && e.b == b) || (e.a == b && e.b == a)) return k;
  }
  return std::nullopt;
}

bool ChalkModel::Clickable(int v) const {
  if (selected_ == 0) return true;
  const std::optional<int> k = EdgeBetween(selected_, v);
  return k && !IsDrawn(*k);
}

ChalkClick ChalkModel::Click(int v) {
  if (v < 1 || v > kVertices) return {};
  if (selected_ == 0) {
    selected_ = v;
    return {.kind = ChalkClick::Kind::Select};
  }
  const std::optional<int> k = EdgeBetween(selected_, v);
  // The edge just walked is already drawn, so stepping straight back is refused. A refused click
  // changes nothing.
  if (v == previous_ || !k || IsDrawn(*k)) return {};
  // The old selection moves to previous_ before it is overwritten. A chord is drawn like any other
  // edge: 3 then 9 gives edge 28, flag 27, and IsLost reports it afterwards.
  previous_ = selected_;
  selected_ = v;
  drawn_[*k - 1] = true;
  return {.kind = ChalkClick::Kind::Move, .edge = *k};
}

void ChalkModel::Reset() {
  selected_ = previous_ = 0;
  drawn_.fill(false);
}

void ChalkModel::Skip() {
  // Every flag is rewritten, so earlier strokes do not matter; the selection stays as it was.
  for (int k = 1; k <= kEdges; ++k) drawn_[k - 1] = !IsChord(k);
}

bool ChalkModel::IsWin() const {
  // Equal values mean a ring edge still missing (false and false) or a chord drawn (true and
  // true), and either one rules out the win.
  for (int k = 1; k <= kEdges; ++k)
    if (drawn_[k - 1] == IsChord(k)) return false;
  return true;
}

bool ChalkModel::IsLost() const {
  for (int k = kCycleEdges + 1; k <= kEdges; ++k)
    if (drawn_[k - 1]) return true;
  return false;
}

void ChalkModel::Write(Value& entry) const {
  Value state = Value::object();
  // Zero is left out, and ReadVertex turns the missing key back into 0.
  if (selected_ != 0) state["selected_button"] = selected_;
  if (previous_ != 0) state["preselected_button"] = previous_;
  state["line_check"] = Value(drawn_);
  entry["state"] = std::move(state);
  if (!entry.contains("value")) entry["value"] = Value::object();
}

bool ChalkModel::Read(const Value& entry, std::string& why) {
  const auto it = entry.find("state");
  if (it == entry.end()) {
    Reset();
    return true;
  }
  if (!it->is_object()) {
    why = "'state' is not a record";
    return false;
  }
  int selected = 0;
  int previous = 0;
  if (!ReadVertex(*it, "selected_button", selected) ||
      !ReadVertex(*it, "preselected_button", previous)) {
    why = "a vertex is not a whole number 1 to 16";
    return false;
  }
  // Click sets previous_ only from an existing selection, so play cannot produce this pair.
  if (previous != 0 && selected == 0) {
    why = "'preselected_button' without 'selected_button'";
    return false;
  }
  const auto lines = it->find("line_check");
  if (lines == it->end() || !saved::ListOf(*lines, kEdges) ||
      !std::all_of(lines->begin(), lines->end(), [](const Value& v) { return v.is_boolean(); })) {
    why = "'line_check' is not fifty booleans";
    return false;
  }
  Drawn drawn{};
  for (int k = 1; k <= kEdges; ++k) drawn[k - 1] = (*lines)[k - 1].get<bool>();
  for (int k = kCycleEdges + 1; k <= kEdges; ++k)
    if (drawn[k - 1]) {
      why = "'line_check' holds a drawn chord";
      return false;
    }
  // All checks have passed by now, so a failed read leaves the board untouched.
  selected_ = selected;
  previous_ = previous;
  drawn_ = drawn;
  return true;
}

}  // namespace game::levelext
