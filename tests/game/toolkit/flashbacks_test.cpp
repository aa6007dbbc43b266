// Flashback steps on the clock: the story dialog, the videos' fades and
// drift, the lip-sync and voices, and the clean-up after the end; and the
// object-tree dump.
#include <gtest/gtest.h>

#include "support/hud/places_rig.h"
#include "support/framework/toolkit_world.h"

namespace {

using platform::Num;
using platform::ObjectKind;
using platform::Value;

// Flashbacks find their objects by name, so SetUp has to create the dialog, its text and its
// button before Init runs. The clips are numbered from 1, and the step number passed to
// FlashbackShow completes the prefixes set in Init.
class LdFlashbacks : public ::testing::Test {
 protected:
  void SetUp() override {
    w.Make(ObjectKind::Obj, "obj_fb_root");
    w.Make(ObjectKind::Obj, "int_top");
    w.Make(ObjectKind::Obj, "obj_int_dialog_story", "int_top");
    w.Make(ObjectKind::Txt, "txt_int_dialog_story", "obj_int_dialog_story");
    w.Make(ObjectKind::Obj, "obj_int_dialog_story_continue", "obj_int_dialog_story");
    // The negative draw offsets are half the size, which centres the 100 by 40 button on its
    // position and gives the injected click an area to hit.
    w.scene().SetParams(
        "obj_int_dialog_story_continue",
        {{"pos_x", 400}, {"width", 100}, {"height", 40}, {"drawoff_x", -50}, {"drawoff_y", -20}});
    // Step videos last 1 s and lip-sync clips 3 s. The waits in the tests are chosen around the
    // shorter one, so changing it shifts the whole timeline.
    for (int n = 1; n <= 3; ++n) {
      Video("vid_fb_" + std::to_string(n), 1.0);
      Video("vid_fb_lip" + std::to_string(n) + "_voc", 3.0);
    }
  }
  // Clips start out in storage. Showing a step moves them under the flashback root or the dialog,
  // which is why the tests check parents to see what is on screen.
  void Video(const std::string& name, double seconds) {
    platform::Object* o = w.Make(ObjectKind::Vid, name, platform::roots::kStorage);
    o->video_duration = seconds;
  }
  void Init(bool videos) {
    game::toolkit::FlashbackSetup setup;
    setup.obj_root = "obj_fb_root";
    setup.func_end = [this] { ended = true; };
    // Leaving vid_prefix unset gives a flashback made of dialog, lip-sync and voice alone.
    if (videos) setup.vid_prefix = "vid_fb_";
    setup.str_prefix = "str_fb_";
    setup.lip_prefix = "vid_fb_lip";
    // Voices are listed per step, with step 1 using the first element. The entry "none" stands for
    // a step without a voice and must not be played as a sound name.
    setup.voice_prefix = Value::array({"aud_fb_one", "none", "aud_fb_three"});
    fb().FlashbackInit(setup);
  }
  game::toolkit::Flashbacks& fb() { return w.ld_impl->flashbacks(); }
  double Get(const std::string& o, Num n) { return w.scene().GetNum(o, n); }
  bool Voiced(const std::string& name) {
    return w.platform->sound().IsPlaying("assets/levels/common/audio/" + name);
  }

  testing_support::ToolkitWorld w;
  bool ended = false;
};

TEST_F(LdFlashbacks, StepsFadeInOverFinishedVideosAndDriftAfterwards) {
  Init(true);
  int steps = 0;
  fb().FlashbackShow(1, [&] { ++steps; });
  EXPECT_EQ(w.scene().ParentName("vid_fb_1"), "obj_fb_root");
  // Nothing was playing before the first step, so its video is opaque at once and needs no fade.
  EXPECT_EQ(Get("vid_fb_1", Num::alp), 1.0);
  EXPECT_EQ(w.scene().GetParam("txt_int_dialog_story", "text"), Value("str_fb_1"));
  EXPECT_EQ(w.scene().ParentName("vid_fb_lip1_voc"), "obj_int_dialog_story");
  EXPECT_DOUBLE_EQ(Get("vid_fb_lip1_voc", Num::pos_x), 290.0);
  EXPECT_TRUE(Voiced("aud_fb_one"));
  // The function passed to FlashbackShow runs when the continue button is clicked, not when the
  // step appears.
  EXPECT_TRUE(w.platform->Click("obj_int_dialog_story_continue"));
  EXPECT_EQ(steps, 1);

  // Quickly on: the first video still plays, so the second shows at once.
  fb().FlashbackShow(2, {});
  EXPECT_EQ(Get("vid_fb_2", Num::alp), 1.0);
  EXPECT_NE(w.scene().ParentName("vid_fb_1"), "obj_fb_root");
  EXPECT_FALSE(Voiced("none"));

  // The second video ends, swells over 1 s and then drifts about the centre.
  w.platform->Advance(1.05);
  EXPECT_TRUE(fb().VidEnded());
  w.platform->Advance(1.0);
  EXPECT_NEAR(Get("vid_fb_2", Num::scale_x), 1.05, 1e-3);
  w.platform->Advance(5.2);
  // The drift is checked by its bounds, at most 25 either side of 512, so the test does not depend
  // on the exact path or on the moment sampled.
  EXPECT_NEAR(Get("vid_fb_2", Num::pos_x), 512.0, 25.0 + 1e-6);
  EXPECT_GE(Get("vid_fb_2", Num::scale_x), 1.05 - 1e-6);

  // After a finished video the next one fades in over 0.5 s.
  fb().FlashbackShow(3, {});
  EXPECT_EQ(Get("vid_fb_3", Num::alp), 0.0);
  w.platform->Advance(0.25);
  EXPECT_GT(Get("vid_fb_3", Num::alp), 0.2);
  // The finished video has to stay under the root while the new one is still partly transparent,
  // or the background would show through. It leaves once the fade of 0.5 s is complete, here after
  // 0.55 s.
  EXPECT_EQ(w.scene().ParentName("vid_fb_2"), "obj_fb_root");
  w.platform->Advance(0.3);
  EXPECT_EQ(Get("vid_fb_3", Num::alp), 1.0);
  EXPECT_NE(w.scene().ParentName("vid_fb_2"), "obj_fb_root");
  EXPECT_EQ(fb().Played(), (std::vector<int>{1, 2, 3}));

  fb().FlashbackHide();
  // The voice stops as soon as the flashback is hidden, before any time has passed.
  EXPECT_FALSE(Voiced("aud_fb_three"));
  // The end comes in two stages. After 0.6 s func_end has run and the dialog is invisible, yet the
  // clips still exist; 0.2 s later they are deleted.
  w.platform->Advance(0.6);
  EXPECT_TRUE(ended);
  EXPECT_EQ(Get("obj_int_dialog_story", Num::visible), 0.0);
  EXPECT_TRUE(w.scene().Exists("vid_fb_1"));
  w.platform->Advance(0.2);
  for (const char* gone :
       {"vid_fb_1", "vid_fb_2", "vid_fb_3", "vid_fb_lip1_voc", "vid_fb_lip3_voc"})
    EXPECT_FALSE(w.scene().Exists(gone)) << gone;
}

// With videos, a step's fade depends on whether the previous clip has finished. Here the lip-sync
// goes from 0 to 1 within 0.55 s on the first step, and the next step fades it out and takes it
// off the dialog.
TEST_F(LdFlashbacks, WithoutVideosTheLipSyncAlwaysFades) {
  Init(false);
  fb().FlashbackShow(1, {});
  EXPECT_EQ(Get("vid_fb_lip1_voc", Num::alp), 0.0);
  w.platform->Advance(0.55);
  EXPECT_EQ(Get("vid_fb_lip1_voc", Num::alp), 1.0);
  fb().FlashbackShow(2, {});
  w.platform->Advance(0.55);
  EXPECT_EQ(Get("vid_fb_lip1_voc", Num::alp), 0.0);
  EXPECT_NE(w.scene().ParentName("vid_fb_lip1_voc"), "obj_int_dialog_story");
}

TEST_F(LdFlashbacks, TheTreeDumpIsOneEntryOfIndentedLines) {
  w.Make(ObjectKind::Obj, "obj_tree");
  w.Make(ObjectKind::Spr, "spr_tree_a", "obj_tree");
  w.Make(ObjectKind::Spr, "spr_tree_b", "obj_tree");
  w.scene().SetNum("spr_tree_b", Num::alp, 0.5);
  // A null third argument sends the dump to the log. The doubled backslashes match a literal
  // backslash and n, so the whole tree stays within one log entry.
  w.ld_impl->ShowObjTree("obj_tree", Value("alp"), std::nullopt, "");
  EXPECT_TRUE(w.log().Contains(
      "\\nobj_tree   alp = 1\\n| spr_tree_a   alp = 1\\n| spr_tree_b   alp = 0.5\\n"));
  // With a string as third argument the text is returned with real line breaks. A list of
  // parameters switches to tab-separated "name = value;" fields, and the last argument is put
  // before each line, ahead of the "| " that marks depth.
  const std::optional<std::string> text =
      w.ld_impl->ShowObjTree("obj_tree", Value::array({"alp", "visible"}), "", "> ");
  EXPECT_EQ(text,
            "> obj_tree\talp = 1;\tvisible = 1;\n> | spr_tree_a\talp = 1;\tvisible = 1;\n"
            "> | spr_tree_b\talp = 0.5;\tvisible = 1;\n");
  EXPECT_EQ(w.ld_impl->ObjGetOwnerZzRmMgHo("spr_tree_a"), std::nullopt);
}

// Over a room on screen: the room is hidden once the first step is up and
// shown again when the flashback ends.
TEST(LdFlashbackOverARoom, HidesTheRoomUnderneathUntilTheEnd) {
  testing_support::PlacesRig r;
  platform::SceneGraph& scene = r.rig.scene();
  scene.Create(ObjectKind::Obj, "obj_fb_root", platform::roots::kLevel);
  scene.Create(ObjectKind::Obj, "obj_int_dialog_story", platform::roots::kLevel);
  scene.Create(ObjectKind::Obj, "obj_int_dialog_story_continue", "obj_int_dialog_story");
  scene.Create(ObjectKind::Vid, "vid_fb_1", platform::roots::kStorage)->video_duration = 1.0;
  game::toolkit::Flashbacks& fb = r.toolkit().flashbacks();
  r.rig.Run([&] {
    // The lip, voice and end-function fields are left unset here, and the flashback has to run
    // without them.
    game::toolkit::FlashbackSetup setup;
    setup.obj_root = "obj_fb_root";
    setup.vid_prefix = "vid_fb_";
    setup.str_prefix = "str_fb_";
    fb.FlashbackInit(setup);
    fb.FlashbackShow(1, {});
  });
  // The room must still be visible right after the call, since the first step is not yet up;
  // hiding it at once would leave a gap on screen.
  EXPECT_EQ(scene.GetNum("rm_hall", Num::visible), 1.0);
  r.rig.Wait(0.8);
  EXPECT_EQ(scene.GetNum("rm_hall", Num::visible), 0.0);
  EXPECT_EQ(scene.GetNum("rm_hall", Num::input), 0.0);
  r.rig.Run([&] { fb.FlashbackHide(); });
  // The room comes back at once with FlashbackHide and not after the fade, so it is already there
  // while the flashback goes away.
  EXPECT_EQ(scene.GetNum("rm_hall", Num::visible), 1.0);
  EXPECT_EQ(scene.GetNum("rm_hall", Num::active), 1.0);
  r.rig.Wait(0.8);
  EXPECT_FALSE(scene.Exists("vid_fb_1"));
}

}  // namespace
