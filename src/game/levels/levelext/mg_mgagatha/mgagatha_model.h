#pragma once
// The point groups' state and rules, without the scene: each group's
// position and angle, one step of a held button with the field's clamps,
// the targets each pair of items lights, the lines between lit targets, the
// start and win layouts and their form in the saved entry.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/value.h"

namespace game::levelext {

enum class GroupSide { Up, Down, Left, Right, Turn };

struct GroupRow {
  double x = 0.0;
  double y = 0.0;
  double ang = 0.0;
  bool operator==(const GroupRow&) const = default;
};

// The button held: its group and side.
struct GroupMove {
  int group = 0;
  GroupSide side = GroupSide::Up;
};

class GroupsModel {
 public:
  static constexpr int kGroups = 5;
  static constexpr int kItems = 10;
  static constexpr int kLines = 9;
  static constexpr double kReach = 30.0;
  static constexpr double kStep = 2.0;
  static constexpr double kTurnStep = 0.02;
  static constexpr double kLeft = 221.0;
  static constexpr double kTop = 50.0;
  static constexpr double kRight = 1145.0;
  static constexpr double kBottom = 600.0;
  // Turns only ever go one way, so a long play drives an angle far below
  // zero; beyond this many radians a saved angle is taken within one turn,
  // where the turn step still moves it.
  static constexpr double kMostAngle = 1e5;
  using Layout = std::array<GroupRow, kGroups>;
  using Points = std::array<platform::Vec2, kItems>;
  using Lit = std::array<bool, kItems>;
  static const Layout kDefault;
  static const Layout kWin;
  static constexpr std::array<GroupSide, 5> kSides = {
      GroupSide::Up, GroupSide::Down, GroupSide::Left, GroupSide::Right, GroupSide::Turn};

  static std::string_view SideName(GroupSide side);
  // The two items that may light target t (1 to 10).
  static std::array<int, 2> ItemsOf(int target);
  // The two targets line k (1 to 9) joins.
  static std::array<int, 2> TargetsOf(int line);
  // Which targets the items light, all positions in one frame.
  static Lit Connect(const Points& targets, const Points& items);
  static bool LineLit(const Lit& lit, int line);

  const GroupRow& Row(int group) const { return state_[group - 1]; }
  const Layout& State() const { return state_; }
  // One step of the held button, clamped to the field; false for a group
  // that is none.
  bool Step(const GroupMove& move);
  void Reset() { state_ = kDefault; }
  void Skip() { state_ = kWin; }

  // `state`: `group_params`, five rows {pos_x, pos_y, ang}; `value` is left
  // empty.
  void Write(platform::Value& entry) const;
  // An absent `state` is the default layout; otherwise five rows of three
  // finite numbers, each position inside the field. False, with the
  // reason, when it fails (then nothing was taken over); an angle beyond
  // kMostAngle is taken within one turn, with the reason in `why`.
  bool Read(const platform::Value& entry, std::string& why);
  // The rows as the trace line shows them.
  std::string Describe() const;

 private:
  void NormaliseAngles(std::string& why);

  Layout state_ = kDefault;
};

}  // namespace game::levelext
