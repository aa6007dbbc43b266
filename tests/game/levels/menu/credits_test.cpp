// The credits: pages built from numbered string ids, one way out per visit,
// and the win that a finished story records on leaving.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/shared/hubs.h"
#include "support/menu/menu_rig.h"

namespace game::menu {
namespace {

using platform::Num;
using platform::Value;
using testing_support::MenuRig;

std::string Lines(int n) {
  std::string text = "line";
  for (int i = 1; i < n; ++i) text += "\nline";
  return text;
}

// A lone title, a section over several pages, an oversize entry between two
// small ones.
Value PagedCredits() {
  Value v = {{"credits_title_1", "Alone"}, {"credits_title_2", "Many"}, {"credits_title_3", "Big"}};
  for (int m = 1; m <= 9; ++m) {
    v["credits_subtitle_2_" + std::to_string(m)] = "Role " + std::to_string(m);
    v["credits_text_2_" + std::to_string(m)] = Lines(2);
  }
  v["credits_subtitle_3_1"] = "Small";
  v["credits_text_3_1"] = "one";
  v["credits_subtitle_3_2"] = "Huge";
  v["credits_text_3_2"] = Lines(40);
  v["credits_subtitle_3_3"] = "After";
  v["credits_text_3_3"] = "two";
  return v;
}

void OpenCredits(MenuRig& rig) {
  rig.Run([](World& w) { w.hubs().common.MenuCredits(); });
  rig.Advance(0.55);
  ASSERT_EQ(rig.Current(), "rm_credits");
}

std::vector<std::string> ShownEntries(MenuRig& rig) {
  return rig.platform().scene().ChildNames(CreditsRoom::kShowEntries);
}

TEST(Credits, PagesFollowTheirSectionsAndHeights) {
  MenuRig rig({.credits_texts = PagedCredits()});
  EnterMenu(rig);
  OpenCredits(rig);
  CreditsRoom& credits = *rig.Room<CreditsRoom>();
  platform::SceneGraph& scene = rig.platform().scene();
  // Page 1: the title alone, centred by its own height.
  EXPECT_EQ(credits.ScreenCurrent(), 1);
  EXPECT_THAT(ShownEntries(rig), testing::IsEmpty());
  EXPECT_GT(credits.HighScreen(), 0);
  EXPECT_DOUBLE_EQ(scene.GetNum(CreditsRoom::kShow, Num::pos_y), -credits.HighScreen() / 2);
  // Section 2 runs over pages: only its first carries the title.
  std::vector<std::size_t> entries;
  int pages_of_2 = 0;
  while (credits.ScreenCurrent() <= 2 && pages_of_2 < 6) {
    rig.Advance(5.0);
    if (credits.ScreenCurrent() != 2) break;
    ++pages_of_2;
    entries.push_back(ShownEntries(rig).size() / 2);
    EXPECT_LE(credits.HighScreen(), CreditsRoom::kMaxHeight);
  }
  EXPECT_GE(pages_of_2, 2);
  std::size_t total = 0;
  for (std::size_t n : entries) total += n;
  EXPECT_EQ(total, 9u);
  // Section 3: the huge entry stands alone on its page, with a trace line.
  while (credits.ScreenCurrent() == 2) rig.Advance(5.0);
  EXPECT_EQ(ShownEntries(rig).size(), 2u);  // "Small" on the title page
  rig.Advance(5.0);
  EXPECT_THAT(ShownEntries(rig),
              testing::ElementsAre("txt_credits_subtitle_3_2", "txt_credits_text_3_2"));
  EXPECT_EQ(rig.LogCount("entry 2 of section 3 is taller than a page"), 1);
  rig.Advance(5.0);
  EXPECT_THAT(ShownEntries(rig),
              testing::ElementsAre("txt_credits_subtitle_3_3", "txt_credits_text_3_3"));
  // Then no title 4: the room fades out over 2 s and leaves for the menu.
  EXPECT_EQ(rig.AdvanceCounting(5.0 + 2.0 + 0.6, "rm_menu"), 1);
}

TEST(Credits, NoFirstTitleEndsAtOnceAndAMissingIdShowsAsItself) {
  MenuRig rig({.credits_texts = Value::object()});
  EnterMenu(rig);
  OpenCredits(rig);
  EXPECT_EQ(rig.platform().strings().Text("credits_title_1"), "credits_title_1");
  EXPECT_EQ(rig.AdvanceCounting(2.0 + 0.6, "rm_menu"), 1);
}

TEST(Credits, TheQuitButtonWaitsFiveSecondsAndLeavesOnceWhateverAsksAgain) {
  MenuRig rig({.credits_texts = PagedCredits()});
  EnterMenu(rig);
  OpenCredits(rig);
  platform::SceneGraph& scene = rig.platform().scene();
  rig.Advance(4.0);
  EXPECT_EQ(scene.GetNum(CreditsRoom::kQuit, Num::input), 0.0);
  rig.Advance(1.1);
  EXPECT_EQ(scene.GetNum(CreditsRoom::kQuit, Num::input), 1.0);
  EXPECT_TRUE(rig.platform().Click(CreditsRoom::kQuit));
  rig.Run([](World& w) { w.FindAs<CreditsRoom>(CreditsRoom::kName)->QuitClk(); });
  rig.platform().bus().Send(platform::notices::kAndroidBack);
  EXPECT_EQ(rig.AdvanceCounting(0.8 + 0.6, "rm_menu"), 1);
  EXPECT_EQ(rig.AdvanceCounting(3.0, "rm_menu"), 0);
  EXPECT_EQ(rig.Current(), "rm_menu");
}

TEST(Credits, AWonStoryIsSavedAndTheMenuAnnouncesItsBonusOnce) {
  MenuRig rig;
  EnterMenu(rig);
  rig.Run([](World& w) {
    w.platform().profiles().Add("Ann");
    w.platform().profiles().SetCurrent("Ann");
    w.record().currentprogress = "std";
    w.record().progress["std"].events["see_outro3"].done = 1;
    w.hubs().common.SaveAll();
  });
  OpenCredits(rig);
  EXPECT_TRUE(rig.world().record().progress["std"].common.gamewin);  // in memory at once
  rig.Advance(5.5);
  EXPECT_TRUE(rig.platform().Click(CreditsRoom::kQuit));
  rig.Advance(1.0);  // the quit fade, then the switch to the menu world
  rig.Advance(0.6);
  EXPECT_EQ(rig.Current(), "rm_menu");
  EXPECT_TRUE(rig.WindowOpen("common"));
  EXPECT_TRUE(rig.world().record().bonusunlock.value_or(false));
  rig.Restart();
  EnterMenu(rig);
  EXPECT_TRUE(rig.world().record().progress["std"].common.gamewin);
  EXPECT_FALSE(rig.WindowOpen("common"));
}

TEST(Credits, TheirMusicIsNotCutOffByTheRotation) {
  MenuRig rig({.credits_texts = PagedCredits()});
  EnterMenu(rig);
  OpenCredits(rig);
  platform::Platform& p = rig.platform();
  ASSERT_TRUE(p.sound().IsPlaying("audio/aud_credits_mus"));
  // The track has no row in the length table: it gets the default length,
  // and the rotation waits that long before its next track.
  EXPECT_NEAR(p.timers().Remaining("tmr_mus_env"), 180.0, 1.0);
  rig.Advance(20.0);
  ASSERT_EQ(rig.Current(), "rm_credits");
  EXPECT_TRUE(p.sound().IsPlaying("audio/aud_credits_mus"));
  EXPECT_FALSE(p.sound().IsPlaying("audio/aud_main_theme_mus"));
}

}  // namespace
}  // namespace game::menu
