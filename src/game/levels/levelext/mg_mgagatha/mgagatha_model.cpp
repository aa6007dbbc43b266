/*
 * Holds five rows of position and angle and changes them by fixed steps, whole layouts or a saved
 * entry. The geometry tests are static and take positions from the caller, since items and targets
 * move with the scene and their places are not kept here. Groups, targets, items and lines count
 * from 1, while the arrays behind them count from 0. Reading checks the whole entry before it
 * touches the state.
 */
#include "game/levels/levelext/mg_mgagatha/mgagatha_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::levelext {

using platform::Value;

const GroupsModel::Layout GroupsModel::kDefault = {
    {{787, 487, 0}, {474, 346, 0}, {572, 159, 0}, {958, 282, 0}, {733, 331, 0}}};
// Angles are zero or negative because the turn step only subtracts: -1.3 is 65 steps of 0.02. An
// angle such as -7.1 lies past a full turn and looks the same as about -0.82.
const GroupsModel::Layout GroupsModel::kWin = {
    {{587, 375, -1.3}, {858, 366, 0}, {540, 175, -1.42}, {748, 118, -9.06}, {679, 567, -7.1}}};

namespace {

constexpr std::array<std::array<int, 2>, GroupsModel::kLines> kLineTable = {
    {{1, 3}, {1, 9}, {3, 4}, {3, 10}, {1, 2}, {2, 5}, {4, 6}, {6, 7}, {6, 8}}};

}  // namespace

std::string_view GroupsModel::SideName(GroupSide side) {
  switch (side) {
    case GroupSide::Up:
      return "up";
    case GroupSide::Down:
      return "down";
    case GroupSide::Left:
      return "left";
    case GroupSide::Right:
      return "right";
    case GroupSide::Turn:
      return "turn";
  }
  return "";
}

// Targets 2n-1 and 2n take items 2n-1 and 2n.
std::array<int, 2> GroupsModel::ItemsOf(int target) {
  // Integer division rounds to the pair's odd member: target 7 gives 8 / 2 * 2 - 1 = 7, and target
  // 8 gives 9 / 2 * 2 - 1 = 7, so both take items 7 and 8.
  const int first = (target + 1) / 2 * 2 - 1;
  return {first, first + 1};
}

std::array<int, 2> GroupsModel::TargetsOf(int line) {
  return kLineTable[std::clamp(line, 1, kLines) - 1];
}

// One item in reach is enough, and an item is not used up: it can light both targets of its pair.
// The limit is inclusive, so offsets of 18 and 24, a distance of exactly 30, still light.
GroupsModel::Lit GroupsModel::Connect(const Points& targets, const Points& items) {
  Lit lit{};
  for (int t = 1; t <= kItems; ++t)
    for (int i : ItemsOf(t)) {
      const platform::Vec2 a = targets[t - 1];
      const platform::Vec2 b = items[i - 1];
      if (std::hypot(a.x - b.x, a.y - b.y) <= kReach) lit[t - 1] = true;
    }
  return lit;
}

bool GroupsModel::LineLit(const Lit& lit, int line) {
  const auto [a, b] = TargetsOf(line);
  return lit[a - 1] && lit[b - 1];
}

bool GroupsModel::Step(const GroupMove& move) {
  if (move.group < 1 || move.group > kGroups) return false;
  GroupRow& row = state_[move.group - 1];
  switch (move.side) {
    case GroupSide::Up:
      row.y -= kStep;
      break;
    case GroupSide::Down:
      row.y += kStep;
      break;
    case GroupSide::Left:
      row.x -= kStep;
      break;
    case GroupSide::Right:
      row.x += kStep;
      break;
    case GroupSide::Turn:
      row.ang -= kTurnStep;
      break;
  }
  // A step past the edge stops on it: x 1144 plus 2 is clamped to 1145. The result is still true
  // there, so a held button keeps its chain running. The angle has no limit.
  row.x = std::clamp(row.x, kLeft, kRight);
  row.y = std::clamp(row.y, kTop, kBottom);
  return true;
}

void GroupsModel::Write(Value& entry) const {
  Value rows = Value::array();
  for (const GroupRow& row : state_) rows.push_back(Value::array({row.x, row.y, row.ang}));
  // The old state is replaced whole, while a value already in the entry is kept.
  entry["state"] = Value{{"group_params", std::move(rows)}};
  if (!entry.contains("value")) entry["value"] = Value::object();
}

bool GroupsModel::Read(const Value& entry, std::string& why) {
  const auto it = entry.find("state");
  if (it == entry.end()) {
    Reset();
    return true;
  }
  // The key is checked before it is indexed, because the const operator[] of the JSON library must
  // not be given a missing key.
  const Value* rows =
      it->is_object() && it->contains("group_params") ? &(*it)["group_params"] : nullptr;
  if (!rows || !rows->is_array() || rows->size() != kGroups) {
    why = "'group_params' is not five rows";
    return false;
  }
  // Rows gather in a local layout, so a bad fifth row leaves the current state as it was.
  Layout read{};
  for (int g = 0; g < kGroups; ++g) {
    const Value* r = saved::ListOf((*rows)[g], 3);
    const std::optional<double> x = r ? saved::Finite((*r)[0]) : std::nullopt;
    const std::optional<double> y = r ? saved::Finite((*r)[1]) : std::nullopt;
    const std::optional<double> ang = r ? saved::Finite((*r)[2]) : std::nullopt;
    if (!x || !y || !ang) {
      why = "a row of 'group_params' is not three finite numbers";
      return false;
    }
    // These are the limits Step clamps to.
    if (!saved::Real(*x, kLeft, kRight) || !saved::Real(*y, kTop, kBottom)) {
      why = "a group of 'group_params' stands outside the field";
      return false;
    }
    read[g] = {*x, *y, *ang};
  }
  state_ = read;
  NormaliseAngles(why);
  return true;
}

// The same turn, within one turn of zero, for an angle too far out to turn.
void GroupsModel::NormaliseAngles(std::string& why) {
  for (GroupRow& row : state_) {
    if (std::abs(row.ang) <= kMostAngle) continue;
    // The remainder lies between minus pi and pi and may change sign: -100001 becomes about 2.18,
    // the same direction on screen.
    row.ang = std::remainder(row.ang, 2.0 * std::numbers::pi);
    why = "an angle of 'group_params' was beyond the game's turns; taken within one turn";
  }
}

std::string GroupsModel::Describe() const {
  std::string out;
  for (const GroupRow& row : state_) out += fmt::format("{{{}, {}, {}}}", row.x, row.y, row.ang);
  return out;
}

}  // namespace game::levelext
