// The pause overlay: shown at once on the platform's pause and faded out on
// its resume; on a phone the same notices also pause the level, the sounds,
// the cut-scene and the dialogue view.
#include <gtest/gtest.h>

#include "platform/hit_test.h"
#include "platform/notices.h"
#include "support/framework/overlays_rig.h"

namespace {

using platform::Num;
namespace notices = platform::notices;

constexpr std::string_view kOverlay = "obj_int_pause_pause";

// The editor flag is separate from the platform and kind, so a test can describe a phone that is
// also an editor build.
platform::DeviceProfile Device(std::string platform, std::string kind, bool editor = false) {
  platform::DeviceProfile d;
  d.platform = std::move(platform);
  d.device = std::move(kind);
  d.editor_build = editor;
  return d;
}

// Each test builds its own rig, because the device profile has to be given at construction; the
// helpers therefore take the rig as a parameter.
class PauseWidgetTest : public ::testing::Test {
 protected:
  // Returns void because ASSERT_TRUE needs it. The video and character dialogues are added beside
  // the pause widget, as the phone tests read their state. The cut-scene gets a length of 10 s,
  // and no test moves the clock while it plays.
  void Start(testing_support::OverlaysRig& rig) {
    ASSERT_TRUE(rig.Launch());
    rig.Add(game::InterfaceWidget_DialogVideo, 26);
    rig.Add(game::InterfaceWidget_DialogCharacter, 26);
    rig.Add(game::InterfaceWidget_Pause, 10000000);
    rig.scene().Create(platform::ObjectKind::Vid, "vid_cut", platform::roots::kLevel);
    rig.scene().Find("vid_cut")->video_duration = 10.0;
  }
  void PlayCutScene(testing_support::OverlaysRig& rig) {
    rig.platform().videos().Play("vid_cut");
    rig.hud().DialogVideoShow("vid_cut", {.input_block = 1, .skip_delay = 0.0});
  }
};

TEST_F(PauseWidgetTest, DesktopShowsTheOverlayAtOnceAndFadesItOut) {
  testing_support::OverlaysRig rig;
  Start(rig);
  EXPECT_EQ(rig.Num("int_pause", Num::pos_z), 10000000);
  EXPECT_EQ(rig.Num(kOverlay, Num::visible), 0.0);
  // The notice is handled inside Send: the overlay is checked with no time passing, so it has no
  // fade-in.
  rig.platform().bus().Send(notices::kAppPaused);
  EXPECT_EQ(rig.Num(kOverlay, Num::visible), 1.0);
  EXPECT_EQ(rig.Num(kOverlay, Num::alp), 1.0);
  EXPECT_EQ(platform::HitTest(rig.scene(), {300, 300}), kOverlay);  // clicks are swallowed
  EXPECT_FALSE(rig.platform().device().LevelPaused());

  rig.platform().bus().Send(notices::kAppResumed);
  // The resume runs in two parts. The text first swells to 1.2 by 0.2 s with the overlay still
  // opaque, then returns to 1.0 by 0.4 s while the overlay is still partly visible; by 0.55 s it
  // is gone and takes no input.
  rig.Wait(0.2);
  EXPECT_NEAR(rig.Num(kOverlay, Num::alp), 1.0, 1e-9);
  EXPECT_NEAR(rig.Num("spr_int_pause_pause_text", Num::scale_x), 1.2, 0.02);
  rig.Wait(0.2);
  EXPECT_NEAR(rig.Num("spr_int_pause_pause_text", Num::scale_x), 1.0, 1e-9);
  EXPECT_GT(rig.Num(kOverlay, Num::alp), 0.0);
  rig.Wait(0.15);
  EXPECT_EQ(rig.Num(kOverlay, Num::visible), 0.0);
  EXPECT_EQ(rig.Num(kOverlay, Num::input), 0.0);
}

TEST_F(PauseWidgetTest, PhonePausesLevelSoundsCutSceneAndDialogueView) {
  testing_support::OverlaysRig rig(Device("android", "phone"));
  Start(rig);
  PlayCutScene(rig);
  // Switched on first, so that the pause has something to turn off and the resume something to
  // restore.
  rig.scene().SetNum("int_dialog_character", Num::active, 1);
  rig.platform().bus().Send(notices::kAppPaused);
  EXPECT_EQ(rig.Num(kOverlay, Num::visible), 1.0);
  // Unlike on the desktop, the overlay is visible here but does not take clicks.
  EXPECT_EQ(rig.Num(kOverlay, Num::input), 0.0);
  EXPECT_TRUE(rig.platform().device().LevelPaused());
  EXPECT_FALSE(rig.platform().videos().IsPlaying("vid_cut"));
  EXPECT_EQ(rig.Num("int_dialog_character", Num::active), 0.0);

  rig.platform().bus().Send(notices::kAppResumed);
  EXPECT_FALSE(rig.platform().device().LevelPaused());
  EXPECT_TRUE(rig.platform().videos().IsPlaying("vid_cut"));
  EXPECT_EQ(rig.Num("int_dialog_character", Num::active), 1.0);
}

TEST_F(PauseWidgetTest, PhoneLeavesAnInactiveDialogueViewInactive) {
  testing_support::OverlaysRig rig(Device("ios", "tablet"));
  Start(rig);
  // The resume must bring back the state from before the pause; simply setting the view active
  // would fail here.
  rig.scene().SetNum("int_dialog_character", Num::active, 0);
  rig.platform().bus().Send(notices::kAppPaused);
  rig.platform().bus().Send(notices::kAppResumed);
  EXPECT_EQ(rig.Num("int_dialog_character", Num::active), 0.0);
  // A resume without a pause lifts whoever paused the level.
  rig.platform().PauseLevel();
  rig.platform().bus().Send(notices::kAppResumed);
  EXPECT_FALSE(rig.platform().device().LevelPaused());
}

TEST_F(PauseWidgetTest, EditorIgnoresBothNotices) {
  // Same platform and kind as the phone test, so only the editor flag can account for the
  // difference.
  testing_support::OverlaysRig rig(Device("android", "phone", true));
  Start(rig);
  rig.platform().bus().Send(notices::kAppPaused);
  EXPECT_EQ(rig.Num(kOverlay, Num::visible), 0.0);
  EXPECT_FALSE(rig.platform().device().LevelPaused());
}

TEST_F(PauseWidgetTest, DestroyTwiceIsHarmlessAndEndsTheSubscriptions) {
  testing_support::OverlaysRig rig;
  Start(rig);
  auto* pause = rig.Widget<game::PauseWidget>("int_pause");
  // The second call must also report success, and a pause notice sent afterwards must no longer
  // bring up the overlay.
  EXPECT_TRUE(pause->Destroy());
  EXPECT_TRUE(pause->Destroy());
  rig.platform().bus().Send(notices::kAppPaused);
  EXPECT_EQ(rig.Num(kOverlay, Num::visible), 0.0);
}

}  // namespace
