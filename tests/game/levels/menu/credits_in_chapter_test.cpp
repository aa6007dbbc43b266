// The credits as a menu module of a chapter world: entered as a bonus room
// they return to the game room, and a story left during them runs them again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/menu/rm_credits/credits.h"
#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace game::menu {
namespace {

using testing_support::ChapterJournal;
using testing_support::ChapterRig;

ChapterRig CreditsChapterRig() {
  return ChapterRig({.game_folders = {"levels/menu"},
                     .content =
                         [](platform::ModuleRegistry& registry, ChapterJournal& journal) {
                           testing_support::RegisterFixtureChapter(registry, journal);
                           registry.Register(std::string(CreditsRoom::kPath),
                                             [] { return std::make_unique<CreditsRoom>(); });
                         },
                     .chapter = testing_support::FixtureRigChapter()});
}

TEST(CreditsInAChapter, ABonusRoomVisitReturnsToTheGameRoomAndItsWidgets) {
  ChapterRig rig = CreditsChapterRig();
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  ASSERT_EQ(rig.room().GetCurrent(), "rm_hall");
  rig.Run([&] { rig.hubs().common_impl.EnterBonusRm("rm_credits"); });
  rig.Wait(0.6);
  ASSERT_EQ(rig.room().GetCurrent(), "rm_credits");
  EXPECT_EQ(rig.world().hubs().common.GetCurrentRoom().value_or(""), "rm_hall");
  // The fixture's texts hold no credits: the room fades out and leaves.
  rig.Wait(2.0 + 0.6);
  EXPECT_EQ(rig.room().GetCurrent(), "rm_hall");
}

TEST(CreditsInAChapter, AStoryLeftDuringItsCreditsRunsThemAgainAndRecordsTheWin) {
  ChapterRig rig = CreditsChapterRig();
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  rig.Run([&] {
    rig.progress().events["see_outro3"].done = 1;
    rig.hubs().common.GotoRoom("rm_credits", {});
  });
  rig.Wait(1.0);
  ASSERT_EQ(rig.room().GetCurrent(), "rm_credits");
  rig.Restart();
  rig.Start();
  rig.Wait(1.0);
  EXPECT_EQ(rig.room().GetCurrent(), "rm_credits");
  EXPECT_FALSE(rig.Stored().progress["std"].common.gamewin);
  rig.Run([&] {
    EXPECT_TRUE(rig.world().FindAs<CreditsRoom>(CreditsRoom::kName)->SaveGameWinState());
  });
  EXPECT_TRUE(rig.Stored().progress["std"].common.gamewin);
}

}  // namespace
}  // namespace game::menu
