/*
 * Checks the developer overlays (lines, dots, texts, target labels and value tuners), the
 * stopwatch and the stacks. Overlays are ordinary scene objects whose names hold the current zone
 * and the drawing's own name, so tests find them by name, advance the clock and watch them fade
 * and vanish. They appear only in a cheat build with the super-cheater switch on, and tuners also
 * need the cheater module loaded and initialised.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/cheater/cheater_module.h"
#include "game/shared/hubs.h"
#include "platform/release_notices.h"
#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::ToolkitWorld;

constexpr auto kNone = std::nullopt;

// A cheat-build run with a zoom zone on screen as the current place and the
// super-cheater switch in the test's hand.
class LdImplDebugOverlays : public ::testing::Test {
 protected:
  LdImplDebugOverlays() : w(true, true) {
    w.Make(platform::ObjectKind::Obj, "zz_box");
    w.world->hubs().cmn.list_zz = std::vector<std::string>{"zz_box"};
    // The lambda reads the member at each call, so a test can flip super_cheater midway and the
    // next drawing sees it.
    w.ld().IsLdCheater = [this] { return std::optional<bool>(super_cheater); };
  }
  double Get(const std::string& obj, Num n) { return w.scene().GetNum(obj, n); }
  ToolkitWorld w;
  bool super_cheater = true;
};

TEST_F(LdImplDebugOverlays, LinesDotsAndTextsShowThenFadeAndGo) {
  game::LdDebug& debug = w.ld().Debug;
  const std::string line = "spr_common_impl_debag_line_zz_box_";
  debug.Line("across", 0, 0, 100, 0, {});
  debug.Line("down", 0, 0, 0, 100, {});
  ASSERT_TRUE(w.scene().Exists(line + "across"));
  EXPECT_EQ(w.scene().ParentName(line + "across"), "zz_box");
  // The horizontal scale is half the line's length: 100 long gives 50.
  EXPECT_DOUBLE_EQ(Get(line + "across", Num::scale_x), 50);
  // The remainder makes 0 and a full turn count as the same direction.
  EXPECT_NEAR(std::fmod(Get(line + "across", Num::ang), 2 * std::numbers::pi), 0, 1e-9);
  EXPECT_NEAR(Get(line + "down", Num::ang), 3 * std::numbers::pi / 2, 1e-9);

  const std::string text = "txt_common_impl_debag_text_zz_box_t";
  // Just red is given; green and blue stay at 1.
  debug.Text("t", 5, 6, 42, {.r = 0.5});
  EXPECT_EQ(w.scene().GetParam(text, "text"), "42");
  EXPECT_EQ(Get(text, Num::color_r), 0.5);
  EXPECT_EQ(Get(text, Num::color_g), 1);
  EXPECT_EQ(Get(text, Num::color_b), 1);

  // A second drawing under one name keeps one object and restarts its time.
  const std::string dot = "spr_common_impl_debag_dot_zz_box_d";
  debug.Dot("d", 1, 2, {});
  // The clock is at 0.6 s when the dot is drawn again. The text, drawn at 0, fades from 1.0 to
  // 1.25 s, while the dot's time now runs from 0.6 s.
  w.platform->Advance(0.6);
  const std::size_t objects = w.scene().Count();
  w.ld().Debag().Dot("d", 3, 4, {});  // the same table
  EXPECT_EQ(w.scene().Count(), objects);
  EXPECT_EQ(Get(dot, Num::pos_x), 3);
  w.platform->Advance(0.6);
  EXPECT_LT(Get(text, Num::alp), 1);  // fading out over its last 0.25 s
  w.platform->Advance(0.35);  // 0.95 s after the second drawing
  // At 1.55 s the first drawings are gone, whereas the dot is still fully visible; without the
  // restart it would have vanished with them.
  EXPECT_FALSE(w.scene().Exists(text));
  EXPECT_FALSE(w.scene().Exists(line + "across"));
  EXPECT_DOUBLE_EQ(Get(dot, Num::alp), 1);
  w.platform->Advance(0.15);
  EXPECT_GT(Get(dot, Num::alp), 0);
  EXPECT_LT(Get(dot, Num::alp), 1);
  w.platform->Advance(0.2);
  EXPECT_FALSE(w.scene().Exists(dot));

  super_cheater = false;
  const std::size_t before = w.scene().Count();
  // With the switch off the calls return without making an object, for dots and target labels
  // alike.
  debug.Dot("d", 1, 2, {});
  debug.TextTarget("label", "zz_box", {});
  EXPECT_EQ(w.scene().Count(), before);
  EXPECT_EQ(&w.ld().Debag(), &w.ld().Debug);
}

TEST_F(LdImplDebugOverlays, TargetLabelFollowsUntilTheTargetGoes) {
  w.Make(platform::ObjectKind::Spr, "spr_bug", "zz_box");
  w.scene().SetParams("spr_bug", {{"pos_x", 10}, {"pos_y", 20}});
  // The label's name is built from the target's name, not from the text it shows.
  const std::string label = "txt_common_impl_debag_texttarget_zz_box_spr_bug";
  w.ld().Debug.TextTarget("bug", "spr_bug", {.time = 0.5});
  ASSERT_TRUE(w.scene().Exists(label));
  EXPECT_EQ(w.scene().GetParam(label, "text"), "bug");
  EXPECT_EQ(Get(label, Num::pos_x), 10);
  // Twenty steps of 0.05 s make one second, twice the label's display time, and take the target to
  // (30, 60).
  for (int step = 1; step <= 20; ++step) {
    w.scene().SetParams("spr_bug", {{"pos_x", 10 + step}, {"pos_y", 20 + 2 * step}});
    w.platform->Advance(0.05);
  }
  // A second later, well past its display time, it still stands on the bug.
  EXPECT_EQ(Get(label, Num::pos_x), 30);
  EXPECT_EQ(Get(label, Num::pos_y), 60);
  EXPECT_DOUBLE_EQ(Get(label, Num::alp), 1);
  w.scene().Delete("spr_bug");
  // The display time starts to count once the target is gone: 0.5 s in full, then the fade. So 0.6
  // s is inside the fade and 0.85 s is past its end.
  w.platform->Advance(0.6);
  ASSERT_TRUE(w.scene().Exists(label));
  EXPECT_LT(Get(label, Num::alp), 1);
  w.platform->Advance(0.25);
  EXPECT_FALSE(w.scene().Exists(label));
}

// Every text drawn or followed first asks for the clean-up of unused
// resources; lines and dots change no text and ask nothing.
TEST_F(LdImplDebugOverlays, TextsAskForTheReleaseOfUnusedResourcesEachTimeTheyChange) {
  // The counter is raised by the bus subscription below and is set back to 0 before the label is
  // followed.
  int releases = 0;
  w.platform->bus().Subscribe(
      std::string(platform::notices::kReleaseUnused), [&](const Value&) { ++releases; },
      platform::kPlatformOwner);
  game::LdDebug& debug = w.ld().Debug;
  debug.Line("l", 0, 0, 10, 10, {});
  debug.Dot("d", 1, 2, {});
  EXPECT_EQ(releases, 0);
  debug.Text("t", 5, 6, 42, {});
  EXPECT_EQ(releases, 1);

  w.Make(platform::ObjectKind::Spr, "spr_bug", "zz_box");
  releases = 0;
  debug.TextTarget("bug", "spr_bug", {.time = 0.5});
  EXPECT_EQ(releases, 1);
  w.platform->Advance(0.5);
  // Keeps the count reached while the target existed; the later checks compare with it to prove
  // that nothing was added.
  const int following = releases;
  EXPECT_GT(following, 10) << "once per follow step";
  w.scene().Delete("spr_bug");
  w.platform->Advance(0.5);
  EXPECT_EQ(releases, following) << "a missing target is no longer followed";
  debug.TextTarget("gone", "spr_missing", {});
  EXPECT_EQ(releases, following) << "nothing to show, nothing asked";

  // A new tuner row is a new text too.
  auto* console = dynamic_cast<game::CheaterModule*>(w.world->LoadModule(game::paths::kCheater));
  ASSERT_NE(console, nullptr);
  console->Init();
  debug.ControlParam(
      "speed", [] { return std::optional<Value>(3); }, nullptr, 1.0);
  EXPECT_EQ(releases, following + 1);
}

TEST_F(LdImplDebugOverlays, TunersNeedTheDeveloperToolsAndChangeTheirValue) {
  const std::string row = "txt_common_impl_debug_control_param_";
  w.ld().Debug.ControlParam("speed", [] { return std::optional<Value>(3); }, nullptr, 1.0);
  // Without the module no row is made and no number is used up: the first row added after Init is
  // number 1.
  EXPECT_FALSE(w.scene().Exists(row + "1"));

  auto* console = dynamic_cast<game::CheaterModule*>(w.world->LoadModule(game::paths::kCheater));
  ASSERT_NE(console, nullptr);
  console->Init();
  w.Make(platform::ObjectKind::Spr, "spr_lamp", "zz_box");
  w.scene().SetNum("spr_lamp", Num::alp, 0.5);
  // The array names an object, a parameter and a step, so no getter, setter or separate step is
  // passed. The other rows read their value through a getter.
  w.ld().Debug.ControlParam(Value::array({"spr_lamp", "alp", 0.1}), nullptr, nullptr, kNone);
  w.ld().Debug.ControlParam("speed", [] { return std::optional<Value>(3); }, nullptr, 1.0);
  w.ld().Debug.ControlParam("blank", [] { return std::optional<Value>(); }, nullptr, 1.0);
  EXPECT_EQ(w.scene().GetParam(row + "1", "text"), "spr_lamp alp: 0.5");
  // A getter that returns nothing is shown as "n/a" and still takes a row.
  EXPECT_EQ(w.scene().GetParam(row + "3", "text"), "blank: n/a");
  EXPECT_EQ(Get(row + "3", Num::pos_x), 1300);
  EXPECT_EQ(Get(row + "3", Num::pos_y), 160);
  w.platform->Advance(0.05);
  EXPECT_EQ(w.scene().ParentName(row + "1"), "cheater");

  // With the panel toggled on, the arrows step the lamp's alpha.
  w.scene().SetParams("cheater", {{"visible", 1}, {"active", 1}, {"input", 1}});
  const std::string arrow = "spr_common_impl_debug_control_param_1_";
  EXPECT_EQ(Get(arrow + "down_root", Num::inputrect_x), -20);
  EXPECT_EQ(Get(arrow + "up_root", Num::inputrect_x), 0);
  EXPECT_EQ(Get(arrow + "down", Num::color_g), 0.6);
  ASSERT_TRUE(w.platform->Click(arrow + "up_root"));
  // One click moves the value by the step of 0.1, from 0.5 to 0.6; the two clicks down further on
  // bring it to 0.4.
  EXPECT_NEAR(Get("spr_lamp", Num::alp), 0.6, 1e-9);
  // Compares just the start of the text, so further digits of the stepped number would not matter.
  EXPECT_EQ(w.scene().GetParam(row + "1", "text").get<std::string>().rfind("spr_lamp alp: 0.6", 0),
            0u);
  ASSERT_TRUE(w.platform->Click(arrow + "down_root"));
  ASSERT_TRUE(w.platform->Click(arrow + "down_root"));
  EXPECT_NEAR(Get("spr_lamp", Num::alp), 0.4, 1e-9);
}

TEST(LdImplDeveloperAids, OverlaysStayAwayFromOrdinaryPlay) {
  ToolkitWorld w;
  w.Make(platform::ObjectKind::Obj, "zz_box");
  w.world->hubs().cmn.list_zz = std::vector<std::string>{"zz_box"};
  // The switch is on here, which leaves the kind of build as the one thing that holds the overlays
  // back.
  w.ld().IsLdCheater = [] { return std::optional<bool>(true); };
  const std::size_t before = w.scene().Count();
  w.ld().Debug.Line("l", 0, 0, 100, 0, {});
  w.ld().Debug.Dot("d", 5, 5, {.r = 1.0});
  w.ld().Debug.Text("t", 5, 5, 42, {});
  // The test platform is not a cheat build.
  EXPECT_EQ(w.scene().Count(), before);
}

TEST(LdImplDeveloperAids, StopwatchWritesNamedMeasurements) {
  ToolkitWorld w;
  w.ld().Clock.Show();
  // Show writes nothing until a measurement has been started.
  EXPECT_FALSE(w.log().Contains("Clock"));
  w.ld().Clock.Start("load");
  w.ld().Clock.Show();
  EXPECT_TRUE(w.log().Contains("Clock load"));
  w.log().Clear();
  // Restart writes the running measurement under its name, then begins a new one without a name,
  // which is why the last Show lacks "load".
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
  // The new stack has its own contents: filling and emptying it leaves "keep" alone in the first
  // one.
  const auto other = stack.new_();
  for (int i = 1; i <= 3; ++i) other->append(i);
  EXPECT_EQ(other->len(), 3);
  EXPECT_TRUE(other->find(2));
  EXPECT_FALSE(other->find(7));
  EXPECT_EQ(other->top(), Value(3));
  for (int i = 3; i >= 1; --i) EXPECT_EQ(other->pop(), Value(i));
  // On an empty stack pop and top return an empty optional instead of failing.
  EXPECT_FALSE(other->pop());
  EXPECT_FALSE(other->top());
  EXPECT_EQ(stack.len(), 1);
  EXPECT_EQ(stack.top(), Value("keep"));
}

}  // namespace
