// The point groups' rules without the scene: the connection test at the
// limit distance and past it, either item of a pair and none of another,
// the lines, the steps with the field's clamps, turns far below minus two
// pi kept, and the saved rows' checks.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/levelext/mg_mgagatha/mgagatha_model.h"

namespace game::levelext {
namespace {

using platform::Value;
using Model = GroupsModel;

// Every target at (100 t, 100) and every item far away.
Model::Points Targets() {
  Model::Points t{};
  for (int i = 0; i < 10; ++i) t[i] = {100.0 * (i + 1), 100.0};
  return t;
}
Model::Points FarItems() {
  Model::Points p{};
  for (auto& v : p) v = {-1000.0, -1000.0};
  return p;
}

TEST(GroupsModelTest, ATargetLightsForAnItemOfItsPairWithinReach) {
  struct Case {
    int item;
    platform::Vec2 at;
    Model::Lit lit;
  };
  // Target 3 is at (300, 100); target 4 at (400, 100).
  const Case cases[] = {
      {3, {300.0, 130.0}, {false, false, true}},
      {3, {300.0, 130.01}, {}},
      {4, {318.0, 124.0}, {false, false, true}},
      {5, {300.0, 100.0}, {}},
      {1, {300.0, 100.0}, {}},
      // One item half way lights neither; at a target, that target alone.
      {4, {350.0, 100.0}, {}},
      {3, {400.0, 100.0}, {false, false, false, true}},
  };
  for (const Case& c : cases) {
    Model::Points items = FarItems();
    items[c.item - 1] = c.at;
    EXPECT_EQ(Model::Connect(Targets(), items), c.lit) << c.item << " at " << c.at.y;
  }
  Model::Lit lit{};
  lit[0] = lit[2] = true;
  EXPECT_TRUE(Model::LineLit(lit, 1));
  EXPECT_FALSE(Model::LineLit(lit, 2));
}

TEST(GroupsModelTest, StepsMoveTurnAndStopAtTheFieldBounds) {
  const struct {
    GroupSide side;
    GroupRow start;
    GroupRow after;
  } cases[] = {
      {GroupSide::Up, {500, 300, 0}, {500, 298, 0}},
      {GroupSide::Down, {500, 300, 0}, {500, 302, 0}},
      {GroupSide::Left, {500, 300, 0}, {498, 300, 0}},
      {GroupSide::Right, {500, 300, 0}, {502, 300, 0}},
      {GroupSide::Turn, {500, 300, 1.0}, {500, 300, 0.98}},
      {GroupSide::Left, {221, 300, 0}, {221, 300, 0}},
      {GroupSide::Left, {222, 300, 0}, {221, 300, 0}},
      {GroupSide::Right, {1145, 300, 0}, {1145, 300, 0}},
      {GroupSide::Up, {500, 50, 0}, {500, 50, 0}},
      {GroupSide::Down, {500, 600, 0}, {500, 600, 0}},
  };
  for (const auto& c : cases) {
    Model m;
    Value entry = Value::object();
    m.Write(entry);
    entry["state"]["group_params"][1] = Value::array({c.start.x, c.start.y, c.start.ang});
    std::string why;
    ASSERT_TRUE(m.Read(entry, why)) << why;
    ASSERT_TRUE(m.Step({2, c.side}));
    EXPECT_DOUBLE_EQ(m.Row(2).x, c.after.x);
    EXPECT_DOUBLE_EQ(m.Row(2).y, c.after.y);
    EXPECT_NEAR(m.Row(2).ang, c.after.ang, 1e-12);
    EXPECT_EQ(m.Row(1), Model::kDefault[0]);
  }
  Model m;
  EXPECT_FALSE(m.Step({6, GroupSide::Up}));
}

TEST(GroupsModelTest, TurnsFarBelowMinusTwoPiAreSavedAndReadAsTheyAre) {
  Model m;
  for (int k = 0; k < 1000; ++k) m.Step({4, GroupSide::Turn});
  EXPECT_NEAR(m.Row(4).ang, -20.0, 1e-9);
  Value entry = Value::object();
  m.Write(entry);
  EXPECT_EQ(entry["value"], Value::object());
  Model back;
  std::string why;
  ASSERT_TRUE(back.Read(entry, why));
  EXPECT_EQ(back.Row(4), m.Row(4));
  back.Skip();
  EXPECT_EQ(back.State(), Model::kWin);
  back.Reset();
  EXPECT_EQ(back.State(), Model::kDefault);
}

// From 1e16 on a turn step moves an angle by nothing: a saved angle that far
// out is taken as the same turn within one turn of zero, with the reason.
TEST(GroupsModelTest, AnAngleFarBeyondTheTurnsIsTakenWithinOneTurn) {
  for (const Value& far :
       {Value(1e300), Value(-1e300), Value(18446744073709551615ULL), Value(-1e16)}) {
    SCOPED_TRACE(far.dump());
    Value entry = Value::object();
    Model().Write(entry);
    entry["state"]["group_params"][0] = Value::array({787, 487, far});
    Model m;
    std::string why;
    ASSERT_TRUE(m.Read(entry, why));
    EXPECT_FALSE(why.empty());
    const double taken = m.Row(1).ang;
    EXPECT_LE(std::abs(taken), std::numbers::pi);
    m.Step({1, GroupSide::Turn});
    EXPECT_NEAR(m.Row(1).ang, taken - Model::kTurnStep, 1e-9) << "a turn moves it again";
  }
}

TEST(GroupsModelTest, SavedRowsAreCheckedBeforeTheyPlaceAGroup) {
  Value good = Value::object();
  Model().Write(good);
  auto with_row = [&](const Value& row) {
    Value v = good;
    v["state"]["group_params"][2] = row;
    return v;
  };
  Value four = good;
  four["state"]["group_params"].erase(4);
  const Value bad[] = {
      Value{{"state", 1}},
      Value{{"state", Value::object()}},
      four,
      with_row(Value::array({500, 300})),
      with_row(Value::array({500, 300, "0"})),
      with_row(Value::array({220, 300, 0})),
      with_row(Value::array({1146, 300, 0})),
      with_row(Value::array({500, 49, 0})),
      with_row(Value::array({500, 601, 0})),
  };
  for (const Value& b : bad) {
    Model m;
    m.Step({1, GroupSide::Up});
    std::string why;
    EXPECT_FALSE(m.Read(b, why)) << b.dump();
    EXPECT_FALSE(why.empty());
    EXPECT_DOUBLE_EQ(m.Row(1).y, 485.0);
  }
}

}  // namespace
}  // namespace game::levelext
