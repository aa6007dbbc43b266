// The whole game as a new player plays it, by the player's input and the
// clock only: the first launch from the consent to the new name's Play,
// chapters 1, 2 and 3 each entered by the switch the one before requests,
// with their reloads, to the story's credits; then from the main menu the
// extras' door into the bonus chapter, played with its reloads to its
// credits, whose exit announces the secret rooms. Every hint checked before
// each step, input free after it and no fault in the log, throughout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level1/play/level1_script.h"
#include "game/levels/level2/play/level2_script.h"
#include "game/levels/level3/play/level3_script.h"
#include "game/levels/levelext/play/levelext_play.h"
#include "game/levels/levelext/play/levelext_script.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "game/shared/hubs.h"
#include "game/whole_game/whole_game_setup.h"
#include "support/chapter/saved_game.h"
#include "support/play/play_menu.h"
#include "support/play/play_reload_compare.h"
#include "support/play/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;
using testing_support::PlayStep;
using testing_support::whole_game::UpToTheSwitch;

// Every row of the chapter the rig is in is done.
void ExpectEveryRowDone(PlayRig& rig) {
  for (const game::ProgressRow& row : testing_support::ChapterRows(rig))
    EXPECT_TRUE(rig.IsDone(row.event)) << rig.Table().name << ": " << row.event;
}

// A story chapter's end met by the next one: every row done, one switch
// into the next chapter's first room, and the record it starts from is the
// one kept beside the ended chapter's play-through, which the next
// chapter's own play-through starts from. The rig follows into it.
void ExpectTheSwitch(PlayRig& rig, const game::ChapterSpec& next) {
  ExpectEveryRowDone(rig);
  std::vector<std::string> faults = testing_support::NextChapterEntryFaults(rig, next);
  for (double t = 0.0; t < 10.0 && !faults.empty(); t += 0.1) {
    rig.Wait(0.1);
    faults = testing_support::NextChapterEntryFaults(rig, next);
  }
  EXPECT_EQ(faults, std::vector<std::string>{})
      << "one switch to " << next.name << ", into its first room";
  const platform::Value left = testing_support::NotedStartRecord(rig.journal(), next.name);
  EXPECT_EQ(left, testing_support::EndRecordOf(rig.Table()))
      << rig.Table().name << "'s end record kept beside its play-through reads now:\n"
      << left.dump(2);
  rig.MoveInto(next);
}

// The story's end: the credits into the main menu that announces the
// bonus, with the record the bonus chapter's own play-through starts from.
void ExpectTheStoryWon(PlayRig& rig) {
  ExpectEveryRowDone(rig);
  testing_support::ExpectTheStoryCreditsIntoTheMenu(rig);
  if (::testing::Test::HasFatalFailure()) return;
  const platform::Value now = testing_support::StartRecordParts(rig.Stored());
  EXPECT_EQ(
      now, testing_support::StartRecordParts(testing_support::StoryWonRecord(rig.platform().log())))
      << "the story-won record kept beside the bonus chapter's play-through reads now:\n"
      << now.dump(2);
  rig.platform().Click("dialog_common_button_center");
  rig.Wait(1.0);
  rig.MoveInto(game::levelext::LevelextSpec());
}

void PlayTheWholeGame(const platform::DeviceProfile& device) {
  PlayRig rig({.device = device, .chapter = testing_support::whole_game::WholeGameSetup()});
  PlayScriptRunner runner(rig, testing_support::CompareAcrossTheReload);
  testing_support::whole_game::Launch(rig);
  ASSERT_TRUE(runner.Run(testing_support::whole_game::FirstLaunchToChapterOne("Ann")));
  EXPECT_EQ(rig.platform().profiles().GetCurrent().name, "Ann");
  EXPECT_EQ(rig.LogCount("-> common.Start('level1'"), 1) << "one switch into chapter 1";

  ASSERT_TRUE(runner.Run(UpToTheSwitch(testing_support::visits::Level1Script())));
  ExpectTheSwitch(rig, game::level2::Level2Spec());
  ASSERT_TRUE(runner.Run(UpToTheSwitch(testing_support::level2_visits::Level2Script())));
  ExpectTheSwitch(rig, game::level3::Level3Spec());
  ASSERT_TRUE(runner.Run(testing_support::level3_visits::Level3Script()));
  EXPECT_TRUE(runner.WrongHints().empty()) << runner.WrongHintsText();
  ExpectTheStoryWon(rig);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());

  testing_support::levelext_visits::SceneHintMisses().clear();
  ASSERT_TRUE(runner.Run(testing_support::levelext_visits::ExtrasToTheBonusChapter()));
  EXPECT_EQ(rig.LogCount("-> common.Start('levelext'"), 1) << "one switch into the bonus";
  ASSERT_TRUE(runner.Run(testing_support::levelext_visits::LevelextScript()));
  EXPECT_TRUE(runner.WrongHints().empty()) << runner.WrongHintsText();
  EXPECT_EQ(testing_support::levelext_visits::SceneHintMisses(), std::vector<std::string>{});
  ExpectEveryRowDone(rig);
  testing_support::ExpectTheBonusCreditsIntoTheMenu(rig);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // What the last looks did holds no fault either.
  EXPECT_TRUE(runner.Run({testing_support::play::Wait(0.5)}));
}

TEST(WholeGamePlaythroughTest, TheWholeGamePlaysThroughByInputOnADesktop) { PlayTheWholeGame({}); }

// As `--platform android --device phone`.
TEST(WholeGamePlaythroughTest, TheWholeGamePlaysThroughByInputOnAPhone) {
  PlayTheWholeGame(testing_support::PhoneDevice());
}

}  // namespace
