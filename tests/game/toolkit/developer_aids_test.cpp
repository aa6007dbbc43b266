#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/toolkit_world.h"

namespace {

using platform::Value;
using testing_support::ToolkitWorld;

TEST(LdImplDeveloperAids, OverlaysStayAwayFromOrdinaryPlay) {
  ToolkitWorld w;
  w.Make(platform::ObjectKind::Obj, "zz_box");
  w.world->hubs().cmn.list_zz = std::vector<std::string>{"zz_box"};
  w.ld().IsLdCheater = [] { return std::optional<bool>(true); };
  const std::size_t before = w.scene().Count();
  w.ld().Debug.Line("l", 0, 0, 100, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  w.ld().Debug.Dot("d", 5, 5, std::nullopt, 1.0, std::nullopt, std::nullopt);
  w.ld().Debug.Text("t", 5, 5, 42, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
  // The test platform is not a cheat build.
  EXPECT_EQ(w.scene().Count(), before);
}

TEST(LdImplDeveloperAids, StopwatchWritesNamedMeasurements) {
  ToolkitWorld w;
  w.ld().Clock.Show();
  EXPECT_FALSE(w.log().Contains("Clock"));
  w.ld().Clock.Start("load");
  w.ld().Clock.Show();
  EXPECT_TRUE(w.log().Contains("Clock load"));
  w.log().Clear();
  w.ld().Clock.Restart();
  EXPECT_TRUE(w.log().Contains("Clock load"));
  w.log().Clear();
  w.ld().Clock.Show();
  EXPECT_TRUE(w.log().Contains("Clock "));
  EXPECT_FALSE(w.log().Contains("Clock load"));
}

TEST(LdImplDeveloperAids, StacksAreLastInFirstOutAndApart) {
  ToolkitWorld w;
  game::LdStack& stack = *w.ld().Stack;
  stack.append("keep");
  const auto other = stack.new_();
  for (int i = 1; i <= 3; ++i) other->append(i);
  EXPECT_EQ(other->len(), 3);
  EXPECT_TRUE(other->find(2));
  EXPECT_FALSE(other->find(7));
  EXPECT_EQ(other->top(), Value(3));
  for (int i = 3; i >= 1; --i) EXPECT_EQ(other->pop(), Value(i));
  EXPECT_FALSE(other->pop());
  EXPECT_FALSE(other->top());
  EXPECT_EQ(stack.len(), 1);
  EXPECT_EQ(stack.top(), Value("keep"));
}

}  // namespace
