// The relief's rules and saved form, without a scene.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/level2/mg_mgmovement/mgmovement_model.h"

namespace game::level2 {
namespace {

using platform::Value;
using Model = MovementModel;

// Segments count from 1 and the array from 0, so segment 1 lands in out[0].
std::array<int, 8> StatesOf(const Model& m) {
  std::array<int, 8> out{};
  for (int i = 1; i <= 8; ++i) out[i - 1] = m.State(i);
  return out;
}

void Press(Model& m, std::string_view arrow, int times = 1) {
  // The plan is made anew for each press, because its steps carry the states they lead from and
  // to; a plan kept from before would start from an old state.
  for (int k = 0; k < times; ++k) m.Apply(m.Plan(arrow));
}

TEST(MovementModelTest, EachArrowStepsItsSegmentsOneWayFromTheStart) {
  struct Case {
    const char* arrow;
    std::array<int, 8> after;
  };
  // From state 1 an L arrow leads down and around to 3, an R arrow up to 2. The digit is the
  // arrow's own segment, and most arrows move a second one: 1L and 4L both take 5, 1R and 4R both
  // take 8. 2L and 3R move only their own.
  const Case cases[] = {
      {"1L", {3, 1, 1, 1, 3, 1, 1, 1}}, {"2L", {1, 3, 1, 1, 1, 1, 1, 1}},
      {"3L", {1, 1, 3, 1, 1, 1, 3, 1}}, {"4L", {1, 1, 1, 3, 3, 1, 1, 1}},
      {"1R", {2, 1, 1, 1, 1, 1, 1, 2}}, {"2R", {1, 2, 1, 1, 1, 2, 1, 1}},
      {"3R", {1, 1, 2, 1, 1, 1, 1, 1}}, {"4R", {1, 1, 1, 2, 1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    Model m;
    const std::vector<SegmentStep> plan = m.Plan(c.arrow);
    ASSERT_FALSE(plan.empty()) << c.arrow;
    EXPECT_EQ(plan.front().segment, c.arrow[0] - '0') << "the own segment comes first";
    Press(m, c.arrow);
    EXPECT_EQ(StatesOf(m), c.after) << c.arrow;
  }
  Model m;
  // Segment 5 exists but has no arrow of its own; it moves only with 1L and 4L.
  EXPECT_TRUE(m.Plan("5L").empty());
  EXPECT_TRUE(m.Plan("").empty());
}

TEST(MovementModelTest, StatesWrapAtBothEnds) {
  EXPECT_EQ(Model::Wrap(4), 1);
  EXPECT_EQ(Model::Wrap(0), 3);
  EXPECT_EQ(Model::Wrap(2), 2);
  Model m;
  Press(m, "3R");
  EXPECT_EQ(m.State(3), 2);
  Press(m, "3R");
  EXPECT_EQ(m.State(3), 3);
  Press(m, "3R");
  // 3R moves a single segment, so three presses, 1 to 2 to 3 to 1, bring back the whole starting
  // board.
  EXPECT_EQ(StatesOf(m), (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1}));
  Press(m, "2L", 2);
  EXPECT_EQ(m.State(2), 2);
  // Two arrows share segment 5.
  Model shared;
  Press(shared, "4L");
  Press(shared, "1L");
  // 4L takes segment 5 from 1 to 3, and 1L goes on from there to 2: the state belongs to the
  // segment, not to the arrow.
  EXPECT_EQ(shared.State(5), 2);
}

TEST(MovementModelTest, TheSolvingPressesWinInAnyOrderAndOnlyAtTheLast) {
  // The same six presses in three orders. Each press shifts its segments by a fixed step around
  // three states, so the order cannot change the end, which is 3 for all eight segments: 2R twice,
  // for instance, takes 2 and 6 from 1 to 3.
  const std::vector<std::vector<std::string>> orders = {
      {"1L", "2R", "2R", "3L", "4R", "4R"},
      {"4R", "3L", "4R", "2R", "1L", "2R"},
      {"2R", "4R", "1L", "2R", "4R", "3L"},
  };
  for (const auto& order : orders) {
    Model m;
    for (std::size_t k = 0; k < order.size(); ++k) {
      EXPECT_FALSE(m.IsWin()) << k;
      Press(m, order[k]);
    }
    EXPECT_TRUE(m.IsWin()) << order.front();
  }
  Model m;
  Press(m, "3R", 2);
  EXPECT_FALSE(m.IsWin());
}

TEST(MovementModelTest, EverySegmentHasTheStepsItsArrowsAllow) {
  int both_ways = 0;
  std::array<int, 9> per_segment{};
  for (const SegmentStep& s : Model::AllSteps()) {
    ++per_segment[s.segment];
    EXPECT_NE(s.from, s.to);
  }
  for (int i = 1; i <= 8; ++i) both_ways += per_segment[i] == 6;
  // Segments 1 to 4 step both ways, with 3 states times 2 directions = 6 steps each; 5 to 8 step
  // one way, with 3 each. That makes 24 + 12 = 36, so a step shared by two arrows is listed once.
  EXPECT_EQ(both_ways, 4);
  EXPECT_EQ(Model::AllSteps().size(), 36u);
}

TEST(MovementModelTest, SavedStatesAreEmptyUntilKeptThenEightStates) {
  Model m;
  Value entry = Value::object();
  m.Write(entry);
  EXPECT_EQ(entry["cur_value"], Value::array());
  Press(m, "1R");
  m.Write(entry);
  EXPECT_EQ(entry["cur_value"], (Value{2, 1, 1, 1, 1, 1, 1, 2}));
  Model reset;
  // A reset board has the same states as an untouched one but is saved as eight 1s and not as an
  // empty list.
  reset.Reset();
  reset.Write(entry);
  EXPECT_EQ(entry["cur_value"], (Value{1, 1, 1, 1, 1, 1, 1, 1}));

  Model back;
  std::string why;
  ASSERT_TRUE(back.Read(Value{{"cur_value", {3, 2, 1, 3, 2, 1, 3, 2}}}, why));
  EXPECT_EQ(StatesOf(back), (std::array<int, 8>{3, 2, 1, 3, 2, 1, 3, 2}));
  // An empty or absent list leaves the states alone.
  ASSERT_TRUE(back.Read(Value{{"cur_value", Value::array()}}, why));
  ASSERT_TRUE(back.Read(Value::object(), why));
  // Still 3 from the read before, where a fall back to the start would give 1.
  EXPECT_EQ(back.State(1), 3);
}

TEST(MovementModelTest, DamagedSavedStatesAreRefusedWhole) {
  // Several rows begin with a good 2 and spoil only the last value, so a reader that stored values
  // as it went would leave the 2 behind. The fraction, the boolean and the huge number are there
  // because a plain conversion to int could turn them into a number without complaint.
  const Value bad[] = {
      Value{{"cur_value", {1, 2, 3}}},
      Value{{"cur_value", {1, 1, 1, 1, 1, 1, 1, 1, 1}}},
      Value{{"cur_value", {1, 1, 1, 1, 1, 1, 1, 0}}},
      Value{{"cur_value", {1, 1, 1, 1, 1, 1, 1, 4}}},
      Value{{"cur_value", {1, 1, 1, 1, 1, 1, 1, -1}}},
      Value{{"cur_value", {2, 1, 1, 1, 1, 1, 1, 1.5}}},
      Value{{"cur_value", {2, 1, 1, 1, 1, 1, 1, "3"}}},
      Value{{"cur_value", {2, 1, 1, 1, 1, 1, 1, true}}},
      Value{{"cur_value", {2, 1, 1, 1, 1, 1, 1, nullptr}}},
      Value{{"cur_value", {2, 1, 1, 1, 1, 1, 1, 18446744073709551615ull}}},
      Value{{"cur_value", "11111111"}},
      Value{{"cur_value", 3}},
      Value{{"cur_value", Value::object()}},
  };
  for (const Value& entry : bad) {
    Model m;
    std::string why;
    EXPECT_FALSE(m.Read(entry, why)) << entry.dump();
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(StatesOf(m), (std::array<int, 8>{1, 1, 1, 1, 1, 1, 1, 1})) << entry.dump();
  }
}

}  // namespace
}  // namespace game::level2
