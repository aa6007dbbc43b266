// The rings' rules without the scene: a click's step on (the last position
// onto the first), eight clicks round, the nineteen clicks of the solution,
// and the saved positions' checks.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors_model.h"

namespace game::levelext {
namespace {

using platform::Value;

TEST(RingsModelTest, AClickStepsOneRingOnAndEightBringItRound) {
  RingsModel m;
  EXPECT_EQ(m.State(), RingsModel::kStart);
  // Ring 4 stands at 7: one click brings it to the mark.
  ASSERT_TRUE(m.Turn(4));
  EXPECT_EQ(m.Position(4), 0);
  EXPECT_EQ(m.State(), (RingsModel::Positions{2, 5, 3, 0, 4}));
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(m.Turn(2));
  EXPECT_EQ(m.Position(2), 5);
  EXPECT_FALSE(m.Turn(0));
  EXPECT_FALSE(m.Turn(6));
  EXPECT_DOUBLE_EQ(RingsModel::Angle(2), 3.141592653589793 / 2.0);
}

TEST(RingsModelTest, NineteenClicksFromTheStartWin) {
  RingsModel m;
  const int clicks[] = {6, 3, 5, 1, 4};
  int total = 0;
  for (int ring = 1; ring <= 5; ++ring)
    for (int k = 0; k < clicks[ring - 1]; ++k) {
      EXPECT_FALSE(m.IsWin());
      m.Turn(ring);
      ++total;
    }
  EXPECT_TRUE(m.IsWin());
  EXPECT_EQ(total, 19);
  m.Reset();
  EXPECT_EQ(m.State(), RingsModel::kStart);
  m.Skip();
  EXPECT_TRUE(m.IsWin());
}

TEST(RingsModelTest, SavedPositionsAreCheckedBeforeTheyPlaceARing) {
  RingsModel m;
  Value entry = Value::object();
  m.Turn(1);
  m.Write(entry);
  EXPECT_EQ(entry["state"], (Value{3, 5, 3, 7, 4}));
  EXPECT_EQ(entry["value"], Value::object());
  RingsModel back;
  std::string why;
  ASSERT_TRUE(back.Read(entry, why));
  EXPECT_EQ(back.Position(1), 3);
  ASSERT_TRUE(back.Read(Value::object(), why));
  EXPECT_EQ(back.State(), RingsModel::kStart);
  const Value bad[] = {Value{{"state", "x"}}, Value{{"state", {1, 2, 3}}},
                       Value{{"state", {1, 2, 3, 4, 8}}}, Value{{"state", {1, 2, 3, 4, -1}}},
                       Value{{"state", {1, 2, 3, 4, 1.5}}}};
  for (const Value& b : bad) {
    RingsModel r;
    r.Turn(3);
    std::string reason;
    EXPECT_FALSE(r.Read(b, reason)) << b.dump();
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(r.Position(3), 4) << "nothing taken over";
  }
}

}  // namespace
}  // namespace game::levelext
