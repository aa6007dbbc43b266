// The bonus chapter's end on the chapter's own start, with the real credits
// room behind the outro: the win video and the outro skipped, the credits
// left by their button; the "ext" record then holds the win, what the scene
// no longer used was released once, and one switch to the menu with the
// parameter "game" was asked for.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/levelext/levelext_table.h"
#include "game/levels/menu/menu_modules.h"
#include "platform/release_notices.h"
#include "support/room/room_chapter_rig.h"

namespace square_ending {

using testing_support::RoomChapterRig;

testing_support::RoomSetup EndingSetup() {
  return {.chapter = game::levelext::LevelextSpec(),
          .room = "rm_brokenastralsquare",
          .start = testing_support::RoomStart::OwnChapter,
          .more = [](platform::ModuleRegistry& registry, testing_support::ChapterJournal&) {
            game::RegisterMenuModules(registry);
          },
          .saved_game = true,
          .reached_by = {"beg_levelext"}};
}

TEST(BrokenAstralSquareEndingEndToEnd, TheCreditsRecordTheWinAndSwitchToTheMenuOnce) {
  RoomChapterRig rig{EndingSetup()};
  rig.BeginSaved({"opn_brokenastralsquare", "clk_spiritportal_note", "get_powerofadamini",
                  "see_spiritappearance", "use_powerofadamini", "win_mgagatha"});
  int releases = 0;
  std::vector<std::pair<std::string, std::optional<std::string>>> switches;
  rig.platform().bus().Subscribe(
      std::string(platform::notices::kReleaseUnused),
      [&releases](const platform::Value&) { ++releases; }, platform::kPlatformOwner);
  rig.Run([&] {
    rig.hubs().common.LevelSwitch = [&switches](const std::string& level,
                                                const std::optional<std::string>& param) {
      switches.emplace_back(level, param);
    };
  });
  ASSERT_EQ(rig.CurrentRoom(), "rm_brokenastralsquare");
  rig.Wait(4.0);
  ASSERT_TRUE(rig.Click("obj_int_dialog_video_skip", 2.0)) << "the outro";
  ASSERT_TRUE(rig.IsDone("see_outro4"));
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(rig.room().GetCurrent(), "rm_credits");
  EXPECT_FALSE(rig.Stored().progress["ext"].common.gamewin) << "not before the credits end";
  rig.Wait(5.5);
  ASSERT_TRUE(rig.Click("obj_credits_btn_quit", 2.0));
  EXPECT_TRUE(rig.Stored().progress["ext"].common.gamewin);
  ASSERT_EQ(switches.size(), 1u);
  EXPECT_EQ(switches[0].first, "menu");
  EXPECT_EQ(switches[0].second, std::optional<std::string>("game"));
  EXPECT_EQ(releases, 1) << "released once";
  rig.Wait(10.0);
  EXPECT_EQ(switches.size(), 1u) << "a late end changes nothing";
}

}  // namespace square_ending
