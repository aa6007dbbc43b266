// The fight's rules without the scene: the ring cycle, the strikes at each
// level, the level changes, the final button, a reset at each level and the
// saved state's checks.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/level3/mg_mgfight3/mgfight3_model.h"

namespace game::level3 {
namespace {

using platform::Value;
using Combination = FightModel::Combination;

// Turns each ring forward until it shows the wanted value. Rings are numbered from 1 but stored
// from 0. A ring has five values and wraps, so going from 3 to 1 takes three turns: 4, 0, 1.
// Targets must lie in 0 to 4, or the loop would not end.
void SetRings(FightModel& m, Combination to) {
  for (int k = 1; k <= 3; ++k)
    while (m.State().button[k - 1] != to[k - 1]) m.Turn(k);
}

// Every level-1 symbol struck: the large symbol's level.
FightModel AtLevel2() {
  FightModel m;
  for (int i = 1; i <= 4; ++i) {
    SetRings(m, FightModel::kLevel1[i - 1]);
    m.Strike(1, i);
  }
  return m;
}

TEST(FightModelTest, FiveTurnsBringARingBackToItsFirstSign) {
  FightModel m;
  for (int n = 1; n <= 5; ++n) {
    m.Turn(2);
    // The modulo makes the fifth turn expect 0 again, after 1, 2, 3 and 4.
    EXPECT_EQ(m.State().button[1], n % 5);
  }
  EXPECT_EQ(m.State().button, (Combination{0, 0, 0}));
  // Ring numbers just outside 1 to 3 are ignored and leave the combination as it was.
  m.Turn(0);
  m.Turn(4);
  EXPECT_EQ(m.State().button, (Combination{0, 0, 0}));
}

TEST(FightModelTest, OnlyTheCombinationStrikesAndTheRingsKeepTheirValues) {
  FightModel m;
  SetRings(m, {0, 2, 1});
  // The rings hold symbol 1's combination, so the other three must refuse it.
  for (int i : {2, 3, 4}) EXPECT_FALSE(m.Strike(1, i).struck) << i;
  // A symbol of another level counts for nothing.
  EXPECT_FALSE(m.Strike(2, 1).struck);
  const FightStrike first = m.Strike(1, 1);
  EXPECT_TRUE(first.struck);
  EXPECT_FALSE(first.level_up);
  EXPECT_TRUE(m.Struck(1, 1));
  EXPECT_EQ(m.State().button, (Combination{0, 2, 1}));
  EXPECT_EQ(m.Level(), 1);
}

TEST(FightModelTest, TheLevelsChangeInAnyOrderOfTheFirstFourAndTheFinalButtonWins) {
  FightModel m;
  for (int i : {3, 1, 4, 2}) {
    SetRings(m, FightModel::kLevel1[i - 1]);
    const FightStrike s = m.Strike(1, i);
    EXPECT_TRUE(s.struck) << i;
    // Symbol 2 comes last in this order, so only its strike may raise the level.
    EXPECT_EQ(s.level_up, i == 2) << i;
  }
  EXPECT_EQ(m.Level(), 2);
  EXPECT_FALSE(m.PressFinal());
  // One ring away from the large symbol's combination is still a miss.
  SetRings(m, {2, 3, 1});
  EXPECT_FALSE(m.Strike(2, 1).struck);
  SetRings(m, FightModel::kLevel2);
  const FightStrike large = m.Strike(2, 1);
  EXPECT_TRUE(large.struck);
  EXPECT_TRUE(large.level_up);
  EXPECT_EQ(m.Level(), 3);
  // Reaching level 3 is not yet a win; the final button has to be pressed, and at level 2 it was
  // refused.
  EXPECT_FALSE(m.IsWin());
  EXPECT_TRUE(m.PressFinal());
  EXPECT_TRUE(m.IsWin());
}

TEST(FightModelTest, AResetTakesBackOnlyTheCurrentLevel) {
  FightModel one;
  SetRings(one, {0, 2, 1});
  one.Strike(1, 1);
  one.Reset();
  EXPECT_EQ(one.State().button, (Combination{0, 0, 0}));
  EXPECT_FALSE(one.Struck(1, 1));

  FightModel two = AtLevel2();
  SetRings(two, {1, 1, 1});
  two.Reset();
  EXPECT_EQ(two.Level(), 2);
  EXPECT_EQ(two.State().button, (Combination{0, 0, 0}));
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(two.Struck(1, i));

  FightModel three = AtLevel2();
  SetRings(three, FightModel::kLevel2);
  three.Strike(2, 1);
  const FightState before = three.State();
  three.Reset();
  EXPECT_EQ(three.Level(), 3);
  // At level 3 a reset changes nothing: the rings keep the combination that struck the large
  // symbol.
  EXPECT_EQ(three.State().button, before.button);
  EXPECT_TRUE(three.Struck(2, 1));
}

TEST(FightModelTest, TheStateRoundTripsAndDamagedOnesAreRefused) {
  FightModel m = AtLevel2();
  SetRings(m, {1, 2, 3});
  Value entry = Value::object();
  m.Write(entry);
  EXPECT_EQ(entry["state"], (Value{{"lvl", 2},
                                   {"button", {1, 2, 3}},
                                   {"symbol", {{true, true, true, true}, {false}}}}));
  FightModel read;
  std::string why;
  ASSERT_TRUE(read.Read(entry, why));
  EXPECT_EQ(read.Level(), 2);
  EXPECT_EQ(read.State().button, (Combination{1, 2, 3}));
  // An entry without a state is not damaged: the read succeeds and starts afresh at level 1, even
  // on a model that was at level 2.
  ASSERT_TRUE(read.Read(Value::object(), why));
  EXPECT_EQ(read.Level(), 1);

  auto state = [](Value lvl, Value button, Value symbol) {
    return Value{{"state", {{"lvl", lvl}, {"button", button}, {"symbol", symbol}}}};
  };
  const Value four = {true, true, true, true};
  // The cases cover a state that is no object, levels outside 1 to 3 or not whole, rings of the
  // wrong count, range or type, and symbol lists of the wrong shape or type. The last three are
  // well formed but contradict themselves, such as level 2 with symbol 3 not struck, or level 1
  // with all four struck.
  const Value bad[] = {
      Value{{"state", "lvl 2"}},
      state(0, {0, 0, 0}, {{false, false, false, false}, {false}}),
      state(4, {0, 0, 0}, {four, {true}}),
      state(1.5, {0, 0, 0}, {{false, false, false, false}, {false}}),
      state(1, {0, 0}, {{false, false, false, false}, {false}}),
      state(1, {0, 5, 0}, {{false, false, false, false}, {false}}),
      state(1, {0, -1, 0}, {{false, false, false, false}, {false}}),
      state(1, {0, "1", 0}, {{false, false, false, false}, {false}}),
      state(1, {0, 0, 0}, {{false, false, false}, {false}}),
      state(1, {0, 0, 0}, {{false, false, false, false}, false}),
      state(1, {0, 0, 0}, {{false, false, false, 0}, {false}}),
      state(2, {0, 0, 0}, {{true, true, false, true}, {false}}),
      state(3, {0, 0, 0}, {four, {false}}),
      state(1, {0, 0, 0}, {four, {false}}),
  };
  for (const Value& v : bad) {
    SCOPED_TRACE(v.dump());
    // A refused read must leave the model untouched. The copy starts at level 2 with rings 1, 2,
    // 3, so a partial overwrite or a fall back to the start would show.
    FightModel kept = m;
    std::string reason;
    EXPECT_FALSE(kept.Read(v, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(kept.Level(), 2);
    EXPECT_EQ(kept.State().button, (Combination{1, 2, 3}));
  }
}

}  // namespace
}  // namespace game::level3
