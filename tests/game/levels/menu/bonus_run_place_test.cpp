// A saved bonus run names only the bonus chapter and its rooms. One that
// names a story chapter, or a room of no bonus chapter, starts at the bonus
// chapter's first room with a trace, whether the extras' door or the play
// choice continues it, and the won story's run stays where it was.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/menu/whole_game_record.h"
#include "game/shared/chapter_directory.h"
#include "game/shared/hubs.h"
#include "support/menu/menu_rig.h"

namespace game {
namespace {

using testing_support::MenuRig;

struct Damage {
  const char* what;
  const char* chapter;
  const char* room;
  const char* trace;
};

struct Way {
  const char* what;
  void (*go)(MenuRig&);
};

void Press(MenuRig& rig, const std::string& object, double settle) {
  ASSERT_TRUE(rig.platform().Click(object)) << object;
  rig.Advance(settle);
}

void ThroughTheExtras(MenuRig& rig) {
  Press(rig, "obj_menu_but_extra", 2.0);
  Press(rig, "btn_extra_bonus_chapter", 3.0);
}

void ThroughThePlayChoice(MenuRig& rig) {
  // The bats' video plays first.
  Press(rig, "obj_menu_but_play", 6.0);
  Press(rig, "spr_dialog_playchoice_ext_button_play", 3.0);
}

TEST(BonusRunPlaceTest, ADamagedBonusRunStartsAtItsFirstRoomAndLeavesTheStoryAlone) {
  const Damage damages[] = {
      {"a story chapter", "level1", "rm_mediumsstudy", "is no chapter of this run"},
      {"a room of no bonus chapter", "levelext", "rm_mediumsstudy", "is no room of 'levelext'"},
  };
  const Way ways[] = {{"the extras' door", &ThroughTheExtras},
                      {"the play choice", &ThroughThePlayChoice}};
  for (const Damage& d : damages) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(d.what) + " through " + way.what);
      MenuRig rig;
      rig.Run([&](World& w) {
        w.platform().profiles().Add("Ann");
        w.platform().profiles().SetCurrent("Ann");
        w.record() = testing_support::WholeGameWon();
        ProgressCommon& run = w.record().progress["ext"].common;
        run.gamestart = true;
        run.gamewin = false;
        run.chapter = d.chapter;
        run.currentroom = d.room;
        w.hubs().common.SaveAll();
      });
      rig.Run([](World& w) { w.hubs().common.LevelSwitch("menu", std::string("game")); });
      rig.Advance(0.6);
      const ProgressCommon story = rig.world().record().progress["std"].common;
      if (rig.WindowOpen("common")) Press(rig, "dialog_common_button_center", 0.6);
      way.go(rig);
      EXPECT_EQ(rig.LogCount(d.trace), 1);
      const ChapterListing* bonus = rig.world().chapters().Listing("levelext");
      ASSERT_NE(bonus, nullptr);
      EXPECT_EQ(rig.Current(), bonus->start_room);
      rig.Run([](World& w) { w.hubs().common.SaveAll(); });
      const ProfileRecord& record = rig.world().record();
      EXPECT_EQ(record.currentprogress, "ext");
      EXPECT_EQ(record.progress.at("ext").common.chapter, "levelext");
      const ProgressCommon& after = record.progress.at("std").common;
      EXPECT_EQ(after.chapter, story.chapter);
      EXPECT_EQ(after.currentroom, story.currentroom);
      EXPECT_TRUE(after.gamewin);
    }
  }
}

}  // namespace
}  // namespace game
