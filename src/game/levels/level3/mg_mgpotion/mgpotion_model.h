#pragma once
// The potion's state and rules, without the scene: the split branch, the
// ingredient pan and its portions, the weights on their pan, the cauldron's
// amounts against their targets, the balance, the win and the loss, and
// their form in the saved entry. Every amount is a multiple of 0.5 and
// compares exactly.
#include <array>
#include <optional>
#include <string>

#include "platform/geometry.h"
#include "platform/value.h"

namespace game::level3 {

struct PotionState {
  bool branch = false;
  // The ingredient on the pan, 2 to 6.
  std::optional<int> scales_item = std::nullopt;
  int scales_count = 0;
  std::array<bool, 4> weights = {};
  std::array<double, 6> cauldron = {};
};

class PotionModel {
 public:
  static constexpr int kItems = 6;
  static constexpr int kWeights = 4;
  // The amount one click adds, per ingredient.
  static constexpr std::array<double, kItems> kItemWeight = {1, 2, 1.5, 2, 0.5, 2};
  static constexpr std::array<double, kWeights> kWeightWeight = {1, 2, 2, 5};
  static constexpr std::array<double, kItems> kTarget = {3, 4, 3, 8, 1, 6};
  // A weight dropped nearer than this to the pan's centre stands on it.
  static constexpr double kDropRadius = 80;

  static bool OnPan(platform::Vec2 weight, platform::Vec2 pan);

  const PotionState& State() const { return state_; }

  // A click on ingredient i; false when it counted for nothing (5 and 6
  // before the branch is split, another ingredient on the pan).
  bool Click(int item);
  void SplitBranch() { state_.branch = true; }
  // The pan into the cauldron; the ingredient poured, or none.
  std::optional<int> Pour();
  // The pan emptied; the weights stay.
  void Clear();
  // Weight k dropped at `at`, the pan's centre at `pan`.
  void Drop(int weight, platform::Vec2 at, platform::Vec2 pan);
  // The start again; a split branch stays split.
  void Reset();
  // The winning amounts; the scale and the weights stay.
  void Skip() { state_.cauldron = kTarget; }

  double WeightSide() const;
  double IngredientSide() const;
  // +1 the weight side heavier, -1 the ingredient side, 0 equal.
  int Tilt() const;
  bool Balanced() const;
  bool AtTarget(int item) const { return state_.cauldron[item - 1] == kTarget[item - 1]; }
  bool IsWin() const;
  bool IsLost() const;

  // `state`: the fields of PotionState, `scales_item` absent for an empty pan.
  void Write(platform::Value& entry) const;
  // An absent `state` gives the start; a present one must pass every check.
  // False, with the reason, when it fails (then nothing was taken over).
  bool Read(const platform::Value& entry, std::string& why);

 private:
  PotionState state_;
};

}  // namespace game::level3
