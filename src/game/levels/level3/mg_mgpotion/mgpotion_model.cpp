/*
 * Keeps the potion's state: the branch, the pan with one kind of ingredient, the weights on the
 * scale and the six amounts in the cauldron. Clicks fill the pan, a pour moves its content into
 * the cauldron, and the amounts there alone decide win and loss. The scale only informs the
 * player; no rule here requires it to balance before a pour. Loading accepts just those states
 * that play could have saved.
 */
#include "game/levels/level3/mg_mgpotion/mgpotion_model.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level3 {

using platform::Value;

namespace {

// 1.5 passes because 3.0 is whole, 1.3 fails because 2.6 is not. Halves are exact in binary, which
// lets amounts be compared with ==.
bool HalfStep(double v) { return std::floor(v * 2) == v * 2; }

bool Fail(std::string& why, const char* reason) {
  why = reason;
  return false;
}

bool ReadBranch(const Value& s, PotionState& out, std::string& why) {
  const auto it = s.find("branch");
  if (it == s.end() || !it->is_boolean()) return Fail(why, "'branch' is not a boolean");
  out.branch = it->get<bool>();
  return true;
}

bool ReadPan(const Value& s, PotionState& out, std::string& why) {
  if (const auto it = s.find("scales_item"); it != s.end()) {
    // Ingredient 1 goes straight into the cauldron, so it is not a valid content of the pan.
    out.scales_item = saved::Int(*it, 2, 6);
    if (!out.scales_item) return Fail(why, "'scales_item' is not an ingredient of 2 to 6");
  }
  const Value* count = saved::Field(s, "scales_count");
  const std::optional<int> n = count ? saved::Int(*count, 0, 1000000) : std::nullopt;
  if (!n) return Fail(why, "'scales_count' is not a whole number");
  out.scales_count = *n;
  // A count needs an ingredient and an ingredient a count: 3 without an item is refused, and so is
  // an item with 0.
  if ((out.scales_count == 0) != !out.scales_item)
    return Fail(why, "'scales_count' and 'scales_item' disagree");
  return true;
}

bool ReadWeights(const Value& s, PotionState& out, std::string& why) {
  const auto it = s.find("weights");
  if (it == s.end() || !saved::ListOf(*it, PotionModel::kWeights))
    return Fail(why, "'weights' is not four booleans");
  for (int k = 0; k < PotionModel::kWeights; ++k) {
    const std::optional<bool> weight = saved::Bool((*it)[k]);
    if (!weight) return Fail(why, "'weights' is not four booleans");
    out.weights[k] = *weight;
  }
  return true;
}

bool ReadCauldron(const Value& s, PotionState& out, std::string& why) {
  const auto it = s.find("cauldron");
  if (it == s.end() || !saved::ListOf(*it, PotionModel::kItems))
    return Fail(why, "'cauldron' is not six amounts");
  for (int i = 0; i < PotionModel::kItems; ++i) {
    // An amount above its target would be a lost potion, and the controller does not save those.
    const std::optional<double> v = saved::Real((*it)[i], 0.0, PotionModel::kTarget[i]);
    if (!v || !HalfStep(*v))
      return Fail(why, "'cauldron' holds an amount off its steps or above its target");
    out.cauldron[i] = *v;
  }
  return true;
}

}  // namespace

bool PotionModel::OnPan(platform::Vec2 weight, platform::Vec2 pan) {
  // The distance is taken between the two points, and one of exactly kDropRadius is already off
  // the pan.
  return std::hypot(weight.x - pan.x, weight.y - pan.y) < kDropRadius;
}

bool PotionModel::Click(int item) {
  if (item < 1 || item > kItems) return false;
  if (item == 1) {
    state_.cauldron[0] += kItemWeight[0];
    return true;
  }
  // The pan holds one kind at a time, and ingredients 5 and 6 come only from the split branch.
  // Both refusals come before any change, so false means the state is untouched.
  if (item >= 5 && !state_.branch) return false;
  if (state_.scales_item && *state_.scales_item != item) return false;
  state_.scales_item = item;
  ++state_.scales_count;
  return true;
}

std::optional<int> PotionModel::Pour() {
  const std::optional<int> item = state_.scales_item;
  if (!item) return std::nullopt;
  // Three clicks on ingredient 2 add 3 * kItemWeight[1] to cauldron[1]. Clear may follow because
  // `item` is a copy, not a reference into the state.
  state_.cauldron[*item - 1] += state_.scales_count * kItemWeight[*item - 1];
  Clear();
  return item;
}

void PotionModel::Clear() {
  state_.scales_item.reset();
  state_.scales_count = 0;
}

void PotionModel::Drop(int weight, platform::Vec2 at, platform::Vec2 pan) {
  if (weight < 1 || weight > kWeights) return;
  // The same line puts a weight on and takes it off: a drop outside the pan clears its flag.
  state_.weights[weight - 1] = OnPan(at, pan);
}

void PotionModel::Reset() {
  // The split branch outlasts a reset; the pan, the weights and the cauldron go back to their
  // start.
  const bool branch = state_.branch;
  state_ = PotionState{};
  state_.branch = branch;
}

double PotionModel::WeightSide() const {
  double sum = 0;
  for (int k = 0; k < kWeights; ++k)
    if (state_.weights[k]) sum += kWeightWeight[k];
  return sum;
}

double PotionModel::IngredientSide() const {
  if (!state_.scales_item) return 0;
  return kItemWeight[*state_.scales_item - 1] * state_.scales_count;
}

int PotionModel::Tilt() const {
  const double w = WeightSide();
  const double i = IngredientSide();
  // 1 means the weights are heavier, -1 the ingredients, 0 that both sides are equal, as they also
  // are on an empty scale.
  return w > i ? 1 : (w < i ? -1 : 0);
}

bool PotionModel::Balanced() const {
  // The two tests against 0 keep an empty scale, where 0 equals 0, from counting as balanced.
  return Tilt() == 0 && WeightSide() != 0 && IngredientSide() != 0;
}

bool PotionModel::IsWin() const { return state_.cauldron == kTarget; }

bool PotionModel::IsLost() const {
  for (int i = 0; i < kItems; ++i)
    if (state_.cauldron[i] > kTarget[i]) return true;
  return false;
}

void PotionModel::Write(Value& entry) const {
  Value s = Value::object();
  s["branch"] = state_.branch;
  // An empty pan is written by leaving the key out, which is how ReadPan recognises it.
  if (state_.scales_item) s["scales_item"] = *state_.scales_item;
  s["scales_count"] = state_.scales_count;
  s["weights"] = Value(state_.weights);
  s["cauldron"] = Value(state_.cauldron);
  entry["state"] = std::move(s);
}

bool PotionModel::Read(const Value& entry, std::string& why) {
  const auto it = entry.find("state");
  if (it == entry.end()) {
    state_ = PotionState{};
    return true;
  }
  if (!it->is_object()) return Fail(why, "'state' is not a record");
  PotionState read;
  if (!ReadBranch(*it, read, why) || !ReadPan(*it, read, why) || !ReadWeights(*it, read, why) ||
      !ReadCauldron(*it, read, why))
    return false;
  // Indices 4 and 5 are ingredients 5 and 6. Having either on the pan or in the cauldron proves
  // that the branch was split, so a saved `branch` of false contradicts it.
  const bool late = (read.scales_item && *read.scales_item >= 5) || read.cauldron[4] != 0 ||
                    read.cauldron[5] != 0;
  if (late && !read.branch) return Fail(why, "ingredients 5 and 6 are used before the branch");
  state_ = read;
  return true;
}

}  // namespace game::level3
