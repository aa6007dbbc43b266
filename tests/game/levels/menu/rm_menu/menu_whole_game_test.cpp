// The main menu over the whole game, in the game on its own assets: the play
// choice shows the won story and the won bonus chapter side by side, each at
// the last room of its last chapter, and the strategy guide's contents lead
// to each of the catalogue's chapters' first pages.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/levels/menu/whole_game_record.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_strategy_guide/guide_model.h"
#include "game/shared/interface/widgets/int_strategy_guide/guide_objects.h"
#include "game/shared/interface/widgets/int_strategy_guide/strategy_guide_widget.h"
#include "platform/guide_reader.h"
#include "support/menu/menu_rig.h"

namespace game::menu {
namespace {

using platform::Num;
using platform::Value;
using testing_support::MenuRig;
namespace objects = game::guide_objects;

class MenuWholeGameTest : public testing::Test {
 protected:
  MenuWholeGameTest() {
    rig.Run([](World& w) {
      w.platform().profiles().Add("Ann");
      w.platform().profiles().SetCurrent("Ann");
      w.record() = testing_support::WholeGameWon();
      w.hubs().common.SaveAll();
    });
    rig.Run([](World& w) { w.hubs().common.LevelSwitch("menu", std::string("game")); });
    rig.Advance(0.6);
  }

  platform::SceneGraph& Scene() { return rig.platform().scene(); }
  std::string Text(const std::string& object) {
    const Value v = Scene().GetParam(object, "text");
    return v.is_string() ? v.get<std::string>() : "";
  }
  void Click(const std::string& object, double settle = 1.0) {
    ASSERT_TRUE(rig.platform().Click(object)) << object;
    rig.Advance(settle);
  }

  MenuRig rig;
};

TEST_F(MenuWholeGameTest, ThePlayChoiceShowsBothWonRunsAtTheirLastRooms) {
  ASSERT_EQ(rig.Current(), "rm_menu");
  ASSERT_FALSE(rig.WindowOpen("common")) << "both unlocks were announced in the run";
  // The bats' video plays first.
  Click("obj_menu_but_play", 6.0);
  ASSERT_TRUE(rig.WindowOpen("playchoice"));
  // The runs in the order of play, each with the picture of where it ends.
  std::vector<std::pair<std::string, std::string>> runs;
  for (const ChapterSpec* chapter : testing_support::WholeGameChapters()) {
    if (runs.empty() || runs.back().first != chapter->progress_type)
      runs.emplace_back(chapter->progress_type, "");
    runs.back().second = "assets/levels/" + chapter->name + "/" +
                         testing_support::LastRoomOf(chapter->name) + "/miniback";
  }
  ASSERT_EQ(runs.size(), 2u) << "the story and the bonus chapter";
  for (const auto& [type, picture] : runs) {
    SCOPED_TRACE(type);
    const std::string panel = std::string("spr_dialog_playchoice_") + type;
    EXPECT_NE(Scene().GetNum(panel, Num::visible), 0.0);
    EXPECT_EQ(Text(std::string("txt_dialog_playchoice_") + type + "_button_play"),
              "str_dialog_playchoice_continue");
    EXPECT_EQ(Scene().GetParam(panel + "_miniback", "res"), Value(picture));
  }
  EXPECT_LT(Scene().GetNum("spr_dialog_playchoice_" + runs[0].first, Num::pos_x),
            Scene().GetNum("spr_dialog_playchoice_" + runs[1].first, Num::pos_x));
  EXPECT_EQ(rig.LogCount("is no room of the game"), 0);
  // A won run offers itself again before anything starts.
  Click("spr_dialog_playchoice_" + runs[1].first + "_button_play");
  EXPECT_TRUE(rig.WindowOpen("common"));
  EXPECT_EQ(Text("txt_dialog_common"), "str_dialog_common_finish" + runs[1].first);
  EXPECT_EQ(rig.Current(), "rm_menu");
}

TEST_F(MenuWholeGameTest, TheGuidesContentsLeadToEachOfTheCataloguesChapters) {
  platform::Log log;
  const auto tree =
      platform::ReadGuide(HOG_SOURCE_ASSETS, "assets/strategy_guide/guide_en.xml", log);
  ASSERT_TRUE(tree);
  const GuideModel model = BuildGuideModel(*tree, "assets/strategy_guide/screens/", log);
  const int chapters = static_cast<int>(testing_support::WholeGameChapters().size());
  ASSERT_EQ(model.toc.size(), static_cast<std::size_t>(chapters));
  Click("obj_menu_but_strguide");
  auto* guide = rig.world().FindAs<StrategyGuideWidget>(StrategyGuideWidget::kName);
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->isActive());
  for (int row = 1; row <= chapters; ++row) {
    SCOPED_TRACE(row);
    const GuideTocEntry& entry = model.toc[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(Text(objects::TocRowText(row)), entry.text);
    Click(objects::TocRow(row));
    EXPECT_EQ(guide->CurrentPage(), std::optional<int>(entry.page));
    EXPECT_EQ(Text(std::string(objects::kTitle)), entry.text);
    Click(std::string(objects::kTocButton));
    EXPECT_EQ(guide->CurrentPage(), std::optional<int>(-1));
  }
}

}  // namespace
}  // namespace game::menu
