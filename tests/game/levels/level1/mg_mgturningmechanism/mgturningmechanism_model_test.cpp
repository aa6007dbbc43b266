// The turning mechanism's rules and saved form, without a scene.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_model.h"

namespace game::level1 {
namespace {

using platform::Value;
using Model = MgturningmechanismModel;

// Click is checked on a fresh model per case, against a start of 3, 1, 2 that the table takes for
// granted. A change to the start positions breaks nearly all the rows below.
TEST(MgturningmechanismModelTest, ClicksTurnOnAndWrapAfterTheThirdPosition) {
  struct Case {
    int element;
    int clicks;
    int position;
    bool wrapped_last;
  };
  // Element 1 starts at 3, so four clicks pass 1, 2, 3 and end on 1, and the last click wraps
  // again.
  const Case cases[] = {{1, 1, 1, true},  {1, 2, 2, false}, {1, 3, 3, false}, {1, 4, 1, true},
                        {2, 1, 2, false}, {2, 2, 3, false}, {3, 1, 3, false}, {3, 2, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element * 10 + c.clicks);
    Model m;
    bool wrapped = false;
    int position = 0;
    // The flag is written by every click, so only the last one is judged: with two clicks on
    // element 1 the first sets it and the second has to clear it.
    for (int k = 0; k < c.clicks; ++k) position = m.Click(c.element, wrapped);
    EXPECT_EQ(position, c.position);
    EXPECT_EQ(m.Position(c.element), c.position);
    EXPECT_EQ(wrapped, c.wrapped_last);
  }
  EXPECT_DOUBLE_EQ(Model::Angle(1, 1), -2.075);
  EXPECT_DOUBLE_EQ(Model::Angle(2, 2), -4.255);
  EXPECT_DOUBLE_EQ(Model::Angle(3, 3), -6.275);
}

TEST(MgturningmechanismModelTest, EachPositionTripleLightsItsSignOnce) {
  struct Case {
    std::array<int, 3> clicks;  // from the start 3, 1, 2
    int sign;
  };
  // From 3, 1, 2 the clicks {2, 0, 2} lead to 2, 1, 1, which is sign 2. The last two rows end on
  // 3, 1, 2 and 1, 1, 2, which form no sign.
  const Case cases[] = {
      {{0, 2, 1}, 1}, {{2, 0, 2}, 2}, {{1, 1, 0}, 3}, {{0, 0, 0}, 0}, {{1, 0, 0}, 0}};
  for (const Case& c : cases) {
    Model m;
    bool wrapped = false;
    for (int e = 1; e <= 3; ++e)
      for (int k = 0; k < c.clicks[e - 1]; ++k) m.Click(e, wrapped);
    EXPECT_EQ(m.Formed(), c.sign) << c.clicks[0] << c.clicks[1] << c.clicks[2];
    if (c.sign == 0) continue;
    // The positions stay as they are here, so the 0 that follows comes from the sign being lit
    // already.
    m.Light(c.sign);
    EXPECT_EQ(m.Formed(), 0);
  }
}

TEST(MgturningmechanismModelTest, SavedFlagsAreBooleansAndOnlyTrueOnesCount) {
  Model m;
  m.Light(2);
  Value entry = Value::object();
  m.Write(entry);
  EXPECT_EQ(entry, (Value{{"comb1", false}, {"comb2", true}, {"comb3", false}}));
  Model back;
  // Sign 3 is lit before the read to show that a stored false does not darken it, and that a flag
  // left out, here comb1, is accepted.
  back.Light(3);
  std::string why;
  ASSERT_TRUE(back.Read(Value{{"comb2", true}, {"comb3", false}}, why));
  EXPECT_FALSE(back.Lit(1));
  EXPECT_TRUE(back.Lit(2));
  EXPECT_TRUE(back.Lit(3));
  // A number, a string and a null are each refused even where they look like true, and the model
  // stays dark.
  for (const Value& bad :
       {Value{{"comb1", 1}}, Value{{"comb2", "true"}}, Value{{"comb3", nullptr}}}) {
    Model fresh;
    EXPECT_FALSE(fresh.Read(bad, why)) << bad.dump();
    EXPECT_FALSE(fresh.Lit(1) || fresh.Lit(2) || fresh.Lit(3));
  }
}

}  // namespace
}  // namespace game::level1
