/*
 * Puts the same ranges and steps through ProgressExecutor under kConsoleEffect and
 * kPhonePanelEffect and compares what each leaves behind. The table tests go through one fixture
 * method, which builds a started rig, a ConsoleState and an executor, runs one operation and
 * copies the results into an Outcome. The later tests build their own rig, because they look at
 * the bridge, the journal or the progress set directly. In each, the rig must be started before
 * events are set done or the executor is made, since the executor works on the rig's world.
 */
#ifdef HOG_CHEATS

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/cheater/console_state.h"
#include "game/shared/cheater/progress_executor.h"
#include "support/port/cheater_ios_rig.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;
using testing_support::CheaterIosRig;

// What one execution left behind.
struct Outcome {
  std::vector<std::string> done;
  int restarts = 0;
  int list_toggles = 0;
  // Copied from the state inside the restart hook, because the flag is down again once the
  // operation returns.
  bool executing_while_restarting = false;
  bool insert_mode_after = false;
};

// The same operation under the console's and the phone panel's effect, on a
// phone of a cheat build (where the rules layer reports done events).
struct Case {
  std::string name;
  // May be null; otherwise it runs on the started rig, before the executor exists, to set up
  // earlier progress.
  std::function<void(CheaterIosRig&)> before;
  bool insert_mode;
  std::function<void(ProgressExecutor&)> run;
  std::vector<std::string> console_done;
  std::vector<std::string> panel_done;
};

class ProgressExecutorEffect : public ::testing::Test {
 protected:
  // Builds a new rig and state per call, so the console's outcome cannot leak into the panel's
  // when both run the same case.
  Outcome Run(const Case& c, const ProgressEffect& effect) {
    CheaterIosRig rig;
    rig.Start();
    if (c.before) c.before(rig);
    ConsoleState state;
    state.insert_mode = c.insert_mode;
    Outcome out;
    // The hooks hold references to out and state, which are declared first and so outlive the
    // executor.
    ProgressExecutor executor(
        rig.world(), state,
        ProgressExecutor::Setup{.effect = effect,
                                .hooks = {.toggle_progress_list = [&] { ++out.list_toggles; },
                                          .restart_level =
                                              [&] {
                                                ++out.restarts;
                                                out.executing_while_restarting =
                                                    state.is_progress_executing_now;
                                              }}});
    rig.rig().Run([&] { c.run(executor); });
    out.done = rig.DoneEvents();
    out.insert_mode_after = state.insert_mode;
    // Whatever the operation did, including a restart, the executing flag has to be lowered by
    // now.
    EXPECT_FALSE(state.is_progress_executing_now) << c.name;
    return out;
  }
};

// Marks positions 1 to 4 of the walkthrough done, so that Execute(4, 1) has something to go back
// over.
void FirstFourDone(CheaterIosRig& rig) {
  for (const char* e : {"get_key", "opn_cabinet", "get_letter", "get_coin"}) rig.SetDone(e);
}

// Going back from 4 to 1, the console undoes positions 4, 3 and 2 and leaves the target, get_key,
// done; the panel leaves all four. In insert mode the console's range 1 to 3 marks only its end,
// get_letter, while the panel marks all three.
TEST_F(ProgressExecutorEffect, ThePanelNeverRevertsAndIgnoresInsertMode) {
  const std::vector<Case> cases = {
      {"a forward range",
       nullptr,
       false,
       [](ProgressExecutor& e) { e.Execute(1, 3); },
       {"get_key", "opn_cabinet", "get_letter"},
       {"get_key", "opn_cabinet", "get_letter"}},
      {"a backward range",
       FirstFourDone,
       false,
       [](ProgressExecutor& e) { e.Execute(4, 1); },
       {"get_key"},
       {"get_key", "opn_cabinet", "get_letter", "get_coin"}},
      {"a range in Insert mode",
       nullptr,
       true,
       [](ProgressExecutor& e) { e.Execute(1, 3); },
       {"get_letter"},
       {"get_key", "opn_cabinet", "get_letter"}},
      {"a step",
       [](CheaterIosRig& r) { r.SetDone("get_key"); },
       false,
       [](ProgressExecutor& e) { e.Step(); },
       {"get_key", "opn_cabinet"},
       {"get_key", "opn_cabinet"}},
  };
  for (const Case& c : cases) {
    const Outcome console = Run(c, kConsoleEffect);
    const Outcome panel = Run(c, kPhonePanelEffect);
    EXPECT_THAT(console.done, ElementsAreArray(c.console_done)) << c.name;
    EXPECT_THAT(panel.done, ElementsAreArray(c.panel_done)) << c.name;
    EXPECT_EQ(panel.restarts, 0) << c.name;
    EXPECT_EQ(panel.list_toggles, 0) << c.name;
    EXPECT_EQ(panel.insert_mode_after, c.insert_mode) << c.name;
  }
}

TEST_F(ProgressExecutorEffect, OnlyTheConsoleReloadsAfterARevertAndReopensTheListInInsertMode) {
  // The two expected lists stay empty because this test reads only the hook counters and flags,
  // never the done events.
  const Outcome revert =
      Run({"revert", FirstFourDone, false, [](ProgressExecutor& e) { e.Execute(4, 1); }, {}, {}},
          kConsoleEffect);
  // One reload for the whole range, not one for each of the events undone.
  EXPECT_EQ(revert.restarts, 1);
  EXPECT_TRUE(revert.executing_while_restarting);
  const Outcome insert =
      Run({"insert", nullptr, true, [](ProgressExecutor& e) { e.Execute(1, 3); }, {}, {}},
          kConsoleEffect);
  EXPECT_EQ(insert.list_toggles, 1);
  EXPECT_TRUE(insert.insert_mode_after);
}

// The console sets events done through the rules layer, whose reports reach
// the native side; the panel writes the record alone.
TEST_F(ProgressExecutorEffect, OnlyTheConsoleGoesThroughTheRulesLayer) {
  for (const auto& [effect, reports] : std::vector<std::pair<ProgressEffect, bool>>{
           {kConsoleEffect, true}, {kPhonePanelEffect, false}}) {
    CheaterIosRig rig;
    rig.Start();
    ConsoleState state;
    ProgressExecutor executor(rig.world(), state, ProgressExecutor::Setup{.effect = effect});
    // Starting the rig may already have reported events, so the test looks for growth over this
    // count, not for an absolute number.
    const std::size_t before = rig.platform().bridge().Count("analyticsEvent");
    rig.rig().Run([&] { executor.Execute(1, 1); });
    EXPECT_TRUE(rig.Done("get_key"));
    EXPECT_EQ(rig.platform().bridge().Count("analyticsEvent") > before, reports) << reports;
  }
}

// With a zoom zone open the console runs the zone's handlers at once; the
// panel runs only the room's, and the zone's wait for the zone.
TEST_F(ProgressExecutorEffect, OnlyTheConsoleRunsTheOpenZonesHandlers) {
  for (const auto& [effect, zone_runs] : std::vector<std::pair<ProgressEffect, bool>>{
           {kConsoleEffect, true}, {kPhonePanelEffect, false}}) {
    CheaterIosRig rig;
    rig.Start();
    // Positions 1 and 2 are done beforehand, which makes get_letter, position 3, the next event of
    // the walkthrough.
    for (const char* e : {"get_key", "opn_cabinet"}) rig.SetDone(e);
    rig.rig().GotoSubRoom("zz_cabinet");
    rig.platform().RunUntilIdle(5.0);
    ConsoleState state;
    ProgressExecutor executor(rig.world(), state, ProgressExecutor::Setup{.effect = effect});
    // Drops the lines written while the room and zone opened; what remains afterwards comes from
    // Execute alone.
    rig.rig().journal().Clear();
    rig.rig().Run([&] { executor.Execute(3, 3); });
    const std::vector<std::string> runs = rig.rig().journal().With({"run "});
    // The line names the event first and then the place whose handler ran, here the zone
    // zz_cabinet rather than the hall.
    if (zone_runs)
      EXPECT_THAT(runs, Contains("run get_letter zz_cabinet rm_hall|rm_hall"));
    else
      EXPECT_THAT(runs, Not(Contains("run get_letter zz_cabinet rm_hall|rm_hall")));
  }
}

// An event the progress set has no entry for is the console's first open
// one; the panel passes it over.
TEST_F(ProgressExecutorEffect, AnEventWithoutEntryIsOpenOnlyToTheConsole) {
  for (const auto& [effect, first] :
       std::vector<std::pair<ProgressEffect, int>>{{kConsoleEffect, 1}, {kPhonePanelEffect, 2}}) {
    CheaterIosRig rig;
    rig.Start();
    // Has to follow Start, which gives every walkthrough event an entry. With get_key gone the
    // console answers 1, and the panel goes on to opn_cabinet at 2, which has an entry that is not
    // done.
    rig.rig().progress().events.erase("get_key");
    ConsoleState state;
    ProgressExecutor executor(rig.world(), state, ProgressExecutor::Setup{.effect = effect});
    EXPECT_EQ(executor.FindFirstOpen(), first);
  }
}

}  // namespace
}  // namespace game

#endif  // HOG_CHEATS
