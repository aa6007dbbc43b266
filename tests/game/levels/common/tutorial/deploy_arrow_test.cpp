// The deploy page that follows the sedative sachet's pick-up in chapter 1
// points at the sachet in the bar, the one composite item the player holds
// by then.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "support/chapter/chapter_rig.h"
#include "support/chapter/saved_game.h"

namespace {

using testing_support::ChapterRig;

// Builds the pages part of a saved tutorial state, in which each page id maps to a record with
// shown set to 1.
platform::Value Shown(std::initializer_list<const char*> pages) {
  platform::Value out = platform::Value::object();
  for (const char* page : pages) out[page] = {{"shown", 1}};
  return out;
}

TEST(DeployArrow, TheSachetsPickUpShowsTheArrowOverTheSachetInTheBar) {
  ChapterRig rig(testing_support::GameChapter("level1"));
  const std::vector<game::ProgressRow> rows = testing_support::ChapterRows(rig);
  // The index of the row for the sachet's pick-up. DoneAt takes it as the limit, so the save
  // stands just before that event.
  std::size_t before = 0;
  while (before < rows.size() && rows[before].event != "get_ipsedativesachet") ++before;
  // A player who took the tutorial on.
  rig.NewProfile();
  game::ProfileRecord record;
  // Start at 1 and done at 0 describe a tutorial that was accepted and is still running, with its
  // opening pages already shown. The record must be saved before Start, which loads the chapter
  // from it.
  record.tutorial = platform::Value{
      {"done", 0},
      {"start", 1},
      {"state", {{"currentpage", "tutorial_page_3_1"}, {"no", 0}, {"pages", Shown({"tutorial_start", "tutorial_page_1", "tutorial_page_2", "tutorial_page_3_1"})}}}};
  record.currentprogress = "std";
  game::ProgressSet& set = record.progress["std"];
  set.common.chapter = "level1";
  set.common.currentroom = "rm_mediumsstudy";
  for (const std::string& e :
       testing_support::DoneAt(rows, {.room = "rm_mediumsstudy", .before = before}))
    set.events[e].done = 1;
  rig.Save(record);
  rig.Start();
  rig.Wait(3.0);
  ASSERT_TRUE(testing_support::WaitInputFree(rig));
  rig.GotoSubRoom("zz_laboratory");
  rig.Wait(2.0);
  ASSERT_TRUE(testing_support::WaitInputFree(rig));
  ASSERT_TRUE(rig.platform().Click("spr_laboratory_ipsedativesachet"));
  // Polls in half-second steps for up to 20 s, because the arrow appears some time after the
  // click. The assertion below reports a timeout.
  for (int i = 0; i < 40 && !rig.scene().Exists("spr_int_tutorial_arrow_1"); ++i) rig.Wait(0.5);
  EXPECT_TRUE(rig.IsDone("get_ipsedativesachet"));
  ASSERT_TRUE(rig.scene().Exists("spr_int_tutorial_arrow_1"));
  // The arrow being a child of the sachet's own inventory object is what puts it over the sachet.
  EXPECT_EQ(rig.scene().ParentName("spr_int_tutorial_arrow_1"), "hub_int_inventory_ipsedativesachet");
  EXPECT_EQ(rig.LogCount("int_tutorial: arrow "), 0);
}

}  // namespace
