// The whole game as a new player plays it, in the game's own story and in
// each test chapter's own, by the player's input and the clock only: the
// first launch from the consent to the new name's Play, then every chapter
// of the story in the order of play, by its test
// row's script with its reloads: a story chapter entered by the switch the
// one before requests, the story's last to its credits; then from the main
// menu the extras' door into the bonus chapter, played to its credits, whose
// exit announces the secret rooms. Every hint checked before each step,
// input free after it and no fault in the log, throughout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "game/whole_game/whole_game_setup.h"
#include "support/chapter/saved_game.h"
#include "support/chapter/story_won_record.h"
#include "support/play/play_menu.h"
#include "support/play/play_reload_compare.h"
#include "support/play/play_script_runner.h"

namespace {

using testing_support::PlayRig;
using testing_support::PlayScriptRunner;
using testing_support::PlayStep;
using testing_support::whole_game::UpToTheSwitch;
using testing_support::whole_game::WholeGameChapter;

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

// A run's end: the credits into the main menu that announces what the win
// opens. After the story, the record the bonus chapter's own play-through
// starts from is the one kept, and the rig follows the menu's door into the
// next chapter.
void ExpectTheRunWon(PlayRig& rig, const WholeGameChapter& chapter) {
  ExpectEveryRowDone(rig);
  const bool story = chapter.spec->progress_type == "std";
  if (story)
    testing_support::ExpectTheStoryCreditsIntoTheMenu(rig);
  else
    testing_support::ExpectTheBonusCreditsIntoTheMenu(rig);
  if (::testing::Test::HasFatalFailure() || !chapter.next) return;
  if (story) {
    const platform::Value now = testing_support::StartRecordParts(rig.Stored());
    EXPECT_EQ(now, testing_support::StartRecordParts(
                       testing_support::StoryWonRecord(rig.platform().log())))
        << "the story-won record kept beside the bonus chapter's play-through reads now:\n"
        << now.dump(2);
  }
  rig.platform().Click("dialog_common_button_center");
  rig.Wait(1.0);
  rig.MoveInto(*chapter.next);
}

// One chapter of the whole game, from the menu's door when it has one, by
// its row's script, to its switch or its credits.
void PlayTheChapter(PlayRig& rig, PlayScriptRunner& runner, const WholeGameChapter& chapter) {
  const std::string& name = chapter.spec->name;
  SCOPED_TRACE(name);
  ASSERT_NE(chapter.row, nullptr) << name << "'s tests declare no test row";
  const testing_support::ChapterTestRow& row = *chapter.row;
  if (row.clear_notes) row.clear_notes();
  if (row.from_the_menu) {
    ASSERT_TRUE(runner.Run(row.from_the_menu()));
    EXPECT_EQ(rig.LogCount("-> common.Start('" + name + "'"), 1) << "one switch into " << name;
  }
  ASSERT_TRUE(runner.Run(chapter.switches ? UpToTheSwitch(row.script()) : row.script()));
  EXPECT_TRUE(runner.WrongHints().empty()) << runner.WrongHintsText();
  if (row.notes) {
    EXPECT_EQ(row.notes(), std::vector<std::string>{});
  }
  if (chapter.switches)
    ExpectTheSwitch(rig, *chapter.next);
  else
    ExpectTheRunWon(rig, chapter);
}

using testing_support::whole_game::WholeGameStory;

void PlayTheWholeGame(const WholeGameStory& story, const platform::DeviceProfile& device) {
  PlayRig rig({.device = device, .chapter = testing_support::whole_game::WholeGameSetup(story)});
  PlayScriptRunner runner(rig, testing_support::CompareAcrossTheReload);
  testing_support::whole_game::Launch(rig);
  ASSERT_TRUE(runner.Run(testing_support::whole_game::FirstLaunchToTheFirstChapter("Ann")));
  EXPECT_EQ(rig.platform().profiles().GetCurrent().name, "Ann");
  const std::vector<WholeGameChapter> chapters =
      testing_support::whole_game::WholeGameChapters(story);
  EXPECT_EQ(rig.LogCount("-> common.Start('" + chapters.front().spec->name + "'"), 1)
      << "one switch into the first chapter";
  for (const WholeGameChapter& chapter : chapters) {
    ASSERT_NO_FATAL_FAILURE(PlayTheChapter(rig, runner, chapter));
  }
  // What the last looks did holds no fault either.
  EXPECT_TRUE(runner.Run({testing_support::play::Wait(0.5)}));
}

// The game's own story, and each test chapter in its own.
class WholeGamePlaythroughTest : public ::testing::TestWithParam<WholeGameStory> {};

TEST_P(WholeGamePlaythroughTest, TheWholeGamePlaysThroughByInputOnADesktop) {
  PlayTheWholeGame(GetParam(), {});
}

// As `--platform android --device phone`.
TEST_P(WholeGamePlaythroughTest, TheWholeGamePlaysThroughByInputOnAPhone) {
  PlayTheWholeGame(GetParam(), testing_support::PhoneDevice());
}

INSTANTIATE_TEST_SUITE_P(Stories, WholeGamePlaythroughTest,
                         ::testing::ValuesIn(testing_support::whole_game::WholeGameStories()),
                         [](const ::testing::TestParamInfo<WholeGameStory>& info) {
                           return info.param.name;
                         });

}  // namespace
