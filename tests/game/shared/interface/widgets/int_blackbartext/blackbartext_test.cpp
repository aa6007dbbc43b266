// The black-bar text: lines slide in, replace each other and leave on a click.
#include <gtest/gtest.h>

#include "game/shared/interface/widget_ids.h"
#include "support/framework/widgets_rig.h"

namespace {

using platform::Num;

// Launches the rig and adds the widget before each test. The bar rests at y -100 when hidden and
// at y 100 when shown, and the tests tell the phases of a slide by these two values.
class BlackBarTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig_.Launch());
    rig_.hud().WidgetAdd(game::InterfaceWidget_BlackBarText, {.z = 1480});
  }
  double BarY() { return rig_.scene().GetNum("obj_int_blackbartext", Num::pos_y); }
  std::string Text() { return rig_.scene().GetParam("txt_int_blackbartext", "text"); }
  void Show(const std::string& text) { rig_.hud().BBTShow(text, std::nullopt); }
  bool ClickBar() { return rig_.platform().Click("obj_int_blackbartext_transpanent"); }

  testing_support::WidgetsRig rig_;
};

TEST_F(BlackBarTextTest, LooksHangUnderTheCoreAtItsZ) {
  EXPECT_EQ(rig_.scene().GetNum("int_blackbartext", Num::pos_z), 1480);
  EXPECT_EQ(rig_.scene().ParentName("int_blackbartext_impl"), "int_blackbartext");
  EXPECT_EQ(BarY(), -100);
}

TEST_F(BlackBarTextTest, FirstLineSlidesInAndTakesClicksOnlyOnArrival) {
  Show("bbt_first");
  EXPECT_EQ(Text(), "bbt_first");
  // 0.15 s falls inside the slide, so the bar is strictly between its ends. At 0.35 s it has
  // arrived.
  rig_.platform().Advance(0.15);
  EXPECT_GT(BarY(), -100);
  EXPECT_LT(BarY(), 100);
  ClickBar();
  rig_.platform().Advance(0.2);
  EXPECT_EQ(BarY(), 100);  // the click while sliding did nothing
  ClickBar();
  rig_.platform().Advance(0.35);
  EXPECT_EQ(BarY(), -100);
}

TEST_F(BlackBarTextTest, SecondLineReplacesTheFirst) {
  Show("bbt_first");
  rig_.platform().Advance(0.4);
  Show("bbt_second");
  EXPECT_EQ(Text(), "bbt_first");
  // The old text stays until the bar has gone up. The first 0.32 s covers that trip and the swap,
  // the second the way back down.
  rig_.platform().Advance(0.32);
  EXPECT_EQ(Text(), "bbt_second");
  rig_.platform().Advance(0.32);
  EXPECT_EQ(BarY(), 100);
}

TEST_F(BlackBarTextTest, LastOfQuickLinesWinsAfterOneTripUp) {
  Show("bbt_a");
  rig_.platform().Advance(0.4);
  Show("bbt_b");
  rig_.platform().Advance(0.1);
  Show("bbt_c");
  rig_.platform().Advance(0.05);
  Show("bbt_d");
  // The replacement began 0.15 s earlier, so 0.85 s pass in all. One trip up and one down fit in
  // that, but a fresh trip for each line would not.
  rig_.platform().Advance(0.7);
  EXPECT_EQ(Text(), "bbt_d");
  EXPECT_EQ(BarY(), 100);
}

TEST_F(BlackBarTextTest, HideDuringAReplacementLeavesTheBarUp) {
  Show("bbt_a");
  rig_.platform().Advance(0.4);
  Show("bbt_b");
  rig_.platform().Advance(0.1);
  // The hide drops the waiting line, so the text is still the first one when the bar comes to
  // rest.
  rig_.hud().BBTHide();
  rig_.platform().Advance(1.0);
  EXPECT_EQ(BarY(), -100);
  EXPECT_EQ(Text(), "bbt_a");
  // Nothing shown: a further hide changes nothing, a new line shows at once.
  rig_.hud().BBTHide();
  Show("bbt_c");
  EXPECT_EQ(Text(), "bbt_c");
}

}  // namespace
