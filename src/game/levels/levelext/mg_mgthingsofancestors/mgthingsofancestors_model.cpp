/*
 * Keeps the five ring positions, steps one at a time round a circle of eight, and carries them to
 * and from the saved entry.
 */
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_model.h"

#include <numbers>

#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::levelext {

using platform::Value;

double RingsModel::Angle(int position) { return position * 2.0 * std::numbers::pi / kPositions; }

bool RingsModel::Turn(int ring) {
  if (ring < 1 || ring > kRings) return false;
  // From 7 the step gives (7 + 1) % 8 = 0, so eight turns bring a ring back to where it was.
  state_[ring - 1] = (state_[ring - 1] + 1) % kPositions;
  return true;
}

void RingsModel::Write(Value& entry) const {
  entry["state"] = Value(state_);
  if (!entry.contains("value")) entry["value"] = Value::object();
}

bool RingsModel::Read(const Value& entry, std::string& why) {
  const auto it = entry.find("state");
  if (it == entry.end()) {
    Reset();
    return true;
  }
  if (!saved::ListOf(*it, kRings)) {
    why = "'state' is not a list of five positions";
    return false;
  }
  // Filled apart from state_, so that a bad entry late in the list leaves the present positions
  // untouched.
  Positions read{};
  for (int i = 0; i < kRings; ++i) {
    const std::optional<int> v = saved::Int((*it)[i], 0, kPositions - 1);
    if (!v) {
      why = "'state' holds a position that is not a whole number 0 to 7";
      return false;
    }
    read[i] = *v;
  }
  state_ = read;
  return true;
}

}  // namespace game::levelext
