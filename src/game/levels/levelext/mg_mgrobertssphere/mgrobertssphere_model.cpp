/*
 * Holds the sphere game's tables and rules. A round runs StartStage, Launch, then Turn and Count
 * for each click until Cleared is true or Land ends the flight. Only the stage number is saved;
 * Read lays out the rest from the tables.
 */
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_model.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::levelext {

using platform::Value;

namespace {

// About a quarter turn between neighbours, always falling; the view's turn animation relies on
// that direction.
constexpr std::array<double, SphereModel::kTurns> kAngles = {0.0, -1.58, -3.15, -4.75};
constexpr std::array<std::array<int, 2>, SphereModel::kStages> kSphereSymbols = {
    {{2, 4}, {1, 3}, {1, 2}, {3, 5}, {4, 5}}};
// One row per stage, one entry per symbol. In stage 1 symbol 2 starts at position 4, so one turn
// brings it upright.
constexpr std::array<SphereModel::Positions, SphereModel::kStages> kStarts = {
    {{2, 4, 3, 2, 1}, {4, 2, 3, 3, 4}, {2, 3, 2, 4, 1}, {3, 1, 2, 1, 2}, {2, 2, 4, 2, 2}}};

// Out-of-range stages use the nearest row: 0 reads the first, 9 the last.
int StageIndex(int stage) { return std::clamp(stage, 1, SphereModel::kStages) - 1; }

}  // namespace

double SphereModel::Angle(int position) { return kAngles[std::clamp(position, 1, kTurns) - 1]; }

std::array<int, 2> SphereModel::SphereSymbols(int stage) {
  return kSphereSymbols[StageIndex(stage)];
}

const SphereModel::Positions& SphereModel::StartPositions(int stage) {
  return kStarts[StageIndex(stage)];
}

bool SphereModel::OnSphere(int symbol) const {
  return std::find(remaining_.begin(), remaining_.end(), symbol) != remaining_.end();
}

void SphereModel::StartStage() {
  positions_ = StartPositions(stage_);
  Land();
}

void SphereModel::Launch() {
  in_flight_ = true;
  const auto symbols = SphereSymbols(stage_);
  remaining_.assign(symbols.begin(), symbols.end());
}

bool SphereModel::Turn(int symbol) {
  if (!in_flight_ || symbol < 1 || symbol > kSymbols) return false;
  positions_[symbol - 1] = Next(positions_[symbol - 1]);
  return true;
}

// Removing the symbol makes it count once; a second call for it returns false.
bool SphereModel::Count(int symbol) {
  if (!in_flight_ || !OnSphere(symbol) || Position(symbol) != kUpright) return false;
  remaining_.erase(std::find(remaining_.begin(), remaining_.end(), symbol));
  return true;
}

bool SphereModel::NextStage() {
  if (stage_ >= kStages) return false;
  ++stage_;
  StartStage();
  return true;
}

void SphereModel::Reset() {
  stage_ = 1;
  StartStage();
}

void SphereModel::Write(Value& entry) const {
  if (stage_ > 1)
    entry["stage"] = stage_;
  else
    entry.erase("stage");
}

bool SphereModel::Read(const Value& entry, std::string& why) {
  const auto it = entry.find("stage");
  int stage = 1;
  if (it != entry.end()) {
    const std::optional<int> v = saved::Int(*it, 1, kStages);
    if (!v) {
      why = "'stage' is not a whole number 1 to 5";
      return false;
    }
    stage = *v;
  }
  // Assigned only after the check, so a refused entry leaves the model as it was.
  stage_ = stage;
  StartStage();
  return true;
}

}  // namespace game::levelext
