// The jigsaw screen over the whole game: the profile a won story and a won
// bonus chapter leave shows all 24 pieces of the chapters on the second
// puzzle, and the 24 dropped in place complete it with its win.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/menu/whole_game_record.h"
#include "game/shared/hubs.h"
#include "support/menu/menu_world_rig.h"

namespace game {
namespace {

using platform::Num;
using platform::Value;
using testing_support::MenuWorldRig;

constexpr int kChapterPieces = 24;

std::string Loose(int i) { return "spr_collectibles2_2_collect" + std::to_string(i); }

class JigsawLevelextTest : public testing::Test {
 protected:
  JigsawLevelextTest() {
    rig_.rig().Save(testing_support::WholeGameWon());
    rig_.Boot();
    rig_.Enter("rm_collectibles2");
    rig_.Click("obj_collectibles2_btn_left");
  }

  Value& Record() { return *rig_.world().record().collectibles2; }
  platform::SceneGraph& Scene() { return rig_.platform().scene(); }
  bool Visible(const std::string& object) { return Scene().GetNum(object, Num::visible) != 0.0; }
  void DropInPlace(int i) {
    const std::optional<platform::Rect> r = Scene().DrawnBounds(Loose(i));
    const auto place = Scene().PlacementIn(Loose(i) + "_set");
    ASSERT_TRUE(r && place) << i;
    rig_.platform().Dispatch([&] {
      rig_.platform().injector().Drag({r->x + r->w / 2, r->y + r->h / 2}, {place->x, place->y}, 8);
    });
    rig_.rig().Wait(0.5);
  }

  MenuWorldRig rig_{{.rooms = {"rm_collectibles2"}}};
};

TEST_F(JigsawLevelextTest, EveryPieceOfTheFourChaptersShowsAndCompletesThePicture) {
  ASSERT_EQ(Record()["current_page"], Value(2));
  ASSERT_TRUE(Visible("obj_collectibles2_puzzle2"));
  for (int i = 1; i <= kChapterPieces; ++i) EXPECT_TRUE(Visible(Loose(i))) << i;
  for (int i = 1; i <= kChapterPieces; ++i) {
    DropInPlace(i);
    EXPECT_EQ(Record()["puzzle_2_" + std::to_string(i)], Value(true)) << i;
    if (i < kChapterPieces) {
      EXPECT_FALSE(rig_.platform().anims().IsPlaying("anm_collectibles2_puzzle2_win")) << i;
    }
  }
  EXPECT_TRUE(rig_.platform().anims().IsPlaying("anm_collectibles2_puzzle2_win"));
  rig_.rig().Wait(3.0);
  EXPECT_FALSE(rig_.Locked());
  for (int i = 1; i <= kChapterPieces; ++i) EXPECT_TRUE(Visible(Loose(i) + "_set")) << i;
}

}  // namespace
}  // namespace game
