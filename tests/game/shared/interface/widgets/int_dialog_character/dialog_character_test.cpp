// The character dialogue view: the portrait scene lent behind the view,
// phrases changed with a fade and their name plates, the continue caption,
// the skip forwarded to the services layer, and the modal entry.
#include <string>

#include <gtest/gtest.h>

#include "support/framework/overlays_rig.h"

namespace {

using platform::Num;
using platform::Value;

// Drives the dialogue view through the rig and reads the results back from the scene, the hud and
// the modal list. Each test starts with the widget added and a portrait lying in the current room;
// Show then takes the portrait in, ChangePhrase works on the view shown, and hiding gives the
// portrait up again. The waits step over the fades, so a check right after a call sees what
// changes at once and a check after a wait sees what the fade leaves.
constexpr std::string_view kPanel = "obj_int_dialog_character";
// Show is given only `ethan1` and ends up with this object, whose name also carries that of the
// room, `mediumsstudy`.
constexpr std::string_view kPortrait = "dlg_mediumsstudy_ethan1";

// The services layer's skip, which the view forwards to.
class SkipRecorder : public game::ServiceModule {
 public:
  // Counts into the caller's variable by reference, so that variable must live as long as the
  // operation can be called.
  explicit SkipRecorder(int& skips) : ServiceModule("common_impl") {
    DefineOperation("DialogCharacterSkipClick", [&skips](const Value&) { ++skips; });
  }
};

class DialogCharacterWidgetTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests use view_ without checking
  // it. The portrait starts as a child of the room, which has to exist first.
  void SetUp() override {
    ASSERT_TRUE(rig_.Launch());
    rig_.Add(game::InterfaceWidget_DialogCharacter, 26);
    view_ = rig_.Widget<game::DialogCharacterWidget>("int_dialog_character");
    ASSERT_NE(view_, nullptr);
    rig_.scene().Create(platform::ObjectKind::Obj, "rm_mediumsstudy", platform::roots::kLevel);
    rig_.scene().Create(platform::ObjectKind::Obj, kPortrait, "rm_mediumsstudy");
    rig_.world().FindAs<game::RoomModule>("room")->Switch("rm_mediumsstudy");
  }
  // A missing or non-string text reads as empty, so expecting "" does not tell a cleared text from
  // one never set.
  std::string Text(std::string_view object) {
    const Value v = rig_.scene().GetParam(object, "text");
    return v.is_string() ? v.get<std::string>() : std::string();
  }

  testing_support::OverlaysRig rig_;
  game::DialogCharacterWidget* view_ = nullptr;
};

TEST_F(DialogCharacterWidgetTest, ShowsThePortraitSceneBehindTheView) {
  view_->Show("ethan1");
  EXPECT_EQ(view_->ObjectCurrent(), std::optional<std::string>(std::string(kPortrait)));
  EXPECT_EQ(rig_.scene().ParentName(kPortrait), "int_dialog_character_impl");
  EXPECT_EQ(rig_.Num(kPortrait, Num::pos_z), -1000);
  EXPECT_EQ(rig_.Modal(), std::vector<std::string>{"int_dialog_character"});
  EXPECT_EQ(Text("txt_int_dialog_character_continue"), "str_int_dialog_character_continue");
  // Input stays off while the view fades in; 0.65 s after Show the fade is over and input is on.
  EXPECT_EQ(rig_.Num("int_dialog_character_impl", Num::input), 0);
  rig_.Wait(0.65);
  EXPECT_EQ(rig_.Num("int_dialog_character", Num::alp), 1.0);
  EXPECT_EQ(rig_.Num("int_dialog_character_impl", Num::input), 1);
  // The caption is anchored at its right edge.
  EXPECT_LT(rig_.Num("obj_int_dialog_character_continue", Num::inputrect_x), -10);
  EXPECT_EQ(rig_.Num("obj_int_dialog_character_continue", Num::inputrect_init), 1);
}

TEST_F(DialogCharacterWidgetTest, ChangesPhrasesWithAFadeAndTheirNamePlates) {
  view_->Show("ethan1");
  // The first phrase after Show is set within the call, name plate included, so no wait is needed.
  // The speaker `ethan` gives the text id `str_dialog_character_ethan`.
  view_->ChangePhrase("str_mediumsstudy_ethan1_1", 1, std::string("ethan"));
  EXPECT_EQ(Text("txt_int_dialog_character"), "str_mediumsstudy_ethan1_1");  // no fade-out
  EXPECT_EQ(Text("txt_int_dialog_character_name"), "str_dialog_character_ethan");
  EXPECT_EQ(rig_.Num("obj_int_dialog_character_name", Num::alp), 1.0);
  rig_.Wait(0.7);

  // With this flag off, the caption checked below is the question string instead of the continue
  // one.
  rig_.hud().continue_visible = false;
  view_->ChangePhrase("str_mediumsstudy_ethan1_2", 2, std::nullopt);
  rig_.Wait(0.2);
  // At 0.2 s the panel is partly faded, anywhere from 0.25 to 0.75, and still holds the old
  // phrase. By 0.45 s the text has been swapped, and by 0.85 s the panel is fully back.
  EXPECT_NEAR(rig_.Num(kPanel, Num::alp), 0.5, 0.25);
  EXPECT_EQ(Text("txt_int_dialog_character"), "str_mediumsstudy_ethan1_1");
  rig_.Wait(0.25);
  EXPECT_EQ(Text("txt_int_dialog_character"), "str_mediumsstudy_ethan1_2");
  EXPECT_EQ(rig_.Num("obj_int_dialog_character_name", Num::alp), 0.0);
  EXPECT_EQ(Text("txt_int_dialog_character_name"), "");
  EXPECT_EQ(Text("txt_int_dialog_character_continue"),
            "str_int_dialog_character_choise_question");
  rig_.Wait(0.4);
  EXPECT_EQ(rig_.Num(kPanel, Num::alp), 1.0);
}

TEST_F(DialogCharacterWidgetTest, ALaterPhraseWinsDuringAChange) {
  view_->Show("ethan1");
  view_->ChangePhrase("str_a", 1, std::nullopt);
  rig_.Wait(0.7);
  view_->ChangePhrase("str_b", 2, std::nullopt);
  rig_.Wait(0.2);
  // Arrives 0.2 s into the change to `str_b`, while the old phrase is still fading out. The last
  // request must win, and the panel must not be left half faded by the change it overtook.
  view_->ChangePhrase("str_c", 3, std::nullopt);
  rig_.Wait(1.0);
  EXPECT_EQ(Text("txt_int_dialog_character"), "str_c");
  EXPECT_EQ(rig_.Num(kPanel, Num::alp), 1.0);
}

TEST_F(DialogCharacterWidgetTest, HideDetachesThePortraitAndTakesTheEntryOff) {
  view_->Show("ethan1");
  rig_.Wait(0.65);
  rig_.hud().DialogCharacterHide();
  // Input and the modal entry go within the call, so the fading view takes no clicks and blocks
  // nothing. The portrait and the visible flag are checked only after the fade.
  EXPECT_EQ(rig_.Num("int_dialog_character_impl", Num::input), 0);
  EXPECT_TRUE(rig_.Modal().empty());
  rig_.Wait(0.65);
  EXPECT_EQ(rig_.Num("int_dialog_character", Num::visible), 0);
  EXPECT_NE(rig_.scene().ParentName(kPortrait), "int_dialog_character_impl");
  EXPECT_EQ(view_->ObjectCurrent(), std::nullopt);
}

TEST_F(DialogCharacterWidgetTest, SkipGoesToTheServicesLayerAndTheDefaultContinueDoesNothing) {
  int skips = 0;
  rig_.modules().Register("test/mod_skip",
                          [&skips] { return std::make_unique<SkipRecorder>(skips); });
  rig_.world().LoadModule("test/mod_skip");
  view_->Show("ethan1");
  rig_.Wait(0.65);
  // Input is switched on by hand so that the click lands; the portrait staying current then shows
  // that the click did nothing.
  rig_.scene().SetNum("obj_int_dialog_character_input", Num::input, 1);
  EXPECT_TRUE(rig_.platform().Click("obj_int_dialog_character_input"));
  EXPECT_EQ(view_->ObjectCurrent(), std::optional<std::string>(std::string(kPortrait)));
  EXPECT_TRUE(rig_.platform().Click("obj_int_dialog_character_skip"));
  EXPECT_EQ(skips, 1);
  EXPECT_TRUE(rig_.hud().skip_click);
  // The back key skips the dialogue too.
  rig_.world().FindAs<game::InterfaceModule>("interface")->HideInt();
  EXPECT_EQ(skips, 2);
}

// A black-bar line shown during a dialogue lies over the top of the screen,
// above every widget: the skip button and its caption stay clear of it.
TEST_F(DialogCharacterWidgetTest, SkipButtonStaysClearOfTheBlackBar) {
  rig_.Add(game::InterfaceWidget_BlackBarText, 1480);
  int skips = 0;
  rig_.modules().Register("test/mod_skip",
                          [&skips] { return std::make_unique<SkipRecorder>(skips); });
  rig_.world().LoadModule("test/mod_skip");
  view_->Show("ethan1");
  rig_.Wait(0.65);
  rig_.hud().BBTShow("bbt_a_line_said_while_talking", std::nullopt);
  rig_.Wait(0.35);
  const std::optional<platform::Rect> bar = rig_.scene().DrawnBounds("obj_int_blackbartext");
  ASSERT_TRUE(bar.has_value());
  for (std::string_view part : {"obj_int_dialog_character_skip", "txt_int_dialog_character_skip"}) {
    const std::optional<platform::Rect> box = rig_.scene().DrawnBounds(part);
    ASSERT_TRUE(box.has_value()) << part;
    EXPECT_FALSE(box->Intersects(*bar)) << part;
  }
  // Staying clear of the bar is not enough: the click must also get through while the line is
  // shown.
  EXPECT_TRUE(rig_.platform().Click("obj_int_dialog_character_skip"));
  EXPECT_EQ(skips, 1);
}

TEST_F(DialogCharacterWidgetTest, SkipButtonFollowsTheScreenWidth) {
  rig_.platform().SetWidescreen(false);
  // The view is never shown here, so the placing must work on a hidden view too. The button moves
  // right by 171, from 924 to 1095.
  rig_.hud().WideScreenUpdate("dialog_character");
  EXPECT_EQ(rig_.Num("obj_int_dialog_character_skip", Num::pos_x), 924);
  rig_.platform().SetWidescreen(true);
  rig_.hud().WideScreenUpdate("dialog_character");
  EXPECT_EQ(rig_.Num("obj_int_dialog_character_skip", Num::pos_x), 1095);
}

}  // namespace
