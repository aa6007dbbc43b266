/*
 * Checks the review mode, in which the game stands still while numbered notes are placed on the
 * screen, typed, dragged and saved as a screenshot. The fixture starts the game and enters the
 * mode, and its helpers convert between screen and field coordinates because clicks are given in
 * the one and marks are stored in the other. A second press of a review key saves the screen, and
 * the mode ends a little later, when the screenshot's notice has been handled.
 */
#ifdef HOG_CHEATS

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/cheater/hot_keys.h"
#include "game/shared/cheater/review_mode.h"
#include "platform/screenshot_notices.h"
#include "support/port/cheater_rig.h"

namespace game {
namespace {

using platform::Num;
using ::testing::IsEmpty;
using testing_support::CheaterRig;
using R = ReviewMode;
namespace keys = cheat_keys;

class CheaterReview : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Start();
    rig.Key(keys::kF12);
  }
  double Get(std::string_view object, Num n) { return rig.scene().GetNum(object, n); }
  // The screen x of a game-field x.
  double ScreenX(double field_x) {
    // The screen's left edge, seen from the level, gives the shift between the two. If it lay at
    // -100, field x 512 would be at screen x 612.
    return field_x - rig.scene().SceneToLocal(platform::roots::kLevel, {0, 0}).value().x;
  }
  platform::Vec2 InField(platform::Vec2 screen) {
    return rig.scene().SceneToLocal(R::kField, screen).value();
  }
  // A click on the field, then the note's text and Enter.
  void Note(double x, double y, const std::string& text) {
    // The click itself creates the note, so the count read after it is the new note's number and
    // names its text box.
    rig.platform().Click(x, y);
    ASSERT_TRUE(rig.Click(R::Box(rig.console()->review().Count())));
    if (!text.empty()) rig.platform().Type(text);
    rig.Key(platform::keys::kEnter);
  }
  CheaterRig rig;
};

TEST_F(CheaterReview, TheGameStandsStillAndOnlyTheReviewKeysAct) {
  ASSERT_TRUE(rig.console()->review().On());
  EXPECT_EQ(Get(platform::roots::kLevel, Num::active), 0);
  // The field hangs on the application root, outside the level root that was just made inactive.
  EXPECT_EQ(rig.scene().ParentName(R::kField), platform::roots::kApp);
  rig.Key(keys::kQ);
  rig.Key(platform::keys::kF1, true);  // the panel still toggles: it is no hot key
  EXPECT_THAT(rig.DoneEvents(), IsEmpty());
}

TEST_F(CheaterReview, NotesAreTypedCommittedAndDroppedWhenEmpty) {
  Note(ScreenX(512), 300, "door stuck");
  EXPECT_NEAR(Get(R::Back(1), Num::pos_x) - Get(R::Mark(1), Num::pos_x), R::kBackOffset,
              1e-9);  // right of the mark
  EXPECT_FALSE(rig.scene().Exists(R::Box(1)));
  EXPECT_EQ(rig.scene().GetParam(R::Text(1), "text"), "door stuck");
  EXPECT_EQ(Get(R::Mark(1), Num::input), 1);
  Note(ScreenX(513), 400, "");
  // A dropped note still uses up its number, so the count is 2 although only the objects of note 1
  // are left.
  EXPECT_EQ(rig.console()->review().Count(), 2);
  for (const std::string& object : {R::Mark(2), R::Back(2), R::Link(2), R::Box(2)})
    EXPECT_FALSE(rig.scene().Exists(object)) << object;
  EXPECT_FALSE(rig.console()->review().Typing());
}

TEST_F(CheaterReview, AMarkDraggedMovesItsLinkAndItsScaleStaysInBounds) {
  Note(300, 300, "lamp");
  const double link_before = rig.platform().scene().GetParam(R::Link(1), "point_0_x").get<double>();
  rig.platform().MouseDown(300, 300);  // picks the mark up
  for (int i = 0; i < 30; ++i) rig.Key(keys::kMinus);
  // The scale stops at the bound and surplus presses are not saved up: the next press of the
  // equals key leads straight to 0.1 above it.
  EXPECT_NEAR(Get(R::Mark(1), Num::scale_x), R::kMinScale, 1e-9);
  rig.Key(keys::kEquals);
  EXPECT_NEAR(Get(R::Mark(1), Num::scale_y), R::kMinScale + 0.1, 1e-9);
  rig.platform().MouseMove(200, 500);
  rig.platform().MouseDown(200, 500);  // drops it
  // The mark is stored in field coordinates, so the pointer's screen position has to be converted
  // before comparing.
  EXPECT_NEAR(Get(R::Mark(1), Num::pos_x), InField({200, 500}).x, 1e-9);
  EXPECT_NEAR(Get(R::Mark(1), Num::pos_y), InField({200, 500}).y, 1e-9);
  EXPECT_NE(rig.platform().scene().GetParam(R::Link(1), "point_0_x").get<double>(), link_before);
  // No mark dragged: the scale keys do nothing.
  rig.Key(keys::kEquals);
  EXPECT_NEAR(Get(R::Mark(1), Num::scale_x), R::kMinScale + 0.1, 1e-9);
}

TEST_F(CheaterReview, TheSecondKeySavesTheScreenAndTheNoticeEndsTheMode) {
  std::string path;
  rig.platform().bus().Subscribe(
      std::string(platform::notices::kScreenshotPath),
      [&](const platform::Value& v) { path = v.at("path").get<std::string>(); },
      platform::kPlatformOwner);
  rig.platform().Click(100, 100);  // a note being typed is committed (here: dropped) first
  rig.Key(keys::kPause);
  EXPECT_THAT(path, ::testing::HasSubstr("screenshots/review_"));
  EXPECT_THAT(path, ::testing::EndsWith("_1.png"));
  // The path is already known here, yet the mode holds on until the ticks below have passed.
  EXPECT_TRUE(rig.console()->review().On());
  rig.platform().Advance(2 * platform::Platform::kTick);
  EXPECT_FALSE(rig.console()->review().On());
  EXPECT_FALSE(rig.scene().Exists(R::kField));
  EXPECT_TRUE(rig.scene().Exists(R::kCaption));
  EXPECT_EQ(Get(platform::roots::kLevel, Num::active), 1);
  // Numbers go on in the next review of this console.
  rig.Key(keys::kF12);
  rig.platform().Click(100, 100);
  // The note begun before the screenshot was dropped but had taken number 1, so this one is 2.
  EXPECT_EQ(rig.console()->review().Count(), 2);
  rig.Key(keys::kQ);
  EXPECT_THAT(rig.DoneEvents(), IsEmpty());
}

}  // namespace
}  // namespace game

#endif  // HOG_CHEATS
