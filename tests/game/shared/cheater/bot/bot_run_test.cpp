// Whole runs of the auto-play bot on the playable fixture chapter.
#ifdef HOG_CHEATS

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/bot/bot_rig.h"

namespace {

using testing_support::BotRun;
using testing_support::BotRunSetup;
using Settings = std::map<std::string, std::string>;

bool Has(const std::optional<std::string>& line, const std::string& part) {
  return line && line->find(part) != std::string::npos;
}

// The HUD's input lock, made where the test world has none, on or off.
void SetInputLock(game::World& w, double input) {
  platform::SceneGraph& scene = w.platform().scene();
  if (!scene.Exists("int_lock"))
    scene.Create(platform::ObjectKind::Obj, "int_lock", platform::roots::kInterface);
  if (!scene.Exists("obj_int_lock"))
    scene.Create(platform::ObjectKind::Obj, "obj_int_lock", "int_lock");
  scene.Attach("obj_int_lock", "int_lock");
  scene.SetNum("obj_int_lock", platform::Num::input, input);
}

// A number of the report line: "steps" or "seconds".
double ReportNumber(const std::string& line, const std::string& field) {
  const std::size_t at = line.find(" " + field + "=");
  return at == std::string::npos ? -1.0 : std::stod(line.substr(at + field.size() + 2));
}

// The letter's pick-up hinted by a click on it, as a pick-up that waits for
// a printed sheet to be read points at the sheet.
void LetterHintedByAClick(game::World& w) {
  game::HintRecord hint = testing_support::PlayableHint("click", "rm_hall", "zz_cabinet");
  hint.clk_place = "spr_cabinet_letter";
  w.hubs().common_impl.AddHintRecord("get_letter", hint);
}

TEST(BotRun, PlaysTheFixtureChapterFromAFreshProfileToItsEnd) {
  struct Case {
    const char* name;
    Settings settings;
    std::function<void(game::World&)> prepare = {};
  };
  for (const Case& c :
       std::vector<Case>{{"walkthrough order", {}},
                         {"alternate order", {{"use_alternate_progress", "true"}}},
                         {"force quit", {{"force_quit", "1"}}},
                         {"a pick-up with a click record", {}, LetterHintedByAClick}}) {
    SCOPED_TRACE(c.name);
    BotRun run(BotRunSetup{.settings = c.settings, .prepare = c.prepare});
    const double begin = run.rig().platform().Now();
    const std::optional<std::string> report = run.Play();
    const double game_seconds = run.rig().platform().Now() - begin;
    ASSERT_TRUE(report) << "no report";
    EXPECT_TRUE(Has(report, "bot: completed")) << *report;
    // The chapter's end is seen by the next load: the report still says where
    // the run stood and how long it went.
    for (const char* empty : {"place=-", "room=-", "event=-", "steps=0 "})
      EXPECT_FALSE(Has(report, empty)) << *report;
    EXPECT_EQ(run.UndoneEvents(), std::vector<std::string>{});
    ASSERT_NE(run.Bot(), nullptr);
    EXPECT_EQ(run.Bot()->AddedErrors(), std::vector<std::string>{});
    // One run, one report: no stray chain ran beside it.
    EXPECT_EQ(run.ReportLines().size(), 1u);
    if (std::string(c.name) == "force quit") {
      EXPECT_GT(run.Worlds(), 10);
    }
    // The whole run is counted, forced returns to the menu and all: every
    // row took a step at least, and the time is the run's own.
    EXPECT_GE(ReportNumber(*report, "steps"),
              static_cast<double>(testing_support::PlayableWalkthrough().size()));
    EXPECT_NEAR(ReportNumber(*report, "seconds"), game_seconds, 3.0) << *report;
  }
}

TEST(BotRun, AfterAMidRunStopAndARestartTheBotFinishesFromTheSavedProgress) {
  // At speed 1 the 20 s below are game seconds, well before the end.
  BotRun run(BotRunSetup{.settings = {{"speed", "1"}}});
  EXPECT_FALSE(run.Play(20.0));
  run.rig().Run([&] { run.Bot()->BotTryStartStop(); });
  ASSERT_EQ(run.ReportLines().size(), 1u);
  EXPECT_NE(run.ReportLines()[0].find("bot: stopped"), std::string::npos);
  EXPECT_NE(run.ReportLines()[0].find("reason=the key"), std::string::npos);
  EXPECT_FALSE(run.rig().scene().Exists(game::bot::BotController::kStepTimer));
  const std::vector<std::string> undone = run.UndoneEvents();
  ASSERT_FALSE(undone.empty());
  ASSERT_LT(undone.size(), 11u);
  run.Restart();
  const std::optional<std::string> report = run.Play();
  EXPECT_TRUE(Has(report, "bot: completed")) << report.value_or("no report");
  EXPECT_EQ(run.UndoneEvents(), std::vector<std::string>{});
}

TEST(BotRun, AStopAndAQuickStartRunOneChainOnly) {
  BotRun clean(BotRunSetup{});
  const std::optional<std::string> first = clean.Play();
  ASSERT_TRUE(Has(first, "bot: completed"));
  BotRun restarted(BotRunSetup{});
  restarted.Play(0.0);
  restarted.rig().Run([&] { restarted.Bot()->BotTryStartStop(); });
  restarted.rig().Wait(0.1);
  restarted.rig().Run([&] { restarted.Bot()->BotTryStartStop(); });
  const std::optional<std::string> second = restarted.Continue(3600.0);
  ASSERT_TRUE(Has(second, "bot: completed")) << second.value_or("no report");
  // The same number of steps: the step scheduled before the stop did nothing.
  const auto steps = [](const std::string& line) { return line.substr(line.find("steps=")); };
  EXPECT_EQ(steps(*second).substr(0, steps(*second).find(' ')),
            steps(*first).substr(0, steps(*first).find(' ')));
}

// While the game is locked the bot polls it with its long lock timer running;
// the lock's end ends that timer, and the run goes on to its end.
TEST(BotRun, ALockIsWaitedOutAndTheRunGoesOnAfterIt) {
  BotRun run(BotRunSetup{.prepare = [](game::World& w) { SetInputLock(w, 1.0); }});
  using Bot = game::bot::BotController;
  // 4 s at the run's speed of 5: well inside the 45 s lock wait.
  const std::optional<std::string> early = run.Play(4.0);
  EXPECT_FALSE(early) << early.value_or("");
  platform::SceneGraph& scene = run.rig().platform().scene();
  EXPECT_TRUE(scene.Exists(Bot::kLockTimer));
  run.rig().Run([&] { SetInputLock(run.rig().world(), 0.0); });
  run.rig().Wait(0.1);
  EXPECT_FALSE(scene.Exists(Bot::kLockTimer));
  const std::optional<std::string> report = run.Continue(3600.0);
  EXPECT_TRUE(Has(report, "bot: completed")) << report.value_or("no report");
}

// The lock-polling wait as a tester's handler calls it: nothing while no run
// is on; in a run it polls the lock with its long timer at once, and the run
// goes on as one chain once the lock ends.
TEST(BotRun, TheLockPollingWaitCalledFromOutsideWaitsOutALockOnlyInARun) {
  using Bot = game::bot::BotController;
  BotRun run(BotRunSetup{});
  platform::SceneGraph& scene = run.rig().platform().scene();
  EXPECT_FALSE(run.Play(0.0));
  run.rig().Run([&] { run.Bot()->BotTryStartStop(); });
  ASSERT_FALSE(run.Bot()->Running());
  run.rig().Run([&] { run.Bot()->BotStepWaitLock(); });
  for (const char* timer : {Bot::kLockTimer, Bot::kLockPollTimer, Bot::kStepTimer})
    EXPECT_FALSE(scene.Exists(timer)) << timer;
  run.rig().Run([&] {
    SetInputLock(run.rig().world(), 1.0);
    run.Bot()->BotTryStartStop();
    run.Bot()->BotStepWaitLock();
    EXPECT_TRUE(scene.Exists(Bot::kLockTimer));
  });
  EXPECT_FALSE(run.Continue(4.0));
  EXPECT_TRUE(scene.Exists(Bot::kLockTimer));
  run.rig().Run([&] { SetInputLock(run.rig().world(), 0.0); });
  run.rig().Wait(0.1);
  EXPECT_FALSE(scene.Exists(Bot::kLockTimer));
  const std::optional<std::string> report = run.Continue(3600.0);
  EXPECT_TRUE(Has(report, "bot: completed")) << report.value_or("no report");
  // The key's stop and the completion: no second chain reported beside them.
  EXPECT_EQ(run.ReportLines().size(), 2u);
}

TEST(BotRun, AStuckRunSaysWhereAndWhy) {
  struct Case {
    const char* name;
    Settings settings;
    std::function<void(game::World&)> prepare;
    std::vector<std::string> without_hint;
    std::vector<std::string> expected;
  };
  auto input_off = [](const char* object) {
    return [object](game::World& w) {
      w.platform().scene().SetNum(object, platform::Num::input, 0.0);
    };
  };
  const std::vector<Case> cases = {
      {"a gate with its input off",
       {{"game_prg_repeats_count", "5"}},
       input_off("grm_hall_study"),
       {},
       {"bot: stuck", "room=rm_hall", "event=opn_study", "steps on one event", "grm_hall_study"}},
      {"a missing use place",
       {},
       [](game::World& w) { w.platform().scene().Delete("spr_study_door"); },
       {},
       {"bot: stuck", "place=rm_study", "event=use_letter",
        "reason=missing use place: spr_study_door"}},
      {"a lock that is never released",
       {},
       [](game::World& w) { SetInputLock(w, 1.0); },
       {},
       {"bot: stuck", "place=rm_hall", "event=get_key", "reason=locked for 31 checks"}},
      {"an event without hint record",
       {{"no_hint_skip", "false"}},
       {},
       {"clk_vase"},
       {"bot: stuck", "place=rm_hall", "event=clk_vase", "reason=no hint record for clk_vase"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> without_hint = c.without_hint;
    BotRunSetup setup{.settings = c.settings, .prepare = c.prepare};
    setup.content = [without_hint](platform::ModuleRegistry& r,
                                   testing_support::ChapterJournal& j) {
      testing_support::RegisterPlayableChapterWith(r, j, without_hint);
    };
    BotRun run(std::move(setup));
    const std::optional<std::string> report = run.Play();
    ASSERT_TRUE(report);
    for (const std::string& part : c.expected) EXPECT_TRUE(Has(report, part)) << *report;
    ASSERT_NE(run.Bot(), nullptr);
    ASSERT_EQ(run.Bot()->AddedErrors().size(), 1u);
    EXPECT_EQ(run.Bot()->AddedErrors()[0], *report);
  }
}

// A puzzle with its own hint and no bot action, as the runes of a
// windowsill: the vase's click hinted by a 'custom_hint' record.
void VaseHintedByItsOwnHint(game::World& w) {
  w.hubs().common_impl.AddHintRecord("clk_vase",
                                     testing_support::PlayableHint("custom_hint", "rm_hall"));
}

// The step skip completes such an event only where the settings name it for
// the skip; any other failure still stops the run.
TEST(BotRun, AnEventWithoutBotActionIsCompletedByTheStepSkipOnlyWhereItIsNamed) {
  struct Case {
    const char* name;
    Settings settings;
    bool completes;
  };
  const std::vector<Case> cases = {
      {"not named", {}, false},
      {"another event named", {{"allow_skip.clk_exit", "true"}}, false},
      {"named, not true", {{"allow_skip.clk_vase", "1"}}, false},
      {"named", {{"allow_skip.clk_vase", "true"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BotRun run(BotRunSetup{.settings = c.settings, .prepare = VaseHintedByItsOwnHint});
    const std::optional<std::string> report = run.Play();
    ASSERT_TRUE(report);
    ASSERT_NE(run.Bot(), nullptr);
    if (c.completes) {
      EXPECT_TRUE(Has(report, "bot: completed")) << *report;
      EXPECT_EQ(run.UndoneEvents(), std::vector<std::string>{});
      EXPECT_EQ(run.Bot()->AddedErrors(), std::vector<std::string>{});
      continue;
    }
    for (const char* part :
         {"bot: stuck", "event=clk_vase", "reason=no bot action for a 'custom_hint' record"})
      EXPECT_TRUE(Has(report, part)) << *report;
    EXPECT_EQ(run.UndoneEvents(), (std::vector<std::string>{"clk_vase", "clk_exit"}));
  }
}

TEST(BotRun, WithAnAutomaticStartTheRunEndsTheApplicationWithItsOutcome) {
  struct Case {
    const char* name;
    std::vector<std::string> without_hint;
    int exit_code;
  };
  for (const Case& c : std::vector<Case>{{"completed", {}, 0}, {"stuck", {"clk_vase"}, 3}}) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> without_hint = c.without_hint;
    BotRunSetup setup{.settings = {{"start", "1"}, {"no_hint_skip", "false"}}};
    setup.content = [without_hint](platform::ModuleRegistry& r,
                                   testing_support::ChapterJournal& j) {
      testing_support::RegisterPlayableChapterWith(r, j, without_hint);
    };
    BotRun run(std::move(setup));
    run.rig().Start();
    const std::optional<std::string> report = run.Continue(3600.0);
    ASSERT_TRUE(report);
    EXPECT_TRUE(run.rig().platform().device().QuitRequested());
    EXPECT_EQ(run.rig().platform().device().ExitCode(), c.exit_code) << *report;
    // No collected logs are written when the application ends.
    EXPECT_EQ(run.rig().LogCount("BotAddedLogs"), 0);
  }
}

}  // namespace

#endif  // HOG_CHEATS
