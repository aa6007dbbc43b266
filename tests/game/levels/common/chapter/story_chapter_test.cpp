// A chapter written only as a table, a walkthrough file and rooms of rows:
// the fixture's second chapter takes the place "level2" in a test's
// catalogue. The install registers it with its replay rows, the menu's play
// choice continues it where chapter 1's end leaves the record, chapter 1's
// last step switches into it live, and the play script plays it to its end
// by input, through a reload.
#include "game/levels/common/chapter/story_chapter.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fixtures/second_chapter/second_chapter.h"
#include "game/game_install.h"
#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level1/level1_table.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/game_mode.h"
#include "platform/action_registry.h"
#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/play/play_rig.h"
#include "support/play/play_script_runner.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"
#include "support/platform/walkthrough_reader.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing_support::ChapterJournal;
using testing_support::ChapterRigSetup;
using testing_support::SecondChapterSpec;
using testing_support::TempDir;
namespace play = testing_support::play;

// Lay the assets before building a rig, because the rig takes the returned path as its assets
// root.
fs::path LayAssets(const TempDir& dir) {
  return testing_support::GameAssetsWith(dir,
                                         fs::path(HOG_TEST_FIXTURES) / "second_chapter" / "assets");
}

// Chapter 1 and the second chapter on the game's assets with the second
// chapter's laid beside them, started into `chapter`.
ChapterRigSetup SecondChapterSetup(const fs::path& assets,
                                   const ChapterSpec& chapter = SecondChapterSpec()) {
  // Both chapters' modules, replay rows and catalogue entries go in whatever `chapter` is.
  // `chapter` only picks the start, so a run begun in level1 can switch into level2 with nothing
  // more to register.
  return {.assets_root = assets,
          .content =
              [](platform::ModuleRegistry& registry, ChapterJournal&) {
                RegisterMenuModules(registry);
                RegisterChapterModules(registry, level1::Level1Spec());
                RegisterChapterModules(registry, SecondChapterSpec());
              },
          .replays =
              [](ReplayCatalogue& replays) {
                testing_support::ReplaysOf(level1::Level1Spec())(replays);
                // The 2 matches the order the install test expects of level2 in the catalogue.
                replays.AddChapter(ReplayRowsOf(SecondChapterSpec(), 2));
              },
          .chapters = testing_support::CatalogueWithSecondChapter(),
          .chapter = chapter};
}

// Keeps the order of the rows, so an ElementsAre on the result checks the rooms' sequence as well
// as their names.
std::vector<std::string> Modules(const std::vector<ExpeditionRoomRow>& rows) {
  std::vector<std::string> out;
  for (const ExpeditionRoomRow& row : rows) out.push_back(row.module);
  return out;
}

// Works on a bare platform with the source assets and no rig: nothing is started, so what it finds
// comes from the install alone.
TEST(StoryChapterTest, TheInstallRegistersACatalogueChapterWithItsReplayRows) {
  TempDir dir;
  platform::Platform p(
      testing_support::TestPlatformOptions(dir, {.assets_root = HOG_SOURCE_ASSETS}));
  const std::shared_ptr<ReplayCatalogue> replays =
      InstallGame(p, {.chapters = testing_support::CatalogueWithSecondChapter()});
  EXPECT_TRUE(p.modules().Exists("assets/levels/level2/mod_level2"));
  EXPECT_TRUE(p.modules().Exists("assets/levels/level2/mod_level2_inv"));
  EXPECT_TRUE(p.modules().Exists("assets/levels/level2/rm_villagesquare/mod_villagesquare"));
  EXPECT_TRUE(p.modules().Exists("assets/levels/level2/rm_pharmacy/mod_pharmacy"));
  // Fatal, because the checks below index entries 0 and 1 and would read past the end of a shorter
  // list.
  ASSERT_GE(replays->Chapters().size(), 2u);
  EXPECT_EQ(replays->Chapters()[0].folder, "level1");
  EXPECT_EQ(replays->Chapters()[1].folder, "level2");
  EXPECT_EQ(replays->Chapters()[1].order, 2);
  EXPECT_THAT(Modules(replays->Chapters()[1].rooms),
              ElementsAre("rm_villagesquare", "rm_pharmacy"));
  // Chapter 1's six rooms and the second chapter's two, then the later chapters' rooms.
  std::size_t later = 0;
  // Rooms from index 2 on are summed rather than written as a number, so later chapters may gain
  // rooms freely. With later chapters of 7 and 5 rooms, for example, the total expected is 8 + 12
  // = 20.
  for (std::size_t i = 2; i < replays->Chapters().size(); ++i)
    later += replays->Chapters()[i].rooms.size();
  EXPECT_EQ(replays->Rooms().size(), 8u + later);
}

TEST(StoryChapterTest, ThePlayChoiceContinuesItWhereChapterOnesEndLeavesTheRecord) {
  TempDir dir;
  testing_support::ChapterRig rig(SecondChapterSetup(LayAssets(dir)));
  rig.NewProfile();
  // As the torture chamber's end writes the record.
  ProfileRecord saved;
  saved.gamemode = static_cast<int>(GameMode::casual);
  ProgressCommon& run = saved.progress["std"].common;
  run.chapter = "level2";
  run.gamestart = true;
  run.currentroom = "rm_villagesquare";
  // The record has to be saved before the play choice is made, since the choice continues from it.
  rig.Save(saved);

  ASSERT_TRUE(rig.PlayFromChoice());
  rig.Wait(3.0);

  auto* chapter = rig.world().FindAs<StoryChapter>("level2");
  ASSERT_NE(chapter, nullptr);
  // Compares addresses, not contents: the running chapter must hold the very table that
  // SecondChapterSpec returns, and an equal copy would fail.
  EXPECT_EQ(&chapter->spec(), &SecondChapterSpec());
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>("rm_villagesquare"));
  // The console's room list reads the chapter's rooms.
  EXPECT_THAT(rig.world().game().room_names, ElementsAre("rm_villagesquare", "rm_pharmacy"));
  // The saved record listed no events, so this key can only have come in while the chapter
  // started. Its presence is checked, not that it is done.
  EXPECT_TRUE(rig.world().record().progress["std"].events.contains("use_recipe"));
  EXPECT_EQ(rig.LogCount("; back to the menu"), 0);
}

// The second chapter's play, from its first room to its end.
std::vector<testing_support::PlayStep> SecondChapterSteps() {
  // The order matters: each item is picked up by a click before it is dragged. The reload falls
  // between the lantern's use and the travel, so the pharmacy is reached from a state rebuilt out
  // of the record.
  return {
      play::Click("spr_villagesquare_lantern", 2.0),
      play::Drag("inv_lantern", "obj_villagesquare_use_lantern"),
      play::Reload("after the lantern"),
      play::Travel("grm_villagesquare_pharmacy"),
      play::Click("spr_pharmacy_recipe", 2.0),
      play::Drag("inv_recipe", "obj_pharmacy_use_recipe"),
  };
}

// An ASSERT in this helper leaves only the helper. The calling test goes on with its own remaining
// checks.
void ExpectSecondChapterPlayed(testing_support::PlayRig& rig) {
  const ProgressSet& set = rig.world().record().progress["std"];
  for (const char* event : {"opn_villagesquare", "get_lantern", "use_lantern", "opn_pharmacy",
                            "get_recipe", "use_recipe"}) {
    // Looked up with find because the set is const, and so that a missing event is reported by
    // name instead of being read as an empty entry.
    const auto it = set.events.find(event);
    ASSERT_NE(it, set.events.end()) << event;
    EXPECT_EQ(it->second.done, 1) << event;
  }
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>("rm_pharmacy"));
}

TEST(StoryChapterTest, ThePlayScriptPlaysItToItsEndThroughAReload) {
  TempDir dir;
  testing_support::PlayRig rig({.chapter = SecondChapterSetup(LayAssets(dir))});
  testing_support::PlayScriptRunner runner(rig);
  rig.Begin();
  ASSERT_TRUE(runner.Run(SecondChapterSteps()));
  EXPECT_THAT(runner.WrongHints(), ::testing::IsEmpty());
  ExpectSecondChapterPlayed(rig);
}

// Chapter 1 saved in the torture chamber with the hanging ball made: every
// row of its walkthrough before the ball's use done.
ProfileRecord BeforeTheCrackInTheWall(const fs::path& assets) {
  // Read from the laid assets, so the record follows the same walkthrough file the chapter plays
  // by.
  const WalkthroughTable table =
      testing_support::WalkthroughReader().Read(assets, WalkthroughFileOf("level1"));
  ProfileRecord record;
  record.gamemode = static_cast<int>(GameMode::casual);
  ProgressSet& set = record.progress["std"];
  set.common.chapter = "level1";
  set.common.gamestart = true;
  set.common.currentroom = "rm_torturechamber";
  // The cut relies on the file's row order: rows a, b, use_hanging_ball, c would leave a and b
  // done and c absent. If the event were renamed in the file, the loop would mark every row done.
  for (const ProgressRow& row : table.rows) {
    if (row.event == "use_hanging_ball") break;
    set.events[row.event].done = 1;
  }
  return record;
}

TEST(StoryChapterTest, ChapterOnesLastStepSwitchesIntoItLiveAndItPlaysToItsEnd) {
  TempDir dir;
  const fs::path assets = LayAssets(dir);
  testing_support::PlayRig rig({.chapter = SecondChapterSetup(assets, level1::Level1Spec())});
  testing_support::PlayScriptRunner runner(rig);
  testing_support::AddPlayerProfile(rig.platform().profiles());
  // The profile comes first, then its record, then the start, so that the chapter comes up from
  // the saved state and not from a new game.
  rig.Save(BeforeTheCrackInTheWall(assets));
  rig.Start();
  rig.Wait(3.0);
  ASSERT_NE(rig.world().FindAs<StoryChapter>("level1"), nullptr);
  // The record names only done events and no inventory. Having the ball in hand shows that the
  // start worked it out from rows done up to, but not including, its use.
  ASSERT_TRUE(rig.Has("inv_hanging_ball"));

  std::vector<testing_support::PlayStep> steps = {
      play::OpenZone("gzz_torturechamber_crackinthewall"),
      play::Drag("inv_hanging_ball", "obj_crackinthewall_use_hanging_ball", 4.0),
  };
  // Clicks the points 1 to 5 in turn, giving each half a second.
  for (int k = 1; k <= 5; ++k)
    steps.push_back(play::Click("obj_crackinthewall_point_" + std::to_string(k), 0.5));
  steps.push_back(play::Wait(3.0));
  steps.push_back(play::Video(false));
  // Leaves time after the video for the switch, whose result the checks below read.
  steps.push_back(play::Wait(3.0));
  ASSERT_TRUE(runner.Run(steps));
  EXPECT_TRUE(rig.IsDone("win_crackinthewall"));
  EXPECT_TRUE(rig.IsDone("see_outro"));

  // Found in the same rig with no reload or restart in between, which is what makes the switch a
  // live one.
  auto* chapter = rig.world().FindAs<StoryChapter>("level2");
  ASSERT_NE(chapter, nullptr) << "the switch ran the second chapter's table";
  EXPECT_EQ(&chapter->spec(), &SecondChapterSpec());
  EXPECT_EQ(rig.world().record().progress["std"].common.chapter, "level2");
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>("rm_villagesquare"));
  EXPECT_THAT(rig.world().game().room_names, ElementsAre("rm_villagesquare", "rm_pharmacy"));

  // The same steps as in the test that starts in this chapter, so a chapter entered by the switch
  // must play, and survive its reload, just as one started directly.
  ASSERT_TRUE(runner.Run(SecondChapterSteps()));
  EXPECT_THAT(runner.WrongHints(), ::testing::IsEmpty());
  ExpectSecondChapterPlayed(rig);
  EXPECT_EQ(rig.LogCount("; back to the menu"), 0);
}

}  // namespace
}  // namespace game
