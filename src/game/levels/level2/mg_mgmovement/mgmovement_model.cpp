/*
 * Steps eight segments, each in one of three states, by a fixed table of arrows, and saves and
 * restores those states. A move has two halves: Plan works out the steps from the present states
 * and changes nothing, and Apply later writes their end states, so a plan that is never applied
 * leaves no trace. Plan and AllSteps share Wrap, so they agree on where a step ends.
 */
#include "game/levels/level2/mg_mgmovement/mgmovement_model.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level2 {

using platform::Value;

const std::vector<MovementArrow>& MovementModel::Arrows() {
  static const std::vector<MovementArrow> kArrows = {
      {"1L", -1, {1, 5}}, {"2L", -1, {2}},    {"3L", -1, {3, 7}}, {"4L", -1, {4, 5}},
      {"1R", +1, {1, 8}}, {"2R", +1, {2, 6}}, {"3R", +1, {3}},    {"4R", +1, {4, 8}},
  };
  return kArrows;
}

const MovementArrow* MovementModel::FindArrow(std::string_view id) {
  for (const MovementArrow& arrow : Arrows())
    if (arrow.id == id) return &arrow;
  return nullptr;
}

// Good for single steps only: from 3, +1 gives 4 and comes back as 1; from 1, -1 gives 0 and comes
// back as 3.
int MovementModel::Wrap(int state) {
  if (state > kStates) return 1;
  if (state < 1) return kStates;
  return state;
}

std::vector<SegmentStep> MovementModel::AllSteps() {
  std::vector<SegmentStep> steps;
  for (const MovementArrow& arrow : Arrows())
    for (int segment : arrow.segments)
      for (int from = 1; from <= kStates; ++from) {
        const SegmentStep s{segment, from, Wrap(from + arrow.step)};
        // Two arrows can share a step: 1L and 4L both move segment 5 down, so 5 going from 3 to 2
        // turns up twice and is kept once.
        const bool known = std::any_of(steps.begin(), steps.end(), [&](const SegmentStep& t) {
          return t.segment == s.segment && t.from == s.from && t.to == s.to;
        });
        if (!known) steps.push_back(s);
      }
  std::stable_sort(steps.begin(), steps.end(), [](const SegmentStep& a, const SegmentStep& b) {
    return a.segment != b.segment ? a.segment < b.segment : a.from < b.from;
  });
  return steps;
}

void MovementModel::Reset() {
  state_.fill(1);
  kept_ = true;
}

std::vector<SegmentStep> MovementModel::Plan(std::string_view arrow) const {
  std::vector<SegmentStep> move;
  const MovementArrow* a = FindArrow(arrow);
  if (!a) return move;
  for (int segment : a->segments)
    move.push_back({segment, State(segment), Wrap(State(segment) + a->step)});
  return move;
}

void MovementModel::Apply(const std::vector<SegmentStep>& move) {
  for (const SegmentStep& s : move)
    if (s.segment >= 1 && s.segment <= kSegments) state_[s.segment - 1] = s.to;
  kept_ = true;
}

bool MovementModel::IsWin() const {
  return std::all_of(state_.begin(), state_.end(), [](int s) { return s == kSolved; });
}

void MovementModel::Write(Value& entry) const {
  // Read accepts this empty list and leaves the states alone.
  entry["cur_value"] = kept_ ? Value(state_) : Value::array();
}

bool MovementModel::Read(const Value& entry, std::string& why) {
  const auto it = entry.find("cur_value");
  if (it == entry.end() || (it->is_array() && it->empty())) return true;
  if (!saved::ListOf(*it, kSegments)) {
    why = "'cur_value' is not a list of eight states";
    return false;
  }
  // Filled apart from state_, so a bad eighth value cannot leave seven new states behind.
  std::array<int, kSegments> state{};
  for (int i = 0; i < kSegments; ++i) {
    const std::optional<int> v = saved::Int((*it)[i], 1, kStates);
    if (!v) {
      why = "'cur_value' holds a state that is not 1, 2 or 3";
      return false;
    }
    state[i] = *v;
  }
  state_ = state;
  kept_ = true;
  return true;
}

}  // namespace game::level2
