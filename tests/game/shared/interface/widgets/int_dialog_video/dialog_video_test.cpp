// The cut-scene dialog: a video shown full-screen with its delayed skip
// button and subtitles, skipped once or run to its end, and a parted
// cut-scene clicked through to its last part.
#include <string>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "support/framework/overlays_rig.h"

namespace {

using platform::Num;
using platform::Value;

// Shows cut-scenes in the dialog and follows who holds the video, when the skip button takes input
// and how often the end function runs. Play shows the dialog, then starts the video; a skip and
// the video's own end both lead to one function, which adds a letter to ends_ and hides the
// dialog. Hiding fades out first, and the video is back under its old parent once that is over.
// The parted and phone tests call DialogVideoShow themselves, with their own skip functions.
constexpr std::string_view kSkip = "obj_int_dialog_video_skip";

class DialogVideoWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(rig_.Launch());
    rig_.Add(game::InterfaceWidget_DialogVideo, 26);
    dialog_ = rig_.Widget<game::DialogVideoWidget>("int_dialog_video");
    ASSERT_NE(dialog_, nullptr);
    rig_.scene().Create(platform::ObjectKind::Obj, "rm_hall", platform::roots::kLevel);
    Video("vid_hall_cut", "rm_hall", 5.0);
  }
  // The parent must exist already. The duration set here decides when the video's own end comes:
  // with 5.0, five seconds after it starts playing.
  void Video(const std::string& name, const std::string& parent, double seconds) {
    rig_.scene().Create(platform::ObjectKind::Vid, name, parent);
    rig_.scene().Find(name)->video_duration = seconds;
  }
  // The pattern of the rooms: the end function hides the dialog.
  void Play(double skip_time) {
    // Copied into both callbacks, with `this` captured, so the two ends write to the same string.
    auto end = [this](bool skipped) {
      ends_ += skipped ? "S" : "E";
      rig_.hud().DialogVideoHide();
    };
    rig_.hud().DialogVideoShow(
        "vid_hall_cut",
        {.input_block = 1, .on_skip = [end] { end(true); }, .skip_delay = skip_time});
    rig_.platform().videos().Play("vid_hall_cut", [end] { end(false); });
  }
  bool SkipInput() { return rig_.Num(kSkip, Num::input) != 0.0; }

  testing_support::OverlaysRig rig_;
  game::DialogVideoWidget* dialog_ = nullptr;
  // Keeps order and number as well as kind: a skip wrongly followed by the video's own end would
  // read "SE", and a doubled skip "SS".
  std::string ends_;
};

TEST_F(DialogVideoWidgetTest, SkipButtonAtOnceTakesInputAfterTheFadeIn) {
  Play(0);
  EXPECT_EQ(rig_.scene().ParentName("vid_hall_cut"), "int_dialog_video");
  EXPECT_EQ(rig_.Num("vid_hall_cut", Num::pos_z), -1000);
  EXPECT_EQ(rig_.Num(kSkip, Num::visible), 1.0);
  // Without a delay the button is visible from the start, yet it takes no input until the dialog
  // has faded in.
  EXPECT_FALSE(SkipInput());
  EXPECT_EQ(rig_.Modal(), std::vector<std::string>{"int_dialog_video"});
  rig_.Wait(0.35);
  EXPECT_TRUE(SkipInput());
  EXPECT_EQ(rig_.Num("int_dialog_video", Num::alp), 1.0);
}

TEST_F(DialogVideoWidgetTest, DelayedSkipButtonFadesInAfterItsTime) {
  Play(2);
  EXPECT_EQ(rig_.Num(kSkip, Num::visible), 0.0);
  // The delay counts from the end of the 0.3 s fade-in, not from the show: the button is still
  // hidden at 2.2 s and visible at 2.4 s. Counted from the show, it would already be there at 2.0
  // s.
  rig_.Wait(0.3 + 1.9);
  EXPECT_EQ(rig_.Num(kSkip, Num::visible), 0.0);
  rig_.Wait(0.2);
  EXPECT_EQ(rig_.Num(kSkip, Num::visible), 1.0);
  // Visible but still fading in, so not yet clickable; 0.3 s later it is.
  EXPECT_FALSE(SkipInput());
  rig_.Wait(0.3);
  EXPECT_TRUE(SkipInput());
}

TEST_F(DialogVideoWidgetTest, SkipRunsTheEndOnceAndGivesTheVideoBack) {
  Play(0);
  rig_.Wait(0.35);
  EXPECT_TRUE(rig_.platform().Click(kSkip));
  // A second skip, called directly so that it does not depend on the button's input. It must
  // neither run the end function again nor play the click sound again.
  dialog_->SkipClick();
  EXPECT_EQ(ends_, "S");
  const auto& calls = rig_.calls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "play sfx audio/aud_click_menu 0.000000"), 1);
  rig_.Wait(6.0);  // the video's own end does not follow the skip
  EXPECT_EQ(ends_, "S");
  EXPECT_TRUE(rig_.Modal().empty());
  EXPECT_EQ(rig_.scene().ParentName("vid_hall_cut"), "rm_hall");
  EXPECT_EQ(dialog_->GetDialogVideoActive(), std::nullopt);
  EXPECT_EQ(rig_.Num("int_dialog_video", Num::visible), 0.0);
}

TEST_F(DialogVideoWidgetTest, RunsToItsEndAndIgnoresLateCalls) {
  // An entry that was in the modal list before the dialog. Hiding must take off the dialog's own
  // entry and leave this one.
  rig_.hud().AddIntToList(std::string("int_dialog"));
  Play(0);
  // Just past the five seconds of the video, so the end function has run but the fade-out has not
  // finished. The calls that follow all fall into that gap.
  rig_.Wait(5.1);
  EXPECT_EQ(ends_, "E");
  dialog_->SkipClick();          // during the fade-out: only the flag
  rig_.hud().DialogVideoHide();  // a second hide does nothing
  Video("vid_hall_other", "rm_hall", 1.0);
  // The second video must stay in its room: a show accepted now would be caught up in the hide
  // still under way.
  rig_.hud().DialogVideoShow("vid_hall_other", {.input_block = 1, .skip_delay = 0.0});
  EXPECT_EQ(rig_.scene().ParentName("vid_hall_other"), "rm_hall");  // ignored while hiding
  rig_.Wait(0.35);
  EXPECT_EQ(ends_, "E");
  EXPECT_EQ(rig_.Modal(), std::vector<std::string>{"int_dialog"});
  EXPECT_EQ(rig_.scene().ParentName("vid_hall_cut"), "rm_hall");
  EXPECT_TRUE(rig_.hud().skip_click);
}

TEST_F(DialogVideoWidgetTest, SubtitlesFollowTheNoticeAndTheFacade) {
  Play(0);
  // The text is set as soon as the notice is sent, while the alpha climbs: about half at 0.15 s,
  // full by 0.35 s.
  rig_.platform().bus().Send(platform::notices::kSubtitle,
                             Value{{"show", 1}, {"text_id", "str_sub_1"}});
  EXPECT_EQ(rig_.scene().GetParam("txt_int_dialog_video_subtitle", "text"), "str_sub_1");
  rig_.Wait(0.15);
  EXPECT_NEAR(rig_.Num("txt_int_dialog_video_subtitle", Num::alp), 0.5, 0.2);
  rig_.Wait(0.2);
  EXPECT_EQ(rig_.Num("txt_int_dialog_video_subtitle", Num::alp), 1.0);
  // A hiding notice needs no text id.
  rig_.platform().bus().Send(platform::notices::kSubtitle, Value{{"show", 0}});
  rig_.Wait(0.35);
  EXPECT_EQ(rig_.Num("txt_int_dialog_video_subtitle", Num::alp), 0.0);
  // The hud call must end in the same state as the notice: new text, full alpha.
  rig_.hud().DialogVideoSubtitleShow("str_sub_2");
  rig_.Wait(0.35);
  EXPECT_EQ(rig_.scene().GetParam("txt_int_dialog_video_subtitle", "text"), "str_sub_2");
  EXPECT_EQ(rig_.Num("txt_int_dialog_video_subtitle", Num::alp), 1.0);
}

TEST_F(DialogVideoWidgetTest, SkipButtonFollowsTheScreenWidth) {
  rig_.platform().SetWidescreen(false);
  // The notice makes the dialog place its button anew, even while it is not shown. The button
  // moves right by 171, from 412 to 583.
  rig_.platform().bus().Send(platform::notices::kTexturesReloaded);
  EXPECT_EQ(rig_.Num(kSkip, Num::pos_x), 412);
  rig_.platform().SetWidescreen(true);
  rig_.platform().bus().Send(platform::notices::kTexturesReloaded);
  EXPECT_EQ(rig_.Num(kSkip, Num::pos_x), 583);
}

// Where a player looks for it: the bottom right corner, clear of the
// subtitle line and of the click-through caption.
TEST_F(DialogVideoWidgetTest, SkipButtonStandsInTheBottomRightCorner) {
  rig_.platform().SetWidescreen(false);
  rig_.platform().bus().Send(platform::notices::kTexturesReloaded);
  Play(0);
  rig_.hud().DialogVideoSubtitleShow("str_a_subtitle_line_as_long_as_the_longest_of_the_game");
  rig_.Wait(0.35);
  const std::optional<platform::Rect> skip = rig_.scene().DrawnBounds(kSkip);
  ASSERT_TRUE(skip.has_value());
  // On the 1024 by 768 screen the button's left edge must be at 768 or beyond and its top at 691.2
  // or below, with the whole box still on the screen.
  EXPECT_GE(skip->x, 0.75 * 1024);
  EXPECT_LE(skip->x + skip->w, 1024);
  EXPECT_GE(skip->y, 0.9 * 768);
  EXPECT_LE(skip->y + skip->h, 768);
  // This cut-scene has no parts to click through, so the caption is made visible by hand to have
  // its bounds measured.
  rig_.scene().SetNum("txt_int_dialog_video_continue", Num::visible, 1);
  for (std::string_view text : {"txt_int_dialog_video_subtitle", "txt_int_dialog_video_continue"}) {
    const std::optional<platform::Rect> box = rig_.scene().DrawnBounds(text);
    ASSERT_TRUE(box.has_value()) << text;
    EXPECT_FALSE(box->Intersects(*skip)) << text;
  }
  // On a wide screen, at the bottom right of the screen's own width.
  rig_.platform().SetWidescreen(true);
  rig_.platform().bus().Send(platform::notices::kTexturesReloaded);
  const platform::Rect wide = rig_.scene().DrawnBounds(kSkip).value_or(platform::Rect{});
  const double screen = rig_.platform().device().AppSize().w;
  EXPECT_GE(wide.x, 0.75 * screen);
  EXPECT_LE(wide.x + wide.w, screen);
  // The first box was measured before the switch, so this shows that widening moves the button
  // sideways only.
  EXPECT_EQ(wide.y, skip->y);
}

TEST_F(DialogVideoWidgetTest, PartedCutSceneIsClickedThroughToItsLastPart) {
  rig_.scene().Create(platform::ObjectKind::Obj, "obj_hall_story", "rm_hall");
  // The dialog is given the bare name and a count of 3, and finds the parts by adding `_p1` to
  // `_p3`.
  for (int i = 1; i <= 3; ++i) Video("obj_hall_story_p" + std::to_string(i), "rm_hall", 2.0);
  std::vector<std::string> fired;
  // Replaces the hub's event handler to record which parts announce themselves; part 1, shown by
  // the call itself, fires no event.
  rig_.world().hubs().cmn.CallEventHandler =
      [&fired](const std::string& event, const game::EventCallOptions&) { fired.push_back(event); };
  int skipped = 0;
  rig_.hud().DialogVideoShow("obj_hall_story", {.input_block = 1,
                                                .on_skip =
                                                    [&] {
                                                      ++skipped;
                                                      rig_.hud().DialogVideoHide();
                                                    },
                                                .skip_delay = 0.0,
                                                .click_through = 3});
  EXPECT_EQ(rig_.scene().ParentName("obj_hall_story_p1"), "int_dialog_video");
  EXPECT_EQ(rig_.Num("txt_int_dialog_video_continue", Num::visible), 1.0);
  rig_.Wait(0.35);
  rig_.platform().Click("obj_int_dialog_video_input");
  EXPECT_EQ(dialog_->FrameCurrent(), 2);
  // Each sound is named after its part with `aud_` for `obj_`. A click stops the sound of the part
  // left behind and starts that of the next.
  EXPECT_TRUE(rig_.Has("stop sfx audio/aud_hall_story_p1"));
  EXPECT_TRUE(rig_.Has("play sfx audio/aud_hall_story_p2 0.500000"));
  EXPECT_NE(rig_.scene().ParentName("obj_hall_story_p1"), "int_dialog_video");
  rig_.Wait(2.1);  // part 2 ends by itself
  EXPECT_EQ(dialog_->FrameCurrent(), 3);
  EXPECT_EQ(fired, (std::vector<std::string>{"obj_hall_story_p2", "obj_hall_story_p3"}));
  // Longer than the 2 s of part 3: its end neither moves on nor counts as a skip. Only the next
  // click runs the skip function.
  rig_.Wait(3.0);  // the last part holds its picture
  EXPECT_EQ(dialog_->FrameCurrent(), 3);
  EXPECT_EQ(skipped, 0);
  rig_.platform().Click("obj_int_dialog_video_input");
  EXPECT_EQ(skipped, 1);
  rig_.Wait(0.35);
  EXPECT_EQ(dialog_->GetDialogVideoActive(), std::nullopt);
  EXPECT_EQ(rig_.scene().ParentName("obj_hall_story_p3"), "rm_hall");
}

TEST_F(DialogVideoWidgetTest, PhoneReportsStartAndEndWithTheSkip) {
  // The device profile is given when the rig is built, so this test needs a rig of its own beside
  // the fixture's.
  testing_support::OverlaysRig phone([] {
    platform::DeviceProfile d;
    d.platform = "ios";
    d.device = "phone";
    return d;
  }());
  ASSERT_TRUE(phone.Launch());
  phone.Add(game::InterfaceWidget_DialogVideo, 26);
  phone.scene().Create(platform::ObjectKind::Vid, "vid_x", platform::roots::kLevel);
  phone.hud().DialogVideoShow(
      "vid_x",
      {.input_block = 1, .on_skip = [&] { phone.hud().DialogVideoHide(); }, .skip_delay = 0.0});
  auto* dialog = phone.Widget<game::DialogVideoWidget>("int_dialog_video");
  // Called directly and without a wait, so the skip comes while the dialog is still fading in.
  dialog->SkipClick();
  phone.Wait(0.35);
  // Only the latest event is read, which must be the end one; a missing field reads as empty and
  // fails.
  const Value end = phone.platform().bridge().Last("analyticsEvent");
  EXPECT_EQ(end.value("event", ""), "cutscene_end");
  EXPECT_EQ(end.value("skip", ""), "yes");
  // Off again after a skip that ran, unlike the skip during a fade-out, which leaves the flag on.
  EXPECT_FALSE(phone.hud().skip_click);
  // The default is true, so a call without the field fails as well.
  EXPECT_EQ(phone.platform().bridge().Last("keepScreenOn").value("enabled", true), false);
}

}  // namespace
