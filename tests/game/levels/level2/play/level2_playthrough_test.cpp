// Chapter 2 played as a player plays it, from the square's first entry after
// chapter 1 to the switch to chapter 3, by the player's input and the clock
// only: every hint checked before each step, input free after it, no fault
// in the log, and three reloads compared on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/level2_table.h"
#include "game/levels/level2/play/level2_script.h"
#include "game/levels/level3/level3_table.h"
#include "game/shared/hubs.h"
#include "support/chapter/saved_game.h"
#include "support/play/play_reload_compare.h"
#include "support/play/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;

std::vector<testing_support::PlayStep> Script() {
  return testing_support::level2_visits::Level2Script();
}

void PlayThrough(const platform::DeviceProfile& device) {
  PlayRig rig(
      {.device = device, .chapter = testing_support::ChapterPlaySetup(game::level2::Level2Spec())});
  PlayScriptRunner runner(rig, testing_support::CompareAcrossTheReload);
  rig.BeginAtChapterStart();
  ASSERT_TRUE(runner.Run(Script()));
  EXPECT_TRUE(runner.WrongHints().empty()) << runner.WrongHintsText();
  for (const game::ProgressRow& row : testing_support::ChapterRows(rig))
    EXPECT_TRUE(rig.IsDone(row.event)) << row.event;
  rig.Wait(3.0);
  EXPECT_EQ(testing_support::NextChapterEntryFaults(rig, game::level3::Level3Spec()),
            std::vector<std::string>{})
      << "one switch to chapter 3, into its first room";
  // The record chapter 3's play-through starts from is the one this end leaves.
  const platform::Value left = testing_support::NotedStartRecord(rig.journal(), "level3");
  EXPECT_EQ(left, testing_support::EndRecordOf(game::level2::Level2Spec()))
      << "the end record kept beside the play-through reads now:\n"
      << left.dump(2);
}

TEST(Level2PlaythroughTest, TheChapterPlaysThroughByInputOnADesktop) { PlayThrough({}); }

// As `--platform android --device phone`.
TEST(Level2PlaythroughTest, TheChapterPlaysThroughByInputOnAPhone) {
  PlayThrough(testing_support::PhoneDevice());
}

}  // namespace
