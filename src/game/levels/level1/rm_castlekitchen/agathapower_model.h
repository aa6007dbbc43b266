#pragma once
// Agatha's power as rules: the round in play, the signs lit in it in click
// order, and the right pair of each of the three rounds.
#include <set>
#include <string>
#include <vector>

namespace game::level1 {

class AgathaPowerModel {
 public:
  static constexpr int kMaxRound = 3;
  static constexpr int kMaxChoices = 2;
  static constexpr int kSigns = 4;

  // Round 1 set up, nothing lit.
  void Reset();
  // The sign's text ("1" to "4") when it is lit, its place in the list.
  bool IsLit(int sign) const;
  void Light(int sign);
  void Unlight(int sign);
  // Whether the lit pair is the current round's.
  bool RightPair() const;
  void ClearChoices();

  int cur_round = 0;
  int clk_count = 0;
  std::vector<std::string> cur_choices{};
  const std::vector<std::set<std::string>> win_choices = {{"1", "3"}, {"1", "4"}, {"2", "3"}};
};

}  // namespace game::level1
