// The waiting overlay over open windows and a cut-scene: it covers the screen
// one above the windows, pauses the level, silences the back key, and gives
// every switch back once it has faded out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/waiting_overlay.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "platform/hit_test.h"
#include "support/chapter/chapter_rig.h"
#include "support/window/window_layers.h"

namespace game {
namespace {

using platform::Num;
using testing_support::ChapterRig;
using testing_support::AddWindowLayers;
using testing_support::DeviceOn;

// Runs a whole chapter on an android rig, shows and hides the overlay through the common hub, and
// reads the result from the scene objects, the level pause and the back-key flag. Hub calls go
// through the rig's Run, and Wait then lets the fades play. A wait of 0.35 outlasts one fade,
// while 0.1 stops in the middle of it. Checks placed directly after Show or Hide, with no wait,
// therefore prove that the change comes at once.
constexpr int kEscape = 27;

constexpr std::string_view kOverlay = WaitingOverlay::kOverlay;
constexpr std::string_view kLayer = WindowWidget::kLayer;
constexpr std::string_view kVideo = "int_dialog_video";

class WaitingOverlayTest : public testing::Test {
 protected:
  // The window owner is registered before the chapter starts, and the window layers are added only
  // after the start has had time to settle.
  void SetUp() override {
    testing_support::RegisterWindowOwner(rig_);
    rig_.NewProfile();
    rig_.Start();
    rig_.Wait(2.0);
    AddWindowLayers(rig_);
  }

  void OpenWindow(const std::string& window) { testing_support::OpenWindow(rig_, window); }
  // The fixture assets have no layout for the dialog: its root stands in.
  void PlayCutScene() {
    if (!rig_.scene().Exists(kVideo))
      rig_.scene().Create(platform::ObjectKind::Obj, std::string(kVideo),
                          platform::roots::kStorage);
    rig_.scene().Create(platform::ObjectKind::Vid, "vid_hall_cut", "rm_hall");
    // Far longer than all the waits of a test together, so the cut-scene cannot run out and change
    // the video dialog's state by itself.
    rig_.scene().Find("vid_hall_cut")->video_duration = 30.0;
    rig_.Run([&] {
      rig_.hubs().interface.DialogVideoShow("vid_hall_cut", {.input_block = 1, .skip_delay = 0.0});
      rig_.platform().videos().Play("vid_hall_cut", [] {});
    });
    rig_.Wait(0.5);
  }
  // With no position the overlay picks its own depth from the open windows; a given number is used
  // as it stands.
  void Show(std::optional<int> position = std::nullopt, bool without_pause = false) {
    rig_.Run([&] { rig_.hubs().cmn.WaitingShow(position, without_pause); });
  }
  void Hide() {
    rig_.Run([&] { rig_.hubs().cmn.WaitingHide(); });
  }
  // The method shares its name with the platform type, so the parameter type has to be written in
  // full here. Num::visible in the test bodies still finds the type, because lookup before ::
  // skips functions.
  double Num(std::string_view object, platform::Num n) { return rig_.scene().GetNum(object, n); }
  bool Switch(std::string_view object, platform::Num n) { return Num(object, n) != 0.0; }
  bool Paused() { return rig_.platform().device().LevelPaused(); }
  bool BackKeyOn() {
    return rig_.world().FindAs<CommonImplModule>("common_impl")->state().android_back_enabled;
  }
  std::size_t OpenWindows() {
    return rig_.world().FindAs<WindowWidget>(WindowWidget::kName)->Stack().size();
  }

  ChapterRig rig_{testing_support::FixtureChapterSetup(DeviceOn("android"))};
};

TEST_F(WaitingOverlayTest, CoversWindowsAndACutSceneAndGivesTheirStatesBack) {
  OpenWindow("wnd_test_first");
  OpenWindow("wnd_test_second");
  PlayCutScene();
  ASSERT_TRUE(Switch(kVideo, Num::visible));
  // The layer's switches are noted before Show, since the overlay hangs itself under this layer
  // and needs it visible and taking input. The end of the test compares with these values, not
  // with fixed ones.
  const bool layer_active = Switch(kLayer, Num::active);
  const bool layer_visible = Switch(kLayer, Num::visible);
  const bool layer_input = Switch(kLayer, Num::input);
  // An unset flag counts as false, so the test also stops here if the start never set it.
  ASSERT_TRUE(rig_.hubs().cmn.waiting_already_hide.value_or(false));

  Show();
  EXPECT_EQ(rig_.scene().ParentName(kOverlay), kLayer);
  // Two windows are open, so the overlay takes depth 3.
  EXPECT_EQ(Num(kOverlay, Num::pos_z), 3);
  EXPECT_TRUE(Switch(kOverlay, Num::input));
  const SizeRecord screen = rig_.hubs().cmn.GetScreenSize();
  // The overlay stands at the middle of the screen and its input rectangle is measured from there,
  // which is why the top edge is minus half the height.
  EXPECT_EQ(Num(kOverlay, Num::pos_x), screen.w / 2.0);
  EXPECT_EQ(Num(kOverlay, Num::inputrect_w), screen.w);
  EXPECT_EQ(Num(kOverlay, Num::inputrect_y), -screen.h / 2.0);
  // The scale is rounded up to a whole number: a width of 1366 would give 21.34 and so 22.
  EXPECT_EQ(Num(WaitingOverlay::kBack, Num::scale_x), std::ceil(screen.w / 64.0));
  EXPECT_EQ(Num(WaitingOverlay::kBack, Num::scale_y), std::ceil(screen.h / 64.0));
  EXPECT_TRUE(Switch(kLayer, Num::visible) && Switch(kLayer, Num::input));
  EXPECT_FALSE(Switch(kVideo, Num::visible) || Switch(kVideo, Num::active));
  EXPECT_TRUE(Paused());
  EXPECT_FALSE(Switch(platform::roots::kLevelInternal, Num::active));
  EXPECT_FALSE(BackKeyOn());
  rig_.Wait(0.35);
  EXPECT_EQ(Num(kOverlay, Num::alp), 1.0);

  // A tap anywhere lands on the overlay, not on the windows beneath.
  EXPECT_EQ(platform::HitTest(rig_.scene(), {512.0, 384.0}), kOverlay);

  Hide();
  // The key and the internal level root are back right after Hide, before the fade has had any
  // time to run.
  EXPECT_TRUE(BackKeyOn());
  EXPECT_TRUE(Switch(platform::roots::kLevelInternal, Num::active));
  rig_.Wait(0.35);
  EXPECT_EQ(Num(kOverlay, Num::alp), 0.0);
  EXPECT_FALSE(Switch(kOverlay, Num::input));
  EXPECT_NE(rig_.scene().ParentName(kOverlay), kLayer);
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(Switch(kVideo, Num::visible));
  EXPECT_TRUE(Switch(kVideo, Num::active));
  EXPECT_EQ(Switch(kLayer, Num::active), layer_active);
  EXPECT_EQ(Switch(kLayer, Num::visible), layer_visible);
  EXPECT_EQ(Switch(kLayer, Num::input), layer_input);
  // The windows were only covered: both are still on the stack.
  EXPECT_EQ(OpenWindows(), 2u);
}

TEST_F(WaitingOverlayTest, LeftRunningItStillResumesTheLevelWhenHidden) {
  // The pause is set by the test itself, so it shows both that Show leaves it alone and that Hide
  // lifts a pause the overlay did not make.
  rig_.Run([&] { rig_.platform().PauseLevel(); });
  Show(7, true);
  EXPECT_EQ(Num(kOverlay, Num::pos_z), 7);
  EXPECT_TRUE(Switch(platform::roots::kLevelInternal, Num::active));
  EXPECT_TRUE(Paused());  // untouched
  Hide();
  rig_.Wait(0.35);
  EXPECT_FALSE(Paused());
}

TEST_F(WaitingOverlayTest, ASecondShowOnlySilencesTheKeyAndAHiddenOneIgnoresHide) {
  Show(4);
  rig_.Wait(0.35);
  // The key is switched on by hand under the overlay; otherwise it would still be off from the
  // first Show and the second would prove nothing.
  rig_.Run([&] { rig_.hubs().cmn.EnableAndroidBackButton(true); });
  Show(9);
  EXPECT_FALSE(BackKeyOn());
  // The second Show's 9 is dropped, and the overlay keeps its first depth.
  EXPECT_EQ(Num(kOverlay, Num::pos_z), 4);
  Hide();
  rig_.Wait(0.35);
  // With the key off by hand, a Hide that did any work would switch it on again.
  rig_.Run([&] { rig_.hubs().cmn.EnableAndroidBackButton(false); });
  Hide();
  EXPECT_FALSE(BackKeyOn());
}

TEST_F(WaitingOverlayTest, TheBackKeyDoesNothingWhileItShowsUnlessNoProfileExists) {
  OpenWindow("wnd_test_first");
  Show();
  rig_.platform().Key(kEscape);
  rig_.Wait(0.5);
  EXPECT_EQ(OpenWindows(), 1u);
  // With the profile gone the key works even under the overlay, and the same press now closes the
  // window.
  rig_.Run([&] { rig_.platform().profiles().Delete("player"); });
  rig_.platform().Key(kEscape);
  rig_.Wait(0.5);
  EXPECT_EQ(OpenWindows(), 0u);
}

TEST_F(WaitingOverlayTest, ShownAgainDuringTheFadeOutItKeepsTheTrueStates) {
  PlayCutScene();
  Show();
  rig_.Wait(0.35);
  Hide();
  rig_.Wait(0.1);
  // This Show comes in the middle of the fade-out. If it saved the states anew, it could record
  // the cut-scene as hidden, and the last Hide would then leave it hidden.
  Show();
  rig_.Wait(0.35);
  Hide();
  rig_.Wait(0.35);
  EXPECT_TRUE(Switch(kVideo, Num::visible));
  EXPECT_FALSE(Paused());
}

TEST_F(WaitingOverlayTest, WithoutItsObjectsTheLevelStillComesBack) {
  PlayCutScene();
  rig_.scene().Delete(kOverlay);
  Show();
  EXPECT_EQ(rig_.LogCount("WaitingShow: no overlay 'obj_common_waiting'"), 1);
  Hide();
  // No wait is needed: without an overlay there is no fade, so Hide gives everything back at once.
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(Switch(kVideo, Num::visible));
  EXPECT_TRUE(BackKeyOn());
}

TEST_F(WaitingOverlayTest, EveryStartBeginsHiddenWithNothingSaved) {
  PlayCutScene();
  Show();
  // The chapter starts again with the overlay still up and no Hide, so the start itself has to
  // clear the saved states and free the key.
  rig_.Start();
  rig_.Wait(2.0);
  EXPECT_EQ(rig_.hubs().cmn.waiting_already_hide, true);
  // The saved record exists but is empty after a start; the check also guards the access on the
  // next line.
  ASSERT_TRUE(rig_.hubs().cmn.waiting_screen.has_value());
  EXPECT_TRUE(rig_.hubs().cmn.waiting_screen->data.empty());
  EXPECT_TRUE(BackKeyOn());
}

}  // namespace
}  // namespace game
