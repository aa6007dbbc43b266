// The sphere game's rules without the scene: each stage's start positions
// and the turns that bring its two symbols upright, a symbol counted the
// moment it stands upright, turns only while a sphere flies, the stages in
// order, and the saved stage's checks.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere_model.h"

namespace game::levelext {
namespace {

using platform::Value;
using Model = SphereModel;

TEST(SphereModelTest, EachStagesTwoSymbolsNeedTheirTurnsToStandUpright) {
  struct Stage {
    Model::Positions start;
    std::array<int, 2> symbols;
    std::array<int, 2> turns;
  };
  const Stage stages[] = {
      {{2, 4, 3, 2, 1}, {2, 4}, {1, 3}}, {{4, 2, 3, 3, 4}, {1, 3}, {1, 2}},
      {{2, 3, 2, 4, 1}, {1, 2}, {3, 2}}, {{3, 1, 2, 1, 2}, {3, 5}, {3, 3}},
      {{2, 2, 4, 2, 2}, {4, 5}, {3, 3}},
  };
  Model m;
  for (int s = 1; s <= 5; ++s) {
    const Stage& st = stages[s - 1];
    SCOPED_TRACE(s);
    ASSERT_EQ(m.Stage(), s);
    EXPECT_EQ(m.AllPositions(), st.start);
    EXPECT_EQ(Model::SphereSymbols(s), st.symbols);
    EXPECT_FALSE(m.Turn(st.symbols[0])) << "no sphere in flight";
    m.Launch();
    for (int k = 0; k < 2; ++k) {
      const int symbol = st.symbols[k];
      EXPECT_NE(m.Position(symbol), Model::kUpright);
      for (int t = 1; t <= st.turns[k]; ++t) {
        ASSERT_TRUE(m.Turn(symbol));
        // Counted at once on the turn that leaves it upright, never before.
        EXPECT_EQ(m.Count(symbol), t == st.turns[k]) << symbol << " turn " << t;
      }
    }
    EXPECT_TRUE(m.Cleared());
    EXPECT_EQ(m.NextStage(), s < 5);
  }
  EXPECT_EQ(m.Stage(), 5);
}

TEST(SphereModelTest, SymbolsOffTheSphereTurnFreelyAndALandingStopsTheTurns) {
  Model m;
  m.Launch();
  // Symbol 5 of stage 1 stands upright and is not on the sphere.
  for (int t = 0; t < 4; ++t) {
    ASSERT_TRUE(m.Turn(5));
    EXPECT_FALSE(m.Count(5));
  }
  EXPECT_EQ(m.Position(5), Model::kUpright);
  EXPECT_EQ(m.Remaining(), (std::vector<int>{2, 4}));
  ASSERT_TRUE(m.Turn(2));
  m.Land();
  EXPECT_FALSE(m.Count(2));
  EXPECT_FALSE(m.Turn(4));
  m.StartStage();
  EXPECT_EQ(m.AllPositions(), Model::StartPositions(1));
  EXPECT_DOUBLE_EQ(Model::Angle(4), -4.75);
  EXPECT_EQ(Model::Next(4), 1);
}

TEST(SphereModelTest, TheSavedStageIsCheckedAndOnlyWrittenPastTheFirst) {
  Model m;
  Value entry = Value::object();
  m.Write(entry);
  EXPECT_FALSE(entry.contains("stage"));
  m.NextStage();
  m.NextStage();
  m.Write(entry);
  EXPECT_EQ(entry["stage"], 3);
  Model back;
  std::string why;
  ASSERT_TRUE(back.Read(entry, why));
  EXPECT_EQ(back.Stage(), 3);
  EXPECT_EQ(back.AllPositions(), (Model::Positions{2, 3, 2, 4, 1}));
  for (const Value& b : {Value{{"stage", 0}}, Value{{"stage", 6}}, Value{{"stage", 2.5}},
                         Value{{"stage", "3"}}}) {
    Model r;
    r.NextStage();
    std::string reason;
    EXPECT_FALSE(r.Read(b, reason)) << b.dump();
    EXPECT_EQ(r.Stage(), 2);
  }
  back.Reset();
  back.Write(entry);
  EXPECT_FALSE(entry.contains("stage"));
}

}  // namespace
}  // namespace game::levelext
