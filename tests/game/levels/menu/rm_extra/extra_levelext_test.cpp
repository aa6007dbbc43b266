// The extras over the whole game, in the game on its own assets: after the
// bonus chapter's win the menu announces the secret rooms, the extras open
// them and the side screens, and the bonus chapter's door offers its won
// run again before it asks for a difficulty.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/menu/whole_game_record.h"
#include "game/shared/hubs.h"
#include "support/menu/menu_rig.h"

namespace game::extra {
namespace {

using testing_support::MenuRig;

class ExtraLevelextTest : public testing::Test {
 protected:
  // The profile as the bonus chapter's credits leave it: both runs won, the
  // secret rooms not announced yet.
  ExtraLevelextTest() {
    rig.Run([](World& w) {
      w.platform().profiles().Add("Ann");
      w.platform().profiles().SetCurrent("Ann");
      w.record() = testing_support::WholeGameWon();
      w.record().secretunlock.reset();
      w.hubs().common.SaveAll();
    });
    rig.Run([](World& w) { w.hubs().common.LevelSwitch("menu", std::string("game")); });
    rig.Advance(0.6);
  }

  std::string CommonBox() {
    if (!rig.WindowOpen("common")) return "";
    const platform::Value text = rig.platform().scene().GetParam("txt_dialog_common", "text");
    return text.is_string() ? text.get<std::string>() : "";
  }
  void Click(const std::string& object, double settle = 2.0) {
    ASSERT_TRUE(rig.platform().Click(object)) << object;
    rig.Advance(settle);
  }
  void IntoTheExtras() {
    ASSERT_EQ(rig.Current(), "rm_menu");
    if (rig.WindowOpen("common")) Click("dialog_common_button_center", 0.6);
    Click("obj_menu_but_extra");
    ASSERT_EQ(rig.Current(), "rm_extra");
  }

  MenuRig rig;
};

TEST_F(ExtraLevelextTest, TheMenuAnnouncesTheSecretRoomsWhichTheExtrasThenOpen) {
  EXPECT_EQ(CommonBox(), "str_dialog_common_secretunlock");
  IntoTheExtras();
  EXPECT_EQ(rig.world().record().secretunlock, std::optional<bool>(true));
  const std::pair<const char*, const char*> doors[] = {
      {"btn_extra_mysteryroom", "rm_mysteryroom"},
      {"btn_extra_expedition", "rm_expedition"},
      {"btn_extra_achievements", "rm_achievements"},
      {"btn_extra_collectibles", "rm_collectibles"},
      {"btn_extra_collectibles_2", "rm_collectibles2"},
  };
  for (const auto& [door, room] : doors) {
    SCOPED_TRACE(door);
    Click(door, 3.0);
    EXPECT_EQ(CommonBox(), "") << "no lock box";
    EXPECT_EQ(rig.Current(), room);
    rig.Run([](World& w) { w.hubs().common.GotoRoom("rm_extra", {}); });
    rig.Advance(2.0);
    ASSERT_EQ(rig.Current(), "rm_extra");
  }
  EXPECT_EQ(rig.LogCount("no object"), 0);
}

TEST_F(ExtraLevelextTest, TheBonusDoorOffersTheWonChapterAgainAndThenAsksForADifficulty) {
  IntoTheExtras();
  Click("btn_extra_bonus_chapter");
  EXPECT_EQ(CommonBox(), "str_dialog_common_finishext");
  EXPECT_EQ(rig.world().record().currentprogress, "ext");
  Click("dialog_common_button_left");
  EXPECT_TRUE(rig.WindowOpen("gamemode"));
  EXPECT_TRUE(rig.world().record().progress["ext"].common.gamewin) << "until a new run begins";
  EXPECT_EQ(rig.Current(), "rm_extra");
}

}  // namespace
}  // namespace game::extra
