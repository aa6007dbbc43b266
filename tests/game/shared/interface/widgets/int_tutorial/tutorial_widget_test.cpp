// The tutorial box: one page at a time in a box sized to its text, its
// buttons counting only once shown, the click area of pages that do not
// block, pointer arrows bobbing on their targets, and the back key.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "support/framework/overlays_rig.h"

namespace {

using platform::Num;
using platform::Value;

class TutorialWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig_.Launch());
    rig_.Add(game::InterfaceWidget_Tutorial, 27);
    box_ = rig_.Widget<game::TutorialWidget>("int_tutorial");
    ASSERT_NE(box_, nullptr);
  }
  void Page(const std::string& text, bool block = false, Value arrows = Value::array()) {
    // Every page goes to the same spot, (300, 200), and without force, so it fades in and a test
    // has to wait or call ForceShowEnd.
    rig_.hud().TutorialShow(text, {.input_block = block, .x = 300, .y = 200, .arrows = arrows});
  }
  double FrameW() { return rig_.Num("grd_int_tutorial", Num::inputrect_w); }
  double FrameH() { return rig_.Num("grd_int_tutorial", Num::inputrect_h); }
  double TextH() { return rig_.scene().DrawnSize(*rig_.scene().Find("txt_int_tutorial")).y; }

  testing_support::OverlaysRig rig_;
  game::TutorialWidget* box_ = nullptr;
};

TEST_F(TutorialWidgetTest, BoxIsFixedWideAndAsHighAsItsTextNeeds) {
  EXPECT_EQ(rig_.Num("int_tutorial", Num::pos_z), 27);
  EXPECT_EQ(rig_.scene().ParentName("tmr_int_tutorial"), "int_top");
  std::string tall = "line";
  // Gives 21 lines, enough to outgrow the minimum height.
  for (int i = 0; i < 20; ++i) tall += "\nline";
  for (const std::string& text : {std::string("ok"), std::string(90, 'W'), tall}) {
    Page(text);
    EXPECT_EQ(FrameW(), 420) << text;
    // The text needs 50 on top of its own height, but the frame is at least 200 high: a text of
    // 100 gives 200, one of 180 gives 230.
    EXPECT_EQ(FrameH(), std::max(TextH() + 50, 200.0)) << text;
    // Both fades are cut short so that the box is fully closed before the next text; a page asked
    // for while another is shown has to wait.
    box_->ForceShowEnd();
    box_->Hide();
    box_->ForceHideEnd();
  }
  ASSERT_GT(TextH() + 50, 200);  // the tall one grew past the minimum
  EXPECT_EQ(rig_.Num("int_tutorial_impl", Num::pos_x), 300);
  EXPECT_EQ(rig_.Num("int_tutorial_impl", Num::inputrect_w), 420);
}

TEST_F(TutorialWidgetTest, LeftCaptionSaysYesOnlyOnTheStartPage) {
  Page("str_tutorial_start");
  EXPECT_EQ(rig_.scene().GetParam("txt_int_tutorial_buttons_left", "text"),
            "str_int_tutorial_yes");
  // Closed completely first, or the second page would be held back and the old caption read again.
  box_->ForceShowEnd();
  box_->Hide();
  box_->ForceHideEnd();
  Page("str_tutorial_page_1");
  EXPECT_EQ(rig_.scene().GetParam("txt_int_tutorial_buttons_left", "text"),
            "str_int_tutorial_ok");
}

TEST_F(TutorialWidgetTest, ButtonsCountOnlyWhileFullyShown) {
  Page("str_tutorial_page_1");
  EXPECT_TRUE(box_->IsActive());
  EXPECT_TRUE(rig_.Has("lock tutorial_show"));
  rig_.Wait(0.1);
  // The box is already active here but not yet shown, and it is the second state that lets a click
  // count.
  box_->MouseDown("yes");  // during the fade-in
  EXPECT_FALSE(rig_.Has("click yes"));
  rig_.Wait(0.25);
  EXPECT_TRUE(rig_.Has("unlock tutorial_show"));
  EXPECT_TRUE(box_->Shown());
  EXPECT_TRUE(rig_.platform().Click("obj_int_tutorial_buttons_right"));
  EXPECT_TRUE(rig_.Has("click skipall"));
  box_->Hide();
  // Emptied after Hide, so the check that follows can see nothing but the click made during the
  // fade-out.
  rig_.ClearCalls();
  box_->MouseDown("no");  // during the fade-out
  EXPECT_TRUE(rig_.calls().empty());
  rig_.Wait(0.35);
  EXPECT_FALSE(box_->IsActive());
}

TEST_F(TutorialWidgetTest, ClickAreaClosesOnlyAPageThatDoesNotBlock) {
  Page("str_tutorial_page_1", false);
  rig_.Wait(0.35);
  EXPECT_EQ(rig_.Num("obj_int_tutorial_input", Num::input), 0);
  // A point away from the box. The click is reported as "rules empty" and the box does not close
  // by itself here, which is why the test hides it.
  rig_.platform().Click(100, 700);
  EXPECT_TRUE(rig_.Has("rules empty"));
  box_->Hide();
  rig_.Wait(0.35);
  rig_.ClearCalls();
  Page("str_tutorial_page_2", true);
  rig_.Wait(0.35);
  // A blocking page swaps the two areas: the blocking one takes input and the transparent one
  // stops, so the same click reports nothing.
  EXPECT_EQ(rig_.Num("obj_int_tutorial_input", Num::input), 1);
  EXPECT_EQ(rig_.Num("obj_int_tutorial_transpanent", Num::input), 0);
  rig_.platform().Click(100, 700);
  EXPECT_FALSE(rig_.Has("rules empty"));
}

TEST_F(TutorialWidgetTest, ArrowOnAnInventoryItemHangsOnItsSlotAndBobs) {
  // The slot object must exist before the page is shown, since the arrow for target "inv_keycard"
  // is hung on it.
  rig_.scene().Create(platform::ObjectKind::Obj, "hub_int_inventory_keycard",
                      platform::roots::kLevel);
  const double angle = 3.14;
  Page("str_tutorial_inv", false,
       Value::array({{{"target", "inv_keycard"}, {"pos_x", 0}, {"pos_y", -75}, {"ang", angle}},
                     {{"pos_x", 150}, {"pos_y", 0}, {"ang", 0}}}));
  const std::string first = "spr_int_tutorial_arrow_1";
  EXPECT_EQ(rig_.scene().ParentName(first), "hub_int_inventory_keycard");
  // An arrow without a target hangs on the box itself.
  EXPECT_EQ(rig_.scene().ParentName("spr_int_tutorial_arrow_2"), "int_tutorial_impl");
  rig_.Wait(0.7);
  // The arrow swings 20 along its angle and back. At 3.14 the sine is near 0 and the cosine near
  // -1, so after 0.7 s it is at about (0, -95) and after 1.4 s at -75 again.
  EXPECT_NEAR(rig_.Num(first, Num::pos_x), 20 * std::sin(angle), 0.5);
  EXPECT_NEAR(rig_.Num(first, Num::pos_y), -75 + 20 * std::cos(angle), 0.5);
  rig_.Wait(0.7);
  EXPECT_NEAR(rig_.Num(first, Num::pos_y), -75, 0.5);
  EXPECT_NEAR(rig_.Num(first, Num::alp), 1.0, 1e-9);
  box_->Hide();
  rig_.Wait(0.35);
  // The first arrow hangs on an object outside the box, so it has to be removed by name and not
  // just along with its parent.
  EXPECT_FALSE(rig_.scene().Exists(first));
  EXPECT_FALSE(rig_.scene().Exists("spr_int_tutorial_arrow_2"));
}

TEST_F(TutorialWidgetTest, ANewPageWaitsForTheShownOneToClose) {
  Page("str_tutorial_page_1");
  rig_.Wait(0.35);
  Page("str_tutorial_page_2");
  EXPECT_EQ(rig_.scene().GetParam("txt_int_tutorial", "text"), "str_tutorial_page_1");
  // Covers the first page's fade-out and the change to the waiting page.
  rig_.Wait(0.5);
  EXPECT_EQ(rig_.scene().GetParam("txt_int_tutorial", "text"), "str_tutorial_page_2");
  EXPECT_TRUE(box_->IsActive());
}

TEST_F(TutorialWidgetTest, ForcedShowThenHideReleasesTheFadeInLock) {
  rig_.hud().TutorialShow("str_tutorial_page_1",
                          {.input_block = false, .arrows = Value::array(), .force = true});
  EXPECT_TRUE(box_->Shown());
  rig_.hud().TutorialHide(true);
  EXPECT_FALSE(box_->IsActive());
  // A forced show skips the fade-in, yet the lock that belongs to it must still be released or it
  // would stay on.
  EXPECT_TRUE(rig_.Has("unlock tutorial_show"));
}

TEST_F(TutorialWidgetTest, BackKeyAnswersAShownBoxWithYes) {
  EXPECT_FALSE(box_->GetTutorialActive());
  Page("str_tutorial_page_1");
  EXPECT_FALSE(box_->GetTutorialActive());
  rig_.Wait(0.35);
  // The query is what presses "yes": it answers true for a fully shown box and sends the click.
  // During the fade-in above it answered false.
  EXPECT_TRUE(box_->GetTutorialActive());
  EXPECT_TRUE(rig_.Has("click yes"));
}

}  // namespace
