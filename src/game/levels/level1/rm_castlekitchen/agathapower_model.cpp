/*
 * Keeps the lit signs as texts in click order beside a separate count, and tests them against the
 * winning set of the round. Lighting, unlighting and clearing change the list and the count
 * together, so the count stays equal to the list's size.
 */
#include "game/levels/level1/rm_castlekitchen/agathapower_model.h"

#include <algorithm>

namespace game::level1 {

namespace {

std::string SignText(int sign) { return std::to_string(sign); }

}  // namespace

void AgathaPowerModel::Reset() {
  cur_round = 1;
  ClearChoices();
}

void AgathaPowerModel::ClearChoices() {
  clk_count = 0;
  cur_choices.clear();
}

bool AgathaPowerModel::IsLit(int sign) const {
  return std::find(cur_choices.begin(), cur_choices.end(), SignText(sign)) != cur_choices.end();
}

void AgathaPowerModel::Light(int sign) {
  ++clk_count;
  cur_choices.push_back(SignText(sign));
}

void AgathaPowerModel::Unlight(int sign) {
  const auto it = std::find(cur_choices.begin(), cur_choices.end(), SignText(sign));
  if (it == cur_choices.end()) return;
  cur_choices.erase(it);
  --clk_count;
}

// Order does not matter: in round 2, signs 4 then 1 pass, while 1 then 3 fail on the 3. The range
// check keeps the index inside win_choices, and how many signs are lit is not looked at here.
bool AgathaPowerModel::RightPair() const {
  if (cur_round < 1 || cur_round > kMaxRound) return false;
  const std::set<std::string>& right = win_choices[static_cast<std::size_t>(cur_round - 1)];
  return std::all_of(cur_choices.begin(), cur_choices.end(),
                     [&](const std::string& c) { return right.count(c) != 0; });
}

}  // namespace game::level1
