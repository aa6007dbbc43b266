/*
 * Checks which analytics reports cross the platform bridge when a progress event is set done. The
 * fixture fills the walkthrough lists, plays a bonus and a story set, and then empties the bridge
 * journal. A test picks the chapter in play, sets an event through the Cmn hub and compares the
 * report lines read back from the journal. Reading empties the journal, so each expectation covers
 * the calls since the last reading. A percentage is the event's place in the lists over their
 * total length, and the device profile decides whether location, item and mini-game reports are
 * sent too.
 */
#include "game/levels/common/progress_analytics.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/rules_world.h"

namespace game {
namespace {

using platform::Value;

platform::DeviceProfile PlatformDevice(const char* platform_name) {
  platform::DeviceProfile d;
  d.platform = platform_name;
  d.device = std::string(platform_name) == "pc" ? "desktop" : "phone";
  return d;
}

class ProgressAnalyticsTest : public ::testing::Test {
 protected:
  // The platform has to be known here, because the rules world is built from the device profile
  // before the body runs.
  explicit ProgressAnalyticsTest(const char* platform_name = "pc")
      : rules(PlatformDevice(platform_name)) {
    rules.impl().Init();
    WalkthroughLists& lists = rules.impl().port();
    // use_twice stands at places 4 and 6 on purpose, to get two reports from one event.
    lists.steps["level1"] = {"opn_a", "get_b", "use_b", "use_twice", "win_c", "use_twice"};
    lists.steps["level2"] = {"opn_d", "use_shared", "win_e", "opn_f"};
    lists.steps["level3"] = {"opn_g", "use_h"};
    lists.steps["levelext"] = {"opn_x", "use_shared", "use_y", "win_z"};
    rules.Play("ext", {"opn_x", "use_shared"});
    // The set played last is the current one, so the tests start in the story.
    rules.Play("std",
               {"opn_a", "get_b", "use_b", "use_twice", "win_c", "opn_d", "use_shared", "use_h"});
    Chapter("std", "level1");
    // No step list is called "level", so the bonus side stays silent until a test sets "levelext".
    Chapter("ext", "level");
    rules.platform().bridge().ClearJournal();
  }
  void Chapter(const char* type, const char* chapter) {
    rules.record().progress.at(type).common.chapter = chapter;
  }
  // The analytics reports sent, as "event=value".
  std::vector<std::string> Reports() {
    // A line is the event followed by its other fields, such as "item_got name=keycard". Other
    // bridge calls are passed over.
    std::vector<std::string> out;
    for (const Value& call : rules.platform().bridge().Journal()) {
      if (call["name"] != ProgressAnalytics::kBridgeCall) continue;
      const Value& f = call["fields"];
      std::string line = f["event"].get<std::string>();
      for (auto it = f.begin(); it != f.end(); ++it)
        if (it.key() != "event") line += " " + it.key() + "=" + it.value().get<std::string>();
      out.push_back(line);
    }
    rules.platform().bridge().ClearJournal();
    return out;
  }
  void Done(const char* event) { rules.hubs().cmn.SetEventDone(event); }

  testing_support::RulesWorld rules;
};

using ReportLines = std::vector<std::string>;

TEST_F(ProgressAnalyticsTest, WalkthroughPercentagesOfTheStory) {
  // Story total 12: positions of chapter 1 count from the start, chapter 2 after chapter 1's 6.
  Done("opn_a");
  EXPECT_EQ(Reports(), ReportLines{"game_progress_main game_progress_main=8.33 %"});
  // get_b is second in the list, yet a get_ event sends no percentage.
  Done("get_b");
  EXPECT_EQ(Reports(), ReportLines{});
  Done("use_twice");
  EXPECT_EQ(Reports(), (ReportLines{"game_progress_main game_progress_main=33.33 %",
                                    "game_progress_main game_progress_main=50.00 %"}));
  Done("opn_a");  // set again, reported again
  EXPECT_EQ(Reports().size(), 1u);
  Done("opn_d");  // not in the list of the chapter in play
  EXPECT_EQ(Reports(), ReportLines{});
  Chapter("std", "level2");
  // The first place of chapter 2 comes after the 6 of chapter 1: 7 / 12 is 58.33 %.
  Done("opn_d");
  EXPECT_EQ(Reports(), ReportLines{"game_progress_main game_progress_main=58.33 %"});
  Chapter("std", "level3");
  Done("use_h");
  EXPECT_EQ(Reports(), ReportLines{"game_progress_main game_progress_main=100.00 %"});
}

TEST_F(ProgressAnalyticsTest, BonusChapterReportsBothWhileTheStoryChapterListsTheEvent) {
  Chapter("std", "level2");
  Chapter("ext", "levelext");
  rules.hubs().prg.current = "ext";
  // Second in level2 gives (6 + 2) / 12, or 66.67 %. The bonus list counts by itself: 2 / 4 is 50
  // %.
  Done("use_shared");
  EXPECT_EQ(Reports(), (ReportLines{"game_progress_main game_progress_main=66.67 %",
                                    "game_progress_bonus game_progress_bonus=50.00 %"}));
  Done("opn_x");
  EXPECT_EQ(Reports(), ReportLines{"game_progress_bonus game_progress_bonus=25.00 %"});
}

TEST_F(ProgressAnalyticsTest, ThirtiethOfThreeHundredIsTenPercent) {
  WalkthroughLists& lists = rules.impl().port();
  lists.steps["level1"].clear();
  for (int i = 1; i <= 300; ++i) lists.steps["level1"].push_back(fmt::format("use_{}", i));
  // With the other chapters empty the total is 300, so place 30 gives 10 %.
  lists.steps["level2"].clear();
  lists.steps["level3"].clear();
  rules.Play("std", {"use_30"});
  Done("use_30");
  EXPECT_EQ(Reports(), ReportLines{"game_progress_main game_progress_main=10.00 %"});
  EXPECT_EQ(ProgressAnalytics::Percent(12.5), "12.50 %");
}

TEST_F(ProgressAnalyticsTest, DesktopSendsNoDeviceReports) {
  Done("win_c");
  EXPECT_EQ(Reports(), ReportLines{"game_progress_main game_progress_main=41.67 %"});
}

class ProgressAnalyticsPhoneTest : public ProgressAnalyticsTest {
 protected:
  ProgressAnalyticsPhoneTest() : ProgressAnalyticsTest("android") {}
};

TEST_F(ProgressAnalyticsPhoneTest, LocationsItemsAndMiniGames) {
  // None of these events is in a step list, so no percentage line joins the device reports.
  rules.Play("std", {"opn_abandonedhall", "get_keycard", "win_mglock", "see_x"});
  Done("opn_abandonedhall");
  EXPECT_EQ(Reports(), ReportLines{"location_unlocked name=abandonedhall"});
  Done("get_keycard");
  EXPECT_EQ(Reports(), ReportLines{"item_got name=keycard"});
  Done("see_x");
  EXPECT_EQ(Reports(), ReportLines{});

  // No room switcher in this world: the stand-ins "empty" and "rm" are used.
  rules.hubs().port.skip_mg = true;
  Done("win_mglock");
  EXPECT_EQ(Reports(), ReportLines{"minigame_complete name=empty|win_mglock skip=yes"});
  // The report uses the skip flag up, so the next win of the same game says skip=no.
  EXPECT_FALSE(rules.hubs().port.skip_mg);
  Done("win_mglock");
  EXPECT_EQ(Reports(), ReportLines{"minigame_complete name=empty|win_mglock skip=no"});
}

TEST_F(ProgressAnalyticsPhoneTest, OpenedLocationRequestsTheMarketingPlacementWhenPresent) {
  rules.Play("std", {"opn_hall"});
  Done("opn_hall");
  EXPECT_EQ(rules.platform().bridge().Count(ProgressAnalytics::kMarketingPlacement), 0u);
  // Until this answer is set the placement is not requested. Setting the same event done again is
  // enough to try both cases.
  rules.platform().bridge().SetAnswers(Value{{ProgressAnalytics::kMarketingPresent, true}});
  Done("opn_hall");
  EXPECT_EQ(rules.platform().bridge().Last(ProgressAnalytics::kMarketingPlacement),
            (Value{{"placement", "unlock_new_location"}, {"name", "hall"}}));
}

}  // namespace
}  // namespace game
