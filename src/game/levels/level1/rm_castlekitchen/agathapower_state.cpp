/*
 * Turns the puzzle's model into a JSON object and back. Loading reads into locals and writes the
 * model only after the round, the count and the list have all passed, so a rejected save leaves
 * the model as it was.
 */
#include "game/levels/level1/rm_castlekitchen/agathapower_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/shared/profile/saved_state.h"

namespace game::level1 {

using platform::Value;

namespace {

// Distinct sign texts "1" to "4".
bool ValidChoices(const Value& v, std::vector<std::string>& out) {
  const Value* list = saved::List(v, AgathaPowerModel::kSigns);
  if (!list) return false;
  for (const Value& entry : *list) {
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
  // The range is 0 to 4, wider than the playable rounds 1 to 3: 0 is the model's value before
  // Reset.
  const std::optional<int> round =
      saved::Whole(saved.value("cur_round", Value()), 0, AgathaPowerModel::kMaxRound + 1);
  const std::optional<int> count =
      saved::Whole(saved.value("clk_count", Value()), 0, AgathaPowerModel::kMaxChoices);
  std::vector<std::string> choices;
  // The count has to match the list: a count of 2 with one sign is rejected. As the count stops at
  // 2, a list of three or four signs fails here too.
  if (!round || !count || !ValidChoices(saved.value("cur_choices", Value()), choices) ||
      static_cast<int>(choices.size()) != *count)
    return false;
  model_.cur_round = *round;
  model_.clk_count = *count;
  model_.cur_choices = std::move(choices);
  return true;
}

}  // namespace game::level1
