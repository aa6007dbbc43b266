// The main menu over the whole game, in the game on its own assets and in
// each test chapter's own story on its own: the play choice shows the won
// runs (the story, the bonus chapter) side by side, each at the last room of
// its last chapter, and the strategy guide's contents lead to each of the
// catalogue's chapters' first pages.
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
#include "support/chapter/catalogue_stories.h"
#include "support/menu/menu_rig.h"

namespace game::menu {
namespace {

using platform::Num;
using platform::Value;
using testing_support::CatalogueStory;
using testing_support::MenuRig;
namespace objects = game::guide_objects;

// The menu on the profile the story's whole play leaves.
class MenuWholeGameRig {
 protected:
  explicit MenuWholeGameRig(const CatalogueStory& story = {})
      : chapters(testing_support::PlayOrderOf(*story.chapters)),
        rig({.chapters = story.chapters, .own_assets = story.own_assets}) {
    rig.Run([this](World& w) {
      w.platform().profiles().Add("Ann");
      w.platform().profiles().SetCurrent("Ann");
      w.record() = testing_support::WholeGameWon(chapters);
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

  testing_support::ChapterTables chapters;
  MenuRig rig;
};

class MenuWholeGameTest : public MenuWholeGameRig, public testing::Test {};

class MenuStoryTest : public MenuWholeGameRig, public testing::TestWithParam<CatalogueStory> {
 protected:
  MenuStoryTest() : MenuWholeGameRig(GetParam()) {}
};

TEST_P(MenuStoryTest, ThePlayChoiceShowsEachWonRunAtItsLastRoom) {
  ASSERT_EQ(rig.Current(), "rm_menu");
  ASSERT_FALSE(rig.WindowOpen("common")) << "both unlocks were announced in the run";
  // The bats' video plays first.
  Click("obj_menu_but_play", 6.0);
  ASSERT_TRUE(rig.WindowOpen("playchoice"));
  // The runs in the order of play, each with the picture of where it ends.
  std::vector<std::pair<std::string, std::string>> runs;
  for (const ChapterSpec* chapter : chapters) {
    if (runs.empty() || runs.back().first != chapter->progress_type)
      runs.emplace_back(chapter->progress_type, "");
    runs.back().second = "assets/levels/" + chapter->name + "/" +
                         testing_support::LastRoomOf(*chapter) + "/miniback";
  }
  ASSERT_FALSE(runs.empty());
  for (const auto& [type, picture] : runs) {
    SCOPED_TRACE(type);
    const std::string panel = std::string("spr_dialog_playchoice_") + type;
    EXPECT_NE(Scene().GetNum(panel, Num::visible), 0.0);
    EXPECT_EQ(Text(std::string("txt_dialog_playchoice_") + type + "_button_play"),
              "str_dialog_playchoice_continue");
    EXPECT_EQ(Scene().GetParam(panel + "_miniback", "res"), Value(picture));
  }
  for (std::size_t k = 1; k < runs.size(); ++k)
    EXPECT_LT(Scene().GetNum("spr_dialog_playchoice_" + runs[k - 1].first, Num::pos_x),
              Scene().GetNum("spr_dialog_playchoice_" + runs[k].first, Num::pos_x));
  EXPECT_EQ(rig.LogCount("is no room of the game"), 0);
  // A won run offers itself again before anything starts.
  Click("spr_dialog_playchoice_" + runs.back().first + "_button_play");
  EXPECT_TRUE(rig.WindowOpen("common"));
  EXPECT_EQ(Text("txt_dialog_common"), "str_dialog_common_finish" + runs.back().first);
  EXPECT_EQ(rig.Current(), "rm_menu");
}

// The guide is the game's own asset, over its own story: no test chapter
// brings one.
TEST_F(MenuWholeGameTest, TheGuidesContentsLeadToEachOfTheCataloguesChapters) {
  platform::Log log;
  const auto tree =
      platform::ReadGuide(HOG_SOURCE_ASSETS, "assets/strategy_guide/guide_en.xml", log);
  ASSERT_TRUE(tree);
  const GuideModel model = BuildGuideModel(*tree, "assets/strategy_guide/screens/", log);
  const int count = static_cast<int>(chapters.size());
  ASSERT_EQ(model.toc.size(), static_cast<std::size_t>(count));
  Click("obj_menu_but_strguide");
  auto* guide = rig.world().FindAs<StrategyGuideWidget>(StrategyGuideWidget::kName);
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->isActive());
  for (int row = 1; row <= count; ++row) {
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

INSTANTIATE_TEST_SUITE_P(Catalogue, MenuStoryTest,
                         testing::ValuesIn(testing_support::CatalogueStories()),
                         [](const testing::TestParamInfo<CatalogueStory>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace game::menu
