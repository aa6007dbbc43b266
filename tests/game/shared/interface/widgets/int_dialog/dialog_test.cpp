// The text dialog: a frame sized to its text within bounds, a fade in and
// out, a click that closes it, and one modal entry of its own.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/interface/widget_ids.h"
#include "support/framework/widgets_rig.h"

namespace {

using platform::Num;

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig_.Launch());
    rig_.hud().WidgetAdd(game::InterfaceWidget_Dialog, {});
  }
  void Show(const std::string& text) { rig_.hud().DialogShow(text, {}); }
  double FrameW() { return rig_.scene().GetNum("grd_int_dialog", Num::inputrect_w); }
  double FrameH() { return rig_.scene().GetNum("grd_int_dialog", Num::inputrect_h); }
  platform::Vec2 TextSize() {
    return rig_.scene().DrawnSize(*rig_.scene().Find("txt_int_dialog"));
  }
  double Alpha() { return rig_.scene().GetNum("obj_int_dialog_impl", Num::alp); }
  bool PanelOn() { return rig_.scene().GetNum("obj_int_dialog_impl", Num::active) > 0.5; }
  std::vector<std::string> Modal() {
    std::vector<std::string> names;
    game::Interface& hud = rig_.hud();
    while (auto top = hud.GetIntShown()) {
      names.insert(names.begin(), *top);
      hud.RemoveIntFromList();
    }
    for (const std::string& n : names) hud.AddIntToList(n);
    return names;
  }
  void Wait(double s) { rig_.platform().Advance(s); }

  testing_support::WidgetsRig rig_;
};

TEST_F(DialogTest, TakesTheNextRunningZAndStandsAtTheFieldCentre) {
  EXPECT_EQ(rig_.scene().GetNum("int_dialog", Num::pos_z), 1);
  Show("hnt_not_ready");
  EXPECT_EQ(rig_.scene().GetNum("int_dialog", Num::pos_x), 512);
  EXPECT_EQ(rig_.scene().GetNum("int_dialog", Num::pos_y), 384);
  EXPECT_EQ(rig_.scene().GetParam("txt_int_dialog", "text"), "hnt_not_ready");
}

// Unknown ids are drawn as they stand, so the id sets the text's size.
TEST_F(DialogTest, FrameFollowsTheTextWithinItsBounds) {
  const std::string wide(80, 'W');
  std::string tall = "x";
  for (int i = 0; i < 30; ++i) tall += "\nx";
  for (const std::string& text : {std::string("ok"), wide, tall, std::string("a medium text")}) {
    Show(text);
    const platform::Vec2 drawn = TextSize();
    EXPECT_EQ(FrameW(), std::clamp(drawn.x + 50, 220.0, 600.0)) << text;
    EXPECT_EQ(FrameH(), std::clamp(drawn.y + 50, 200.0, 500.0)) << text;
  }
  Show("ok");
  EXPECT_EQ(FrameW(), 220);
  EXPECT_EQ(FrameH(), 200);
  Show(wide);
  ASSERT_GT(TextSize().x, 600);
  EXPECT_EQ(FrameW(), 600);  // the text overhangs
  Show(tall);
  ASSERT_GT(TextSize().y, 450);
  EXPECT_EQ(FrameH(), 500);
}

TEST_F(DialogTest, FadesInAndOutAndCloseOnAClickDuringTheFadeIn) {
  Show("hnt_hardcore");
  EXPECT_EQ(Alpha(), 0);
  Wait(0.1);
  EXPECT_GT(Alpha(), 0);
  EXPECT_LT(Alpha(), 1);
  ASSERT_TRUE(rig_.platform().Click("obj_dialog_transpanent"));
  EXPECT_EQ(Alpha(), 1);  // the fade out starts from full alpha
  Wait(0.2);
  EXPECT_TRUE(PanelOn());
  Wait(0.15);
  EXPECT_FALSE(PanelOn());
  EXPECT_EQ(rig_.scene().GetNum("obj_int_dialog_impl", Num::visible), 0);
  EXPECT_TRUE(Modal().empty());
}

TEST_F(DialogTest, KeepsOneEntryOfItsOwnOnTheModalList) {
  Show("hnt_not_ready");
  Show("str_skip_hardcore");  // shown again: new text, no second entry
  EXPECT_EQ(Modal(), std::vector<std::string>{"int_dialog"});
  rig_.hud().AddIntToList(std::string("int_window"));
  rig_.hud().DialogHide();
  EXPECT_EQ(Modal(), std::vector<std::string>{"int_window"});
  // Hidden already: hiding again (as every mini-game exit does) leaves the
  // window's entry alone.
  rig_.hud().DialogHide();
  rig_.hud().InfoPanelHide();
  EXPECT_EQ(Modal(), std::vector<std::string>{"int_window"});
}

TEST_F(DialogTest, BackKeyClosesTheDialogOnTop) {
  Show("hnt_not_ready");
  Wait(0.4);
  EXPECT_EQ(rig_.hud().HideInt(), std::optional<std::string>("int_dialog"));
  Wait(0.4);
  EXPECT_FALSE(PanelOn());
  EXPECT_FALSE(rig_.hud().GetIntShown());
}

}  // namespace
