// Chapter 1 played as a player plays it, from the study's first entry, by
// the player's input and the clock only: every hint checked before each
// step, input free after it and no fault in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level1/level1_table.h"
#include "game/levels/level1/play/level1_script.h"
#include "game/levels/level2/level2_table.h"
#include "game/shared/hubs.h"
#include "support/play/play_reload_compare.h"
#include "support/play/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;

std::vector<testing_support::PlayStep> Script() {
  return testing_support::level1_visits::Level1Script();
}

// The whole chapter, every puzzle on the way played by its clicks, to the
// switch to chapter 2.
void PlayThrough(const testing_support::PlaySetup& setup) {
  PlayRig rig(setup);
  PlayScriptRunner runner(rig, testing_support::CompareAcrossTheReload);
  rig.Begin();
  ASSERT_TRUE(runner.Run(Script()));
  EXPECT_TRUE(runner.WrongHints().empty()) << runner.WrongHintsText();
  for (const char* win :
       {"win_homediumagatha", "win_mglock", "win_hospiritsvictim", "win_agathapower",
        "win_ipenvelope4", "win_mgstash", "win_mmgmusic", "win_hofamilyhistory", "win_fakewall",
        "win_mgturningmechanism", "win_crackinthewall", "see_outro"})
    EXPECT_TRUE(rig.IsDone(win)) << win;
  rig.Wait(3.0);
  EXPECT_EQ(testing_support::NextChapterEntryFaults(rig, game::level2::Level2Spec()),
            std::vector<std::string>{})
      << "one switch to chapter 2, into its first room";
  // The record chapter 2's play-through starts from is the one this end leaves.
  const platform::Value left = testing_support::NotedStartRecord(rig.journal(), "level2");
  EXPECT_EQ(left, testing_support::EndRecordOf(game::level1::Level1Spec()))
      << "the end record kept beside the play-through reads now:\n"
      << left.dump(2);
}

TEST(Level1PlaythroughTest, TheChapterPlaysThroughByInputOnADesktop) {
  PlayThrough({.chapter = testing_support::ChapterPlaySetup(game::level1::Level1Spec())});
}

// As `--platform android --device phone`.
TEST(Level1PlaythroughTest, TheChapterPlaysThroughByInputOnAPhone) {
  PlayThrough({.device = testing_support::PhoneDevice(),
               .chapter = testing_support::ChapterPlaySetup(game::level1::Level1Spec())});
}

}  // namespace
