// Achievements and play statistics: the award queue on the injected clock,
// the threshold counters, the hidden-object find runs and win times, and
// nothing counted in the replay progress.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/shared/hubs.h"
#include "support/framework/runs_world.h"

namespace game {
namespace {

using platform::Value;
using testing::ElementsAre;
using testing_support::RunsWorld;

class ProgressAchievementsTest : public testing::Test {
 protected:
  void SetUp() override {
    w.hubs().interface.ShowAchievements = [this](const std::string& name) {
      shown.push_back(name);
    };
    w.hubs().common_impl.TutorialShow = [this](const std::string& page) {
      pages.push_back(page);
    };
  }
  CommonImpl& rules() { return w.hubs().common_impl; }
  Value& Count() { return (*w.record().achievements)["count"]; }
  int Done(const char* name) { return (*w.record().achievements)[name]["done"].get<int>(); }
  // One win of the scene after `seconds` on its stopwatch.
  void WinHo(const std::string& scene, double seconds) {
    w.Play({("win_" + scene.substr(3)).c_str()});
    rules().PassingHoStart(scene);
    w.platform().Advance(seconds);
    rules().PassingHoWin(scene);
  }

  RunsWorld w;
  std::vector<std::string> shown;
  std::vector<std::string> pages;
};

TEST_F(ProgressAchievementsTest, QueueHandsOneNamePerTickAndMarksWaitingOnesAtOnce) {
  // Three fast scenes: the first award shows at once, the others wait.
  WinHo("ho_a", 10.0);
  EXPECT_THAT(shown, ElementsAre("not_hint_ho_0"));
  EXPECT_THAT(pages, ElementsAre("tutorial_achievements"));
  EXPECT_EQ(Done("ho_one_min"), 0);  // waiting
  w.platform().Advance(0.5 + platform::Platform::kTick);
  EXPECT_THAT(shown, ElementsAre("not_hint_ho_0", "ho_one_min"));
  EXPECT_EQ(Done("ho_one_min"), 1);
  // Awarding an earned name does nothing.
  WinHo("ho_b", 10.0);
  w.platform().Advance(2.0);
  EXPECT_THAT(shown, ElementsAre("not_hint_ho_0", "ho_one_min"));
  EXPECT_EQ(pages.size(), 1u);
}

TEST_F(ProgressAchievementsTest, WinTimesDriveTheRunAndTheDurationAwards) {
  // Two fast, one slow, three fast: the run goes 1, 2, 0, 1, 2, 3.
  std::vector<int> run;
  const double times[] = {30.0, 170.0, 700.0, 70.0, 90.0, 100.0};
  int i = 0;
  for (double t : times) {
    WinHo("ho_s" + std::to_string(i++), t);
    run.push_back(Count()["ho_3"].get<int>());
  }
  EXPECT_THAT(run, ElementsAre(1, 2, 0, 1, 2, 3));
  w.platform().Advance(5.0);
  EXPECT_EQ(Done("ho_three_1"), 1);
  EXPECT_EQ(Done("ho_ten_min"), 1);
  EXPECT_EQ(Done("ho_one_min"), 1);  // the 30 s scene
  EXPECT_EQ(Count()["win_ho"], 6);
  EXPECT_EQ(Done("not_hint_ho_1"), 1);
}

TEST_F(ProgressAchievementsTest, ThreeFindsWithinThreeSecondsOfTheFirstPanelShow) {
  w.Play({"win_desk"});
  rules().PassingHoStart(std::string("ho_desk"));
  for (int find = 0; find < 3; ++find) {
    w.platform().Advance(0.8);
    rules().PassingHoCheck(std::string("ho_desk"));
  }
  w.platform().Advance(1.0);
  EXPECT_EQ(Done("ho_three_obj_three"), 1);
  // Later finds run against the stopwatch of the first of their run.
  for (int find = 0; find < 2; ++find) {
    w.platform().Advance(2.0);
    rules().PassingHoCheck(std::string("ho_desk"));
  }
  EXPECT_EQ(Done("ho_five_obj_five"), 0);
}

TEST_F(ProgressAchievementsTest, SkippedMiniGameCountsForNothingButLosesItsStopwatch) {
  w.Play({"win_lock"});
  rules().PassingMgStart(std::string("lock"));
  w.Entry("win_lock").skip_clk = true;
  rules().PassingMgWin(std::string("lock"));
  EXPECT_EQ(Count()["win_mg"], 0);
  EXPECT_EQ(Count()["win_mg_one_min"], 0);
  EXPECT_FALSE(w.scene().Exists("tmr_achiev_lock"));
  EXPECT_TRUE(w.Sounded("audio/aud_win_mmg"));
  // Without a stopwatch the time tests are skipped with a trace.
  rules().PassingMgWin(std::string("lock"));
  const auto& lines = w.platform().log().Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "Error: timer 'tmr_achiev_lock' does not exist. Can't check achievements."),
            1);
}

TEST_F(ProgressAchievementsTest, ReplayProgressCountsOnlyTheSecretWins) {
  w.Play({"win_desk"}, "scr");
  rules().PassingHoStart(std::string("ho_desk"));
  EXPECT_TRUE(w.scene().Exists("tmr_achiev_desk"));  // started in every progress type
  rules().PassingHoCheck(std::string("ho_desk"));
  rules().PassingHoWin(std::string("ho_desk"));
  EXPECT_EQ(Count()["win_ho"], 0);
  EXPECT_TRUE(w.scene().Exists("tmr_achiev_desk"));
  w.platform().Advance(1.0);
  EXPECT_TRUE(shown.empty());
}

TEST_F(ProgressAchievementsTest, HardModeListAndSlots) {
  rules().CountHardMode(1);
  rules().CountHardMode(2);
  EXPECT_EQ(Count()["hard_mode"], Value::array({2}));  // the story run has not started
  w.record().progress["std"].common.gamestart = true;
  rules().CountHardMode(1);
  rules().CountHardMode(1);
  EXPECT_EQ(Count()["hard_mode"], Value::array({2, 1}));
  EXPECT_EQ(rules().GetNameAchiev(20), "get_collect2_2");
  EXPECT_EQ(rules().GetNameAchiev(22), std::nullopt);
  EXPECT_EQ(rules().GetPosAchiev("not_hint_ho_0"), 1);
  EXPECT_EQ(rules().GetPosAchiev("hard_mode"), -1);
}

}  // namespace
}  // namespace game
