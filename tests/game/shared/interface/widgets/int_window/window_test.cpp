// The modal window: windows stacked over the dark back, the lower ones
// greyed, zoomed in from and back onto their start points, owner modules
// loaded once by name, and the phone back key closing the top first.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/overlays_rig.h"

namespace {

using platform::Num;
using platform::Value;

// Each test starts from a launched rig with the window widget added and five windows lying ready
// in storage. The widget pointer comes from the rig and is never deleted here.
class WindowWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The module is registered by path and name before the launch but not loaded; the first window
    // shown for it brings it into the world.
    rig_.Service("test/mod_owner", "owner_module");
    ASSERT_TRUE(rig_.Launch());
    rig_.Add(game::InterfaceWidget_Window);
    window_ = rig_.Widget<game::WindowWidget>("int_window");
    ASSERT_NE(window_, nullptr);
    // The windows begin outside the hub with input on, so a later parent of int_window_hub, or an
    // input of 0, is the widget's own doing.
    for (const char* name : {"wnd_dialog_options", "wnd_dialog_gamemode_custom", "wnd_dialog_gdpr",
                             "wnd_dialog_addprofile", "wnd_int_strategy_guide_image"}) {
      rig_.scene().Create(platform::ObjectKind::Obj, name, platform::roots::kStorage);
      rig_.scene().SetNum(name, Num::input, 1);
    }
  }
  // Passes no function to run on opening. With beg left out the window gets no start point; with
  // an array of x and y it grows from there, as the start point test does with 200, 150.
  void Open(const std::string& window, std::optional<Value> beg = std::nullopt) {
    rig_.hud().WindowShow("test/mod_owner", "owner_module", window, nullptr, {.start = beg});
  }
  bool Input(const std::string& object) { return rig_.Num(object, Num::input) != 0.0; }
  double Colour(const std::string& object) { return rig_.Num(object, Num::color_r); }
  std::string Parent(const std::string& object) { return rig_.scene().ParentName(object); }

  testing_support::OverlaysRig rig_;
  game::WindowWidget* window_ = nullptr;
};

// Walks two windows through a full open and close. Stack and parent are checked straight after
// each call, colours and input after the animation, because the widget changes its stack at once
// and lets the picture follow.
TEST_F(WindowWidgetTest, StacksWindowsOverTheBackAndGreysTheLowerOnes) {
  EXPECT_EQ(rig_.Num("int_window_hub", Num::pos_z), 664);
  Open("wnd_dialog_options");
  EXPECT_EQ(Parent("wnd_dialog_options"), "int_window_hub");
  EXPECT_EQ(Parent("spr_int_window_blackback"), "int_window_hub");
  // During the zoom the new window takes no input, while the back already does. The window has its
  // input again once the zoom is over.
  EXPECT_FALSE(Input("wnd_dialog_options"));
  EXPECT_TRUE(Input("spr_int_window_blackback"));
  // Waits of 0.35 outlast one whole animation; the start point test finds a closing window still
  // in the hub at 0.29 and out of it at 0.34.
  rig_.Wait(0.35);
  EXPECT_NEAR(rig_.Num("spr_int_window_blackback", Num::alp), 0.6, 1e-9);
  EXPECT_TRUE(Input("wnd_dialog_options"));
  EXPECT_EQ(rig_.Num("wnd_dialog_options", Num::scale_x), 1.0);
  EXPECT_EQ(rig_.Num("wnd_dialog_options", Num::alp), 1.0);
  EXPECT_TRUE(rig_.Has("play sfx audio/aud_dialogwindow_open 0.000000"));

  Open("wnd_dialog_gamemode_custom");
  // The lower window loses its input in the call itself, before its colour has moved towards 0.5.
  EXPECT_FALSE(Input("wnd_dialog_options"));
  rig_.Wait(0.35);
  EXPECT_NEAR(Colour("wnd_dialog_options"), 0.5, 1e-9);
  EXPECT_FALSE(Input("wnd_dialog_options"));
  EXPECT_TRUE(Input("wnd_dialog_gamemode_custom"));
  // Each open window holds an entry of its own on the modal list, all under the widget's name, so
  // two windows give the same name twice.
  EXPECT_EQ(rig_.Modal(), (std::vector<std::string>{"int_window", "int_window"}));

  // Without a name the top window is closed. It leaves the stack immediately, though its closing
  // animation still has to run.
  rig_.hud().WindowHide(std::nullopt);
  EXPECT_EQ(window_->Stack(), std::vector<std::string>{"wnd_dialog_options"});
  rig_.Wait(0.1);
  EXPECT_FALSE(Input("wnd_dialog_options"));  // input back only when bright again
  // Together with the 0.1 before it this makes 0.35, the full length allowed for brightening.
  rig_.Wait(0.25);
  EXPECT_NEAR(Colour("wnd_dialog_options"), 1.0, 1e-9);
  EXPECT_TRUE(Input("wnd_dialog_options"));
  EXPECT_FALSE(rig_.scene().Find("wnd_dialog_gamemode_custom")->Parent()->Name() ==
               "int_window_hub");

  // Closing the last window also takes the back out of the hub and switches its input off. While a
  // window remains below, the back has to stay.
  rig_.hud().WindowHide(std::nullopt);
  rig_.Wait(0.35);
  EXPECT_TRUE(window_->Stack().empty());
  EXPECT_TRUE(rig_.Modal().empty());
  EXPECT_NE(Parent("spr_int_window_blackback"), "int_window_hub");
  EXPECT_FALSE(Input("spr_int_window_blackback"));
  EXPECT_TRUE(rig_.Has("play sfx audio/aud_dialogwindow_close 0.000000"));
}

// The centre of the screen is 512, 384 here; the window travels there from 200, 150 and returns on
// closing.
TEST_F(WindowWidgetTest, ClosesBackOntoItsStartPoint) {
  Open("wnd_int_strategy_guide_image", Value::array({200, 150}));
  rig_.Wait(0.15);
  const double mid_x = rig_.Num("wnd_int_strategy_guide_image", Num::pos_x);
  // Only a place strictly between start and centre is asked for, so the test does not depend on
  // the curve of the movement.
  EXPECT_GT(mid_x, 200);
  EXPECT_LT(mid_x, 512);
  EXPECT_EQ(rig_.Num("wnd_int_strategy_guide_image", Num::alp), 0.0);  // dark for half the time
  rig_.Wait(0.2);
  EXPECT_EQ(rig_.Num("wnd_int_strategy_guide_image", Num::pos_x), 512);
  EXPECT_EQ(rig_.Num("wnd_int_strategy_guide_image", Num::pos_y), 384);
  rig_.hud().WindowHide(std::string("wnd_int_strategy_guide_image"));
  // The two waits bracket the end of the closing: at 0.29 the window must still be in the hub, at
  // 0.34 it must have left.
  rig_.Wait(0.29);
  EXPECT_EQ(Parent("wnd_int_strategy_guide_image"), "int_window_hub");  // not yet
  rig_.Wait(0.05);
  // After closing, the window rests exactly on its start point at scale 0, hence the exact
  // comparisons.
  EXPECT_EQ(rig_.Num("wnd_int_strategy_guide_image", Num::pos_x), 200);
  EXPECT_EQ(rig_.Num("wnd_int_strategy_guide_image", Num::pos_y), 150);
  EXPECT_EQ(rig_.Num("wnd_int_strategy_guide_image", Num::scale_x), 0.0);
  EXPECT_NE(Parent("wnd_int_strategy_guide_image"), "int_window_hub");
}

TEST_F(WindowWidgetTest, HideByNameClosesThatWindowAndLeavesTheTopOpen) {
  Open("wnd_dialog_options");
  Open("wnd_dialog_addprofile");
  rig_.Wait(0.35);
  // The window closed here lies underneath. The one above must notice nothing: it keeps its input
  // and its full colour, and the back stays in the hub because a window is still open.
  rig_.hud().WindowHide(std::string("wnd_dialog_options"));
  EXPECT_EQ(window_->Stack(), std::vector<std::string>{"wnd_dialog_addprofile"});
  rig_.Wait(0.35);
  EXPECT_TRUE(Input("wnd_dialog_addprofile"));
  EXPECT_EQ(Colour("wnd_dialog_addprofile"), 1.0);
  EXPECT_EQ(Parent("spr_int_window_blackback"), "int_window_hub");
  // A name that is not open closes nothing.
  rig_.hud().WindowHide(std::string("wnd_dialog_gdpr"));
  EXPECT_EQ(window_->Stack(), std::vector<std::string>{"wnd_dialog_addprofile"});
}

// Showing a window that is already on the stack adds no second stack entry and loads nothing
// again, yet runs the function passed with the call.
TEST_F(WindowWidgetTest, ReopeningAnOpenWindowRunsItsFunctionOnly) {
  int opened = 0;
  rig_.hud().WindowShow("test/mod_owner", "owner_module", "wnd_dialog_options", [&] { ++opened; },
                        {});
  rig_.hud().WindowShow("test/mod_owner", "owner_module", "wnd_dialog_options", [&] { ++opened; },
                        {});
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(window_->Stack().size(), 1u);
  // The second show still adds a modal entry, so there are two entries for one window. That is why
  // two closes follow.
  EXPECT_EQ(rig_.Modal().size(), 2u);
  const auto& lines = rig_.journal().lines;
  // The journal holds the load and the init of the owner module once each, although the module was
  // named in both calls.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "load owner_module"), 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("init owner_module"); }),
            1);
  // The surplus entry goes with a close on an empty stack.
  rig_.hud().WindowHide(std::nullopt);
  rig_.hud().WindowHide(std::nullopt);
  EXPECT_TRUE(rig_.Modal().empty());
}

// A name already present in the world is enough to open the window, whatever the path. Otherwise
// path and name must match a registration: the second call gives a registered path with a wrong
// name, the third an unregistered path, and neither window reaches the stack.
TEST_F(WindowWidgetTest, LoadsOnlyARegisteredModuleUnderTheNameGiven) {
  rig_.hud().WindowShow("test/mod_owner", "common", "wnd_dialog_options", nullptr, {});
  EXPECT_EQ(window_->Stack().size(), 1u);  // "common" is there: nothing is loaded
  rig_.hud().WindowShow("test/mod_owner", "someone_else", "wnd_dialog_gdpr", nullptr, {});
  rig_.hud().WindowShow("../../etc/mod", "mod", "wnd_dialog_addprofile", nullptr, {});
  EXPECT_EQ(window_->Stack().size(), 1u);
  // The registered module stays unloaded too, since the first call found "common" and had no need
  // of its path.
  EXPECT_FALSE(rig_.world().Has("owner_module"));
  EXPECT_FALSE(rig_.world().Has("someone_else"));
}

TEST_F(WindowWidgetTest, BackKeyClosesTheTopWindowUnlessItMustStay) {
  std::vector<std::string> closed_by_dialog;
  // Plays the part of the dialog code. It receives the window name without "wnd_dialog_", so
  // "options" for wnd_dialog_options, and must hide the window itself before answering true. On
  // false the widget closes the window on its own.
  rig_.hud().WindowDialogClose = [&](const std::string& dialog) {
    if (dialog != "options") return false;
    closed_by_dialog.push_back(dialog);
    rig_.hud().WindowHide(std::string("wnd_dialog_options"));
    return true;
  };
  Open("wnd_dialog_gdpr");
  // The key is answered with true although the window stays: this one cannot be dismissed by it,
  // and the test has to hide it by hand.
  EXPECT_EQ(window_->GetIntShown(std::nullopt), std::optional<bool>(true));
  EXPECT_EQ(window_->Stack().size(), 1u);
  rig_.hud().WindowHide(std::nullopt);

  Open("wnd_dialog_addprofile");
  // The same window stays open when the key comes with "without_profile" and closes when it comes
  // without a reason.
  EXPECT_EQ(window_->GetIntShown(std::string("without_profile")), std::optional<bool>(true));
  EXPECT_EQ(window_->Stack().size(), 1u);
  EXPECT_EQ(window_->GetIntShown(std::nullopt), std::optional<bool>(true));
  EXPECT_TRUE(window_->Stack().empty());

  // No dialog entry "custom": the window is closed directly.
  Open("wnd_dialog_gamemode_custom");
  EXPECT_EQ(window_->GetIntShown(std::nullopt), std::optional<bool>(true));
  EXPECT_TRUE(window_->Stack().empty());
  EXPECT_TRUE(closed_by_dialog.empty());

  // The level is paused by hand so that the last check can show the pause ending when the options
  // window is closed by the key.
  rig_.platform().PauseLevel();
  Open("wnd_dialog_options");
  EXPECT_EQ(window_->GetIntShown(std::nullopt), std::optional<bool>(true));
  EXPECT_EQ(closed_by_dialog, std::vector<std::string>{"options"});
  EXPECT_TRUE(window_->Stack().empty());
  EXPECT_FALSE(rig_.platform().device().LevelPaused());
}

// The three checks build on each other: progress_names stays set when room_names is added. With
// neither the answer is false, with progress names alone it is empty, and with room names as well
// it is false again.
TEST_F(WindowWidgetTest, BackKeyWithNothingOpen) {
  // The menu world has no chapter description.
  EXPECT_EQ(window_->GetIntShown(std::nullopt), std::optional<bool>(false));
  rig_.world().game().progress_names = {"see_intro"};
  EXPECT_EQ(window_->GetIntShown(std::nullopt), std::nullopt);
  rig_.world().game().room_names = {"rm_hall"};
  EXPECT_EQ(window_->GetIntShown(std::nullopt), std::optional<bool>(false));
}

// The key answers the box only once it is fully shown. Before that it reports false, and after the
// fade it returns true and the journal records the click on yes.
TEST_F(WindowWidgetTest, BackKeyInAChapterAnswersAShownTutorialBox) {
  rig_.world().game().room_names = {"rm_hall"};
  rig_.Add(game::InterfaceWidget_Tutorial, 27);
  rig_.hud().TutorialShow("str_tutorial_page_1", {.input_block = false, .arrows = Value::array()});
  EXPECT_EQ(window_->GetIntShown(std::nullopt), std::optional<bool>(false));  // fading in
  rig_.Wait(0.35);
  EXPECT_EQ(window_->GetIntShown(std::nullopt), std::optional<bool>(true));
  EXPECT_TRUE(rig_.Has("click yes"));
}

// The result is empty here although the key did something: the skip function has run once. An
// empty result therefore does not tell a caller that nothing happened.
TEST_F(WindowWidgetTest, BackKeySkipsARunningCutScene) {
  rig_.Add(game::InterfaceWidget_DialogVideo, 26);
  rig_.scene().Create(platform::ObjectKind::Vid, "vid_intro", platform::roots::kLevel);
  int skipped = 0;
  // A skip delay of 0 lets the very first key press skip, with no wait in the test.
  rig_.hud().DialogVideoShow("vid_intro",
                             {.input_block = 1, .on_skip = [&] { ++skipped; }, .skip_delay = 0.0});
  EXPECT_EQ(window_->GetIntShown(std::nullopt), std::nullopt);
  EXPECT_EQ(skipped, 1);
}

}  // namespace
