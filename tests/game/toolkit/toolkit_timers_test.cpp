/*
 * Checks the toolkit's timers, cursor choice, place hooks and structure copies against a simulated
 * platform. StartTimer puts a timer object under cmn_timers, and the function runs only when a
 * test moves the clock with Advance or Tick. Cursor tests alter the profile and the hubs, then
 * read which cursor is current. CopyStruct tests build a small object tree, copy it and inspect
 * names, parents and positions. Rejected arguments are recognised by their log lines and by the
 * scene staying as it was.
 */
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/toolkit_world.h"

namespace {

using platform::Value;
using testing_support::ToolkitWorld;

std::vector<std::string> TimerNames(ToolkitWorld& w) { return w.scene().ChildNames("cmn_timers"); }

TEST(LdImplTimers, GeneratedTimerRunsOnceAndGoes) {
  ToolkitWorld w;
  int runs = 0;
  w.ld().StartTimer(0.5, [&] { ++runs; }, {});
  const std::vector<std::string> names = TimerNames(w);
  ASSERT_EQ(names.size(), 1u);
  std::smatch m;
  // The pattern admits no leading zero, and the check below bounds the number at 10000.
  ASSERT_TRUE(std::regex_match(names[0], m, std::regex("tmr_global_temp_timer_([1-9][0-9]*)")));
  EXPECT_LE(std::stoi(m[1]), 10000);
  EXPECT_EQ(w.scene().Find(names[0])->Kind(), platform::ObjectKind::Timer);
  // 0.49 s is just short of the timer's 0.5 s, and the next 0.02 s takes the clock past it.
  w.platform->Advance(0.49);
  EXPECT_EQ(runs, 0);
  w.platform->Advance(0.02);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(TimerNames(w).empty());
  w.platform->Advance(1.0);
  EXPECT_EQ(runs, 1);
}

TEST(LdImplTimers, ZeroTimerEndsOnTheNextTickAfterItsObjectWent) {
  ToolkitWorld w;
  // Starts as true, so the last check fails if the function never ran.
  bool existed_inside = true;
  int runs = 0;
  // Even a time of zero must not run the function inside the call that starts it: it waits for the
  // next tick, with its object in the scene until then.
  w.platform->Dispatch([&] {
    w.ld().StartTimer(0,
                      [&] {
                        ++runs;
                        existed_inside = w.scene().Exists("tmr_guard");
                      },
                      {.name = "tmr_guard"});
    EXPECT_TRUE(w.scene().Exists("tmr_guard"));
    EXPECT_EQ(w.scene().ParentName("tmr_guard"), "cmn_timers");
  });
  EXPECT_EQ(runs, 0);
  w.platform->Tick();
  EXPECT_EQ(runs, 1);
  // The object is removed before the function runs, so its name is already free inside the
  // function.
  EXPECT_FALSE(existed_inside);
}

TEST(LdImplTimers, TimeMayBeNumericText) {
  ToolkitWorld w;
  int runs = 0;
  w.ld().StartTimer("0.25", [&] { ++runs; }, {.name = "tmr_text"});
  w.platform->Advance(0.26);
  EXPECT_EQ(runs, 1);
  // Text that is no number creates no object, so its function can never run; the refusal is
  // logged.
  w.ld().StartTimer("soon", [&] { ++runs; }, {.name = "tmr_bad"});
  EXPECT_FALSE(w.scene().Exists("tmr_bad"));
  EXPECT_TRUE(w.log().Contains("Error in ld.StartTimer: time is not a number; soon; "));
}

TEST(LdImplTimers, LockedTimerReleasesJustBeforeItsFunction) {
  ToolkitWorld w;
  bool retook = false;
  // Starting a locked timer takes the lock at once. It is released just before the function, so
  // Lock(1) succeeds inside it, and that second hold is why the state is still locked at the end.
  w.ld().StartTimer(0.1, [&] { retook = w.ld().Lock(1); }, {.name = "tmr_locked", .locked = true});
  EXPECT_TRUE(w.ld_impl->LockStateNow());
  w.platform->Advance(0.2);
  EXPECT_TRUE(retook);
  EXPECT_TRUE(w.ld_impl->LockStateNow());
}

TEST(LdImplTimers, DeletingTheTimerCancelsItAndItsRelease) {
  ToolkitWorld w;
  int runs = 0;
  w.ld().StartTimer(0.1, [&] { ++runs; }, {.name = "tmr_cancelled", .locked = true});
  // The object carries the pending work: without it neither the function nor the release happens,
  // and the lock remains held.
  w.scene().Delete("tmr_cancelled");
  w.platform->Advance(0.5);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(w.ld_impl->LockStateNow());
}

TEST(LdImplTimers, RestartingANamedTimerReplacesIt) {
  ToolkitWorld w;
  std::vector<int> runs;
  w.ld().StartTimer(0.1, [&] { runs.push_back(1); }, {.name = "tmr_same"});
  // The second start drops the first function along with its 0.1 s, so just the 0.3 s one runs.
  w.ld().StartTimer(0.3, [&] { runs.push_back(2); }, {.name = "tmr_same"});
  w.platform->Advance(0.5);
  EXPECT_EQ(runs, std::vector<int>{2});
  w.Make(platform::ObjectKind::Spr, "spr_not_a_timer");
  // A name held by an object of another kind is refused: that object is kept and the function is
  // not run.
  w.ld().StartTimer(0.1, [&] { runs.push_back(3); }, {.name = "spr_not_a_timer"});
  w.platform->Advance(0.5);
  EXPECT_EQ(runs, std::vector<int>{2});
  EXPECT_TRUE(w.scene().Exists("spr_not_a_timer"));
}

TEST(LdImplTimers, MissingTemplateLeavesABareTimerThatRuns) {
  ToolkitWorld w;
  // New timers are copied from this template. Without it the failed copy is logged, yet a timer is
  // still created and runs.
  w.scene().Delete("tmr_common_timer");
  int runs = 0;
  w.ld().StartTimer(0.1, [&] { ++runs; }, {.name = "tmr_bare"});
  EXPECT_TRUE(w.log().Contains("Error in CopyObj: fromname not exist; tmr_common_timer; "));
  w.platform->Advance(0.2);
  EXPECT_EQ(runs, 1);
}

TEST(LdImplTimers, GeneratedNamesAvoidTakenOnesAndGiveUpWhenAllAreTaken) {
  ToolkitWorld w;
  // Fills every generated name but 777. Plain objects are enough, since a name counts as taken
  // whatever kind holds it.
  for (int n = 1; n <= 10000; ++n)
    if (n != 777)
      w.Make(platform::ObjectKind::Obj, "tmr_global_temp_timer_" + std::to_string(n), "cmn_timers");
  int runs = 0;
  w.ld().StartTimer(0, [&] { ++runs; }, {});
  EXPECT_EQ(w.scene().Find("tmr_global_temp_timer_777")->Kind(), platform::ObjectKind::Timer);
  // The first timer has not ticked yet and still holds 777, so no name is left. This start is
  // logged and its function dropped, which is why runs ends at 1.
  w.ld().StartTimer(0, [&] { ++runs; }, {});
  EXPECT_TRUE(w.log().Contains("Error in ld.StartTimer: every timer name is taken"));
  w.platform->Tick();
  EXPECT_EQ(runs, 1);
}

class LdImplCursor : public ::testing::Test {
 protected:
  LdImplCursor() {
    // Seventeen cursors are loaded, so the numbers asked for below have something to refer to.
    for (int i = 0; i <= 16; ++i) w.platform->cursors().Load("");
  }
  // Returns the cursor that ends up showing, which may differ from the one asked for.
  int Shown(int asked) {
    w.ld().ShCur(asked);
    return w.platform->cursors().Current();
  }
  ToolkitWorld w;
};

TEST_F(LdImplCursor, ModesDecideWhetherTheAskedCursorShows) {
  game::ProfileRecord& record = w.world->record();
  record.gamemode = 2;
  EXPECT_EQ(Shown(4), 4);
  record.gamemode = 3;
  // In mode 3 the custom cursor setting decides: when off, any request here falls back to 1; when
  // on, the request goes through.
  record.gamemode_custom.cursor = false;
  EXPECT_EQ(Shown(4), 1);
  EXPECT_EQ(Shown(7), 1);
  record.gamemode_custom.cursor = true;
  EXPECT_EQ(Shown(7), 7);
  w.ld().SetCursor(2);
  EXPECT_EQ(w.platform->cursors().Current(), 2);
}

TEST_F(LdImplCursor, HelperCursorNeedsTheHelperAndTurnsInTheBonusChapter) {
  const int helper1 = game::toolkit::CursorRule::kHelper1Fallback;
  EXPECT_EQ(Shown(helper1), 5);
  w.world->hubs().prg.current = "ext";
  // The chapter alone changes nothing. As long as int_helper does not exist, a request for the
  // helper cursor shows 5.
  EXPECT_EQ(Shown(helper1), 5);
  platform::Object* helper = w.Make(platform::ObjectKind::Obj, "int_helper");
  helper->SetRaw(platform::Num::input, 1);
  // With the helper present and accepting input, "ext" turns the first helper cursor into the
  // second, and its drag form likewise; "std" below leaves the request as it is.
  EXPECT_EQ(Shown(helper1), game::toolkit::CursorRule::kHelper2Fallback);
  EXPECT_EQ(Shown(game::toolkit::CursorRule::kHelper1DragFallback),
            game::toolkit::CursorRule::kHelper2DragFallback);
  w.world->hubs().prg.current = "std";
  EXPECT_EQ(Shown(helper1), helper1);
  // The cursor table's constants win over the toolkit's own numbers.
  w.world->hubs().cmn.cursors["CURSOR_DEFAULT"] = 9;
  w.world->record().gamemode = 3;
  w.world->record().gamemode_custom.cursor = false;
  // The fallback that gave 1 in the previous test now gives 9, taken from the table.
  EXPECT_EQ(Shown(4), 9);
}

TEST(LdImplZoneHooks, RunInTheOrderAdded) {
  ToolkitWorld w;
  std::vector<std::string> ran;
  auto a = [&] { ran.push_back("a"); };
  w.ld_impl->ZRMeventAdd("PreOpenAfter", "rm_hall", a);
  w.ld_impl->ZRMeventAdd("PreOpenAfter", "rm_hall", [&] { ran.push_back("b"); });
  // Adding the same function again is no duplicate to be dropped: it runs twice, in its places
  // around b.
  w.ld_impl->ZRMeventAdd("PreOpenAfter", "rm_hall", a);
  w.ld_impl->ZRMeventAdd("CloseAfter", "zz_desk", a);
  w.ld_impl->ZRMeventRun("PreOpenAfter", "rm_hall");
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a"}));
  ran.clear();
  // Hooks are kept by event and place together: zz_desk has one for CloseAfter but none for
  // PreOpenAfter, so nothing runs.
  w.ld_impl->ZRMeventRun("PreOpenAfter", "zz_desk");
  w.ld_impl->ZRMeventRun("OpenAfter", "rm_hall");
  EXPECT_TRUE(ran.empty());
  w.ld_impl->ZRMeventAdd("Opened", "rm_hall", a);
  EXPECT_TRUE(w.log().Contains("Error in ld_impl.ZRMeventAdd: unknown event; Opened; "));
}

class LdImplCopyStruct : public ::testing::Test {
 protected:
  LdImplCopyStruct() {
    w.Make(platform::ObjectKind::Obj, "obj_box");
    w.scene().SetParams("obj_box", {{"pos_x", 5}, {"pos_y", 7}});
  }
  // Builds an object with one sprite below it. Dropping the first three letters and adding "spr"
  // and "_back" turns obj_test_1 into spr_test_1_back, so both names carry the number that copying
  // must change.
  void Source(const std::string& name) {
    w.Make(platform::ObjectKind::Obj, name, "obj_box");
    w.scene().SetParams(name, {{"pos_x", 100}, {"pos_y", 40}});
    w.Make(platform::ObjectKind::Spr, "spr" + name.substr(3) + "_back", name);
    w.scene().SetParams("spr" + name.substr(3) + "_back", {{"pos_x", 3}, {"res", "back"}});
  }
  ToolkitWorld w;
};

TEST_F(LdImplCopyStruct, RowOfNumberedCopies) {
  Source("obj_test_1");
  // The count of 5 includes the source, so four copies are made.
  w.ld().CopyStruct("obj_test_1", 5, 50);
  const std::vector<std::string> row = {"obj_test_1", "obj_test_2", "obj_test_3", "obj_test_4",
                                        "obj_test_5"};
  EXPECT_EQ(w.scene().ChildNames("obj_box"), row);
  for (int k = 2; k <= 5; ++k) {
    const std::string n = std::to_string(k);
    // Offsets are measured from the source: copy 5 stands at 100 + 4 * 50 = 300. The child keeps
    // its own 3, since its position is relative to its parent.
    EXPECT_EQ(w.scene().GetNum("obj_test_" + n, platform::Num::pos_x), 100 + (k - 1) * 50);
    EXPECT_EQ(w.scene().GetNum("obj_test_" + n, platform::Num::pos_y), 40);
    EXPECT_EQ(w.scene().ParentName("spr_test_" + n + "_back"), "obj_test_" + n);
    EXPECT_EQ(w.scene().GetNum("spr_test_" + n + "_back", platform::Num::pos_x), 3);
    EXPECT_EQ(w.scene().GetParam("spr_test_" + n + "_back", "res"), "back");
  }
}

TEST_F(LdImplCopyStruct, GridInRowOrder) {
  Source("obj_test_1_1");
  // Both pairs give rows first, then columns, so the step's first number moves copies down and its
  // second moves them across.
  w.ld().CopyStruct("obj_test_1_1", Value::parse("[2, 5]"), Value::parse("[10, 20]"));
  std::vector<std::string> expected = {"obj_test_1_1"};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 5; ++j)
      if (i != 1 || j != 1)
        expected.push_back("obj_test_" + std::to_string(i) + "_" + std::to_string(j));
  EXPECT_EQ(w.scene().ChildNames("obj_box"), expected);
  // Row 2, column 5: x is 100 + 4 * 20 = 180 and y is 40 + 1 * 10 = 50.
  EXPECT_EQ(w.scene().GetNum("obj_test_2_5", platform::Num::pos_x), 180);
  EXPECT_EQ(w.scene().GetNum("obj_test_2_5", platform::Num::pos_y), 50);
  EXPECT_TRUE(w.scene().Exists("spr_test_2_5_back"));
}

TEST_F(LdImplCopyStruct, NamesAndRejectedArguments) {
  using game::toolkit::StructCopy;
  EXPECT_EQ(StructCopy::RowName("obj_test_1", 3), "obj_test_3");
  EXPECT_EQ(StructCopy::RowName("spr_test_1_back", 3), "spr_test_3_back");
  // The 1 that is replaced must have no digit after it. In "11" that is the last one, giving 13;
  // in "12" there is none, so the name comes back unchanged.
  EXPECT_EQ(StructCopy::RowName("obj_test_11", 3), "obj_test_13");
  EXPECT_EQ(StructCopy::RowName("obj_test_12", 3), "obj_test_12");
  EXPECT_EQ(StructCopy::GridName("obj_test_1_1", 2, 5), "obj_test_2_5");

  Source("obj_test_1");
  struct Case {
    Value count, step;
    std::string trace;
  };
  // Each case breaks one rule: a count below 2, a pair matched with a single step, a pair of the
  // wrong length, text for a number, or a fraction. A null step is accepted and means no step was
  // given, so those rows fail on the count alone.
  const std::vector<Case> cases = {
      {1, nullptr, "Error 16 in ld.CopyStruct: count < 2; 1; "},
      {Value::parse("[2, 5]"), 10,
       "Error 1 in ld.CopyStruct: pos_step must be table because count is table; 10; "},
      {Value::parse("[2, 5]"), Value::parse("[1]"), "Error 2 in ld.CopyStruct: #pos_step ~= 2"},
      {Value::parse("[2, 5]"), Value::parse("[1, 2.5]"),
       "Error 6 in ld.CopyStruct: pos_step[2] not integer"},
      {3, "x", "Error 7 in ld.CopyStruct: pos_step not number; x; "},
      {3, 1.5, "Error 8 in ld.CopyStruct: pos_step not integer"},
      {Value::parse("[2, 5, 1]"), nullptr, "Error 9 in ld.CopyStruct: #count ~= 2"},
      {Value::parse(R"(["2", 5])"), nullptr, "Error 10 in ld.CopyStruct: count[1] not number"},
      {"3", nullptr, "Error 14 in ld.CopyStruct: count not number"},
      {2.5, nullptr, "Error 15 in ld.CopyStruct: count not integer"},
  };
  for (const Case& c : cases) {
    w.ld().CopyStruct("obj_test_1", c.count, c.step);
    EXPECT_TRUE(w.log().Contains(c.trace)) << c.trace;
  }
  w.ld().CopyStruct("obj_missing_1", 3, nullptr);
  EXPECT_TRUE(w.log().Contains("Error 17 in ld.CopyStruct: fromname not exist; obj_missing_1; "));
  // After all the refusals the box holds just the source: arguments are checked before anything is
  // copied.
  EXPECT_EQ(w.scene().ChildNames("obj_box"), std::vector<std::string>{"obj_test_1"});
}

TEST_F(LdImplCopyStruct, UnknownPrefixIsCopiedAsObj) {
  Source("obj_test_1");
  w.Make(platform::ObjectKind::Anim, "anm_test_1_glow", "obj_test_1");
  // The unknown prefix does not stop the copy. It is logged, the number in the name still changes
  // from 1 to 2, and the child becomes an Obj although its source is an Anim.
  w.ld().CopyStruct("obj_test_1", 2, nullptr);
  EXPECT_TRUE(
      w.log().Contains("Error 18 in ld.CopyStruct: struct contains wrong prefix childs, registrate "
                       "conversion rules; anm in "
                       "anm_test_1_glow; "));
  EXPECT_TRUE(w.log().Contains("anm_test_1_glow copied as obj"));
  EXPECT_EQ(w.scene().Find("anm_test_2_glow")->Kind(), platform::ObjectKind::Obj);
}

}  // namespace
