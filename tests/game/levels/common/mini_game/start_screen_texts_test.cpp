// Every mini-game of every chapter of the catalogue shows a start screen,
// in the wide and the narrow layout, whose texts all read: no solid shape is drawn over one and no
// text stands on another, as the frame's words and shapes were drawn. With HOG_TEST_PICTURES set,
// each start screen is written there.
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/chapter/chapters.h"
#include "game/shared/interface/widget_ids.h"
#include "presenter/screenshot.h"
#include "support/scenes/mini_game_rig.h"
#include "support/window/covered_texts.h"
#include "support/window/kept_pictures.h"

namespace game {
namespace {

using testing_support::MiniGameChapterRows;
using testing_support::MiniGameRig;

struct ShownGame {
  const ChapterSpec* spec;
  std::string game;  // "mg_mglock"
  bool widescreen = true;

  std::string Name() const { return spec->name + "_" + game + (widescreen ? "_wide" : "_narrow"); }
};

void PrintTo(const ShownGame& g, std::ostream* out) { *out << g.Name(); }

std::vector<ShownGame> GamesWithStartScreens() {
  std::vector<ShownGame> out;
  for (const ChapterEntry& entry : DefaultChapterCatalogue()->Entries()) {
    if (!entry.spec) continue;
    for (const SceneModuleRow& scene : entry.spec->scenes)
      if (scene.kind == SceneKind::MiniGame && scene.factory)
        for (bool wide : {true, false}) out.push_back({entry.spec, SceneModuleName(scene), wide});
  }
  return out;
}

class StartScreenTexts : public ::testing::TestWithParam<ShownGame> {};

TEST_P(StartScreenTexts, EveryTextOfTheStartScreenReads) {
  const ShownGame& g = GetParam();
  const std::string place = g.spec->start_room;
  // A walkthrough needs rows: the game's entrance and its win.
  const std::string entrance = "opn_" + g.game.substr(3);
  const std::string win = "win_" + g.game.substr(3);
  MiniGameRig rig({.spec = *g.spec,
                   .start_room = place,
                   .owners = {{place, ""}},
                   .rows = {{entrance.c_str(), place.c_str()}, {win.c_str(), place.c_str()}},
                   .more_widgets = {InterfaceWidget_BtnMap, InterfaceWidget_DialogCharacter,
                                    InterfaceWidget_Window},
                   .folders = {"shared/dialogs"}});
  rig.Begin();
  rig.platform().SetWidescreen(g.widescreen);
  rig.Enter(g.game);
  ASSERT_EQ(rig.Room(), g.game);
  rig.Wait(1.0);
  const platform::Object* root = rig.scene().Find(g.game);
  ASSERT_TRUE(root);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok() && view.Render());
  testing_support::KeepPicture(view, g.Name() + "_start_screen.png");
  std::set<std::string> unread;
  for (const testing_support::UnreadText& u :
       testing_support::UnreadTextsUnder(*view.Scene(), rig.scene(), *root))
    unread.insert(testing_support::Describe(u));
  EXPECT_THAT(unread, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, StartScreenTexts,
                         ::testing::ValuesIn(GamesWithStartScreens()),
                         [](const ::testing::TestParamInfo<ShownGame>& info) {
                           return info.param.Name();
                         });

}  // namespace
}  // namespace game
