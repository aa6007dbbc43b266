#include "game/levels/level1/rm_castlekitchen/agathapower_state.h"

#include <algorithm>
#include <cmath>

namespace game::level1 {

using platform::Value;

namespace {

bool WholeIn(const Value& v, int low, int high) {
  if (!v.is_number()) return false;
  const double n = v.get<double>();
  return n >= low && n <= high && std::floor(n) == n;
}

// Distinct sign texts "1" to "4".
bool ValidChoices(const Value& v, std::vector<std::string>& out) {
  if (!v.is_array()) return false;
  for (const Value& entry : v) {
    if (!entry.is_string()) return false;
    const std::string text = entry.get<std::string>();
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + AgathaPowerModel::kSigns) return false;
    if (std::find(out.begin(), out.end(), text) != out.end()) return false;
    out.push_back(text);
  }
  return true;
}

}  // namespace

Value AgathaPowerState::Save() const {
  return {{"cur_round", model_.cur_round},
          {"clk_count", model_.clk_count},
          {"cur_choices", model_.cur_choices}};
}

bool AgathaPowerState::Load(const Value& saved) {
  if (!saved.is_object()) return false;
  const Value round = saved.value("cur_round", Value());
  const Value count = saved.value("clk_count", Value());
  std::vector<std::string> choices;
  if (!WholeIn(round, 0, AgathaPowerModel::kMaxRound + 1) ||
      !WholeIn(count, 0, AgathaPowerModel::kMaxChoices) ||
      !ValidChoices(saved.value("cur_choices", Value()), choices) ||
      static_cast<double>(choices.size()) != count.get<double>())
    return false;
  model_.cur_round = static_cast<int>(round.get<double>());
  model_.clk_count = static_cast<int>(count.get<double>());
  model_.cur_choices = std::move(choices);
  return true;
}

}  // namespace game::level1
