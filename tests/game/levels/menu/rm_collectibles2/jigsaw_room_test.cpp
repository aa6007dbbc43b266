// The jigsaw screen played by real drags: the snap square, the win of a
// completed puzzle, the pages, what survives a restart and what a damaged
// save counts as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "support/menu/menu_world_rig.h"

namespace game {
namespace {

using platform::Num;
using platform::Value;
using testing_support::MenuWorldRig;

// Loose(1, 5) gives "spr_collectibles2_1_collect5". The tests append "_set" to it for the object
// that marks the piece's place and shows once the piece is in.
std::string Loose(int p, int i) {
  return "spr_collectibles2_" + std::to_string(p) + "_collect" + std::to_string(i);
}

class JigsawRoomTest : public testing::Test {
 protected:
  // Boots but does not enter the room, so a test can still write the record that the first visit
  // will read.
  JigsawRoomTest() : rig_({.rooms = {"rm_collectibles2"}}) { rig_.Boot(); }

  // Makes an empty object when the profile holds no record, so keys can be written before the
  // first visit. The record is looked up at each call, which keeps it right after a restart too.
  Value& Record() {
    std::optional<Value>& record = rig_.world().record().collectibles2;
    if (!record) record = Value::object();
    return *record;
  }
  platform::SceneGraph& Scene() { return rig_.platform().scene(); }
  bool Visible(const std::string& object) { return Scene().GetNum(object, Num::visible) != 0.0; }
  // An object without drawn bounds yields the origin, so a drag from it starts at (0, 0) and only
  // the checks after the drop will tell.
  platform::Vec2 Centre(const std::string& object) {
    const std::optional<platform::Rect> r = Scene().DrawnBounds(object);
    return r ? platform::Vec2{r->x + r->w / 2, r->y + r->h / 2} : platform::Vec2{};
  }
  // Drags the loose piece so that the cursor ends at the piece's place plus the offset.
  void DropAt(int p, int i, double dx, double dy) {
    const platform::Vec2 from = Centre(Loose(p, i));
    const auto place = Scene().PlacementIn(Loose(p, i) + "_set");
    // A failed assertion here leaves only this helper. The calling test runs on, so it needs its
    // own check that the piece was placed.
    ASSERT_TRUE(place);
    rig_.platform().Dispatch([&] {
      rig_.platform().injector().Drag(from, {place->x + dx, place->y + dy}, 8);
    });
    rig_.rig().Wait(0.5);
  }
  // Only a stored boolean true counts. A missing key or a string such as "yes" reads as not
  // placed.
  bool Placed(int p, int i) {
    const auto it = Record().find("puzzle_" + std::to_string(p) + "_" + std::to_string(i));
    return it != Record().end() && *it == Value(true);
  }

  MenuWorldRig rig_;
};

TEST_F(JigsawRoomTest, APieceSnapsInsideFiftyPixelsOnlyAndAMissStaysWhereDropped) {
  rig_.Enter("rm_collectibles2");
  // The drop lies about 69 pixels from the place, yet each axis is under 50, so the snap area is a
  // square and not a circle.
  DropAt(1, 5, 49, 49);
  EXPECT_TRUE(Placed(1, 5));
  EXPECT_FALSE(Visible(Loose(1, 5)));
  EXPECT_TRUE(Visible(Loose(1, 5) + "_set"));
  // Exactly 50 on one axis already misses, so the limit is exclusive. The second drag starts where
  // the first left the piece, because DropAt reads its bounds anew.
  for (const auto& [dx, dy] : {std::pair{50.0, 0.0}, std::pair{0.0, -50.0}}) {
    DropAt(1, 6, dx, dy);
    EXPECT_FALSE(Placed(1, 6)) << dx << "," << dy;
    EXPECT_TRUE(Visible(Loose(1, 6)));
  }
  // The last drop was at (0, -50). The drag holds the piece by its centre, so the centre must rest
  // 50 above the place.
  const auto place = Scene().PlacementIn(Loose(1, 6) + "_set");
  const platform::Vec2 rest = Centre(Loose(1, 6));
  EXPECT_NEAR(rest.x, place->x, 1.0);
  EXPECT_NEAR(rest.y, place->y - 50.0, 1.0);
  const auto drags = rig_.platform().bridge().Count("setNativeDrag");
  EXPECT_EQ(drags, 6u);  // off and on again for each of the three drags
}

TEST_F(JigsawRoomTest, TheLastPiecePlaysTheWinOnceUnderTheLock) {
  // Eleven of the twelve pieces are written as placed before the room is entered, so a single drop
  // completes the puzzle.
  for (int i = 1; i <= 11; ++i) Record()["puzzle_1_" + std::to_string(i)] = true;
  rig_.Enter("rm_collectibles2");
  DropAt(1, 12, 0, 0);
  ASSERT_TRUE(Placed(1, 12));
  EXPECT_TRUE(rig_.platform().anims().IsPlaying("anm_collectibles2_puzzle1_win"));
  EXPECT_TRUE(rig_.Locked());
  rig_.rig().Wait(3.0);
  EXPECT_FALSE(rig_.platform().anims().IsPlaying("anm_collectibles2_puzzle1_win"));
  EXPECT_FALSE(rig_.Locked());
  // The next visit shows the finished picture and plays nothing.
  rig_.Enter("rm_extra");
  // The record is complete on entry this time, which shows that the win belongs to the last drop
  // and not to a full puzzle being loaded.
  rig_.Enter("rm_collectibles2");
  EXPECT_FALSE(rig_.platform().anims().IsPlaying("anm_collectibles2_puzzle1_win"));
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(Visible(Loose(1, i) + "_set")) << i;
}

TEST_F(JigsawRoomTest, PagesFlipAndTheFoundPiecesOfTheSecondShow) {
  // Piece n of the second puzzle shows when its key's "done" is set, and both true and the number
  // 1 count.
  Record()["get_collect2_obj_3"] = Value{{"done", true}};
  Record()["get_collect2_obj_7"] = Value{{"done", 1}};
  rig_.Enter("rm_collectibles2");
  EXPECT_EQ(Record()["current_page"], Value(1));
  EXPECT_TRUE(Visible("obj_collectibles2_puzzle1"));
  EXPECT_FALSE(Visible("obj_collectibles2_puzzle2"));
  rig_.Click("obj_collectibles2_btn_left");
  EXPECT_EQ(Record()["current_page"], Value(2));
  EXPECT_TRUE(Visible("obj_collectibles2_puzzle2"));
  EXPECT_FALSE(Visible("obj_collectibles2_puzzle1"));
  for (int n = 1; n <= 24; ++n) EXPECT_EQ(Visible(Loose(2, n)), n == 3 || n == 7) << n;
  // With two pages both arrows wrap: left went from 1 to 2 above, and right goes from 2 to 1 and
  // then from 1 to 2.
  rig_.Click("obj_collectibles2_btn_right");
  EXPECT_EQ(Record()["current_page"], Value(1));
  rig_.Click("obj_collectibles2_btn_right");
  EXPECT_EQ(Record()["current_page"], Value(2));
}

TEST_F(JigsawRoomTest, PlacementsAndThePageSurviveARestart) {
  // A piece of the second puzzle is hidden until found, so piece 3 needs this key before it can be
  // dragged.
  Record()["get_collect2_obj_3"] = Value{{"done", true}};
  rig_.Enter("rm_collectibles2");
  DropAt(1, 2, 0, 0);
  rig_.Click("obj_collectibles2_btn_right");
  DropAt(2, 3, 10, -10);
  ASSERT_TRUE(Placed(2, 3));
  rig_.Click("obj_collectibles2_btn_exit", 2.0);
  EXPECT_EQ(rig_.rig().room().GetCurrent(), "rm_extra");

  rig_.Restart();
  rig_.Boot();
  rig_.Enter("rm_collectibles2");
  EXPECT_TRUE(Placed(1, 2));
  EXPECT_TRUE(Placed(2, 3));
  EXPECT_TRUE(Visible("obj_collectibles2_puzzle2"));
  EXPECT_TRUE(Visible(Loose(2, 3) + "_set"));
  EXPECT_FALSE(Visible(Loose(2, 3)));
}

TEST_F(JigsawRoomTest, DamagedSavedKeysCountAsTheirDefaults) {
  // In turn a string, a number above the range, one below it, a fraction and an array; each must
  // fall back to page 1.
  for (const Value& page : {Value("2"), Value(3), Value(0), Value(1.5), Value::array()}) {
    Record()["current_page"] = page;
    Record()["puzzle_1_4"] = "yes";
    // The log keeps the lines of earlier rounds, so each round compares with the count taken just
    // before its own visit.
    const int traces = rig_.rig().LogCount("is no page");
    rig_.Enter("rm_collectibles2");
    EXPECT_TRUE(Visible("obj_collectibles2_puzzle1")) << page.dump();
    EXPECT_GT(rig_.rig().LogCount("is no page"), traces) << page.dump();
    EXPECT_TRUE(Visible(Loose(1, 4))) << page.dump();
    rig_.Enter("rm_extra");
  }
}

// Stands outside the fixture because that one boots the menu in its constructor, while this test
// starts from a chapter.
TEST(JigsawFromAGameRoomTest, TheCloseLeadsBackToTheGameRoom) {
  MenuWorldRig rig({.rooms = {"rm_collectibles2"}});
  rig.BootChapter();
  rig.rig().GotoRoom("rm_hall");
  rig.rig().Wait(2.0);
  // Entered from rm_hall, so the exit button must lead there and not to rm_extra, where it leads
  // after a visit from the menu.
  rig.rig().Run([&] { rig.hubs().common_impl.EnterBonusRm("rm_collectibles2"); });
  rig.rig().Wait(2.0);
  ASSERT_EQ(rig.rig().room().GetCurrent(), "rm_collectibles2");
  rig.Click("obj_collectibles2_btn_exit", 2.0);
  EXPECT_EQ(rig.rig().room().GetCurrent(), "rm_hall");
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>("rm_hall"));
}

}  // namespace
}  // namespace game
