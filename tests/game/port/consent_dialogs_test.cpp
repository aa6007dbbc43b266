// The consent dialog, the personal-data rows and the legal-text dialog,
// end to end through the native side's stand-in and injected input.
#include <cctype>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/port/port_dialogs_rig.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::PortDialogsRig;
namespace calls = platform::account_calls;

// An answer that is not a number gives -1, so a failed call cannot pass for 0, the state before
// consent and after its withdrawal, or for 1, consent given.
int Consent(PortDialogsRig& r) {
  const Value v = r.platform().bridge().Call(calls::kGetConsent, Value::object());
  return v.is_number() ? v.get<int>() : -1;
}

TEST(ConsentDialogs, AcceptStoresTheConsentAndDeletingTheDataWithdrawsIt) {
  PortDialogsRig r;
  std::vector<std::string> rooms;
  // The room change is replaced by a recorder, so the test can check where deleting the data leads
  // without loading a room.
  r.hubs().common.GotoRoom = [&rooms](const std::string& room, const game::GotoRoomOptions&) {
    rooms.push_back(room);
  };
  EXPECT_EQ(Consent(r), 0);
  r.Show("gdpr");
  ASSERT_TRUE(r.OnScreen("wnd_dialog_gdpr"));
  EXPECT_DOUBLE_EQ(r.scene().GetNum("spr_dialog_gdpr_back", Num::alp), 1.0);
  r.Press("but_dialog_gdpr_button_accept");
  EXPECT_EQ(Consent(r), 1);
  EXPECT_EQ(r.Last(calls::kSetConsent), (Value{{"value", 1}}));
  // No room has installed this step here, so the attempt shows as one log line; the count proves
  // that accept tried it once.
  EXPECT_EQ(r.LogCount("rm_intro.gdprAcceptNextStep is not available"), 1);
  EXPECT_FALSE(r.OnScreen("wnd_dialog_gdpr"));

  r.Show("personaldata");
  ASSERT_EQ(r.SystemRow(), "personaldata");
  // The personal-data row holds the window, so this one is queued, and the delete below must not
  // bring it up.
  r.Show("netexit");  // waits behind it
  r.Press("but_dialog_system_button_right");
  EXPECT_EQ(r.Calls(calls::kDeletePersonalData), 1u);
  EXPECT_EQ(Consent(r), 0) << "asked again at the intro";
  EXPECT_EQ(r.LogCount("rm_menu.GDPRDeleteData is not available"), 1);
  // Comparing the whole list also catches a second room change.
  EXPECT_EQ(rooms, std::vector<std::string>{"rm_intro"});
  EXPECT_EQ(r.SystemRow(), "");

  // The window is free, but the queued row still waits for the next close.
  r.Show("serverexit");
  // A new show takes the free window at once, ahead of the older queued row; closing it is what
  // lets netexit through.
  EXPECT_EQ(r.SystemRow(), "serverexit");
  r.Press("but_dialog_system_button_left");
  EXPECT_EQ(r.SystemRow(), "netexit");
}

TEST(ConsentDialogs, OnlyIosShowsItsOwnConsentText) {
  struct Case {
    platform::DeviceProfile device;
    const char* text;
  };
  const Case cases[] = {
      {testing_support::Tablet(), "str_gdpr_text_info_ios"},
      {testing_support::PortDevice("ios", "phone"), "str_gdpr_text_info_ios"},
      {testing_support::Phone(), "str_dialog_gdpr_text"},
      {testing_support::Desktop(), "str_dialog_gdpr_text"},
  };
  // The device profile is given to the rig when it is built, so each case needs a rig of its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device.platform + " " + c.device.device);
    PortDialogsRig r(c.device);
    r.Show("gdpr");
    EXPECT_EQ(r.scene().GetParam("txt_dialog_gdpr", "text"), c.text);
  }
}

TEST(ConsentDialogs, TheBackKeyLeavesTheConsentDialogOpen) {
  PortDialogsRig r(testing_support::Phone());
  r.Show("gdpr");
  r.platform().Key(27);
  // Half a second of running gives a close started by the key time to take effect, so the check
  // below would notice it.
  r.Wait(0.5);
  EXPECT_TRUE(r.OnScreen("wnd_dialog_gdpr"));
}

TEST(PersonalData, LoadDataShowsTheNativeTextAtOnceAndLeavesTheQueue) {
  PortDialogsRig r;
  // The native answer is planted before the dialog opens; its line break must reach the text
  // object unchanged.
  r.Answer("getPersonalData", "name: Ann\nplayed: 3 h");
  r.Show("personaldata");
  r.Show("netexit");
  r.Press("but_dialog_system_button_left");
  // The notice replaces the personal-data row directly, passing the netexit that was queued first.
  // Had it joined the queue, netexit would show here.
  EXPECT_EQ(r.SystemRow(), "loaddata");
  EXPECT_EQ(r.scene().GetParam("txt_dialog_system", "text"), "name: Ann\nplayed: 3 h");
  EXPECT_EQ(r.Calls(calls::kGetPersonalData), 1u);
  r.Press("but_dialog_system_button_center");
  EXPECT_EQ(r.SystemRow(), "netexit") << "the queue went on after the notice's ok";
}

struct PrivacyRig : PortDialogsRig {
  double Root() { return scene().GetNum("obj_dialog_privacy", Num::pos_y); }
  double Thumb() { return scene().GetNum("spr_dialog_privacy_scroll_button", Num::pos_y); }
  // The drag area is pressed at its centre and moved by dy.
  void DragText(double dy) {
    // The object's own origin is carried into world coordinates, so the press hits the area
    // wherever the layout puts it.
    const platform::Vec2 at =
        scene().WorldTransform(*scene().Find("obj_dialog_privacy_drag")).Apply({0, 0});
    platform().MouseDown(at.x, at.y);
    // The way is split into four equal moves, as a real drag sends several: for dy = -100 the
    // pointer goes to -25, -50, -75 and -100 from the press, and is released at the last point.
    for (int i = 1; i <= 4; ++i) platform().MouseMove(at.x, at.y + dy * i / 4);
    platform().MouseUp(at.x, at.y + dy);
    Wait(0.1);
  }
};

std::string Lines(int n) {
  std::string text;
  // A blank line follows each paragraph; since blank lines are dropped, n paragraphs should give n
  // text objects.
  for (int i = 1; i <= n; ++i) text += "Paragraph " + std::to_string(i) + "\n\n";
  return text;
}

// The title is the document's title text in capitals.
std::string Title(PortDialogsRig& r, const char* id) {
  std::string text = r.platform().strings().Text(id);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

TEST(PrivacyDialog, ShowsTheChosenDocumentLineByLine) {
  PrivacyRig r;
  // Both documents are planted at once, so the title and lines on screen show which one the dialog
  // picked. The policy has two blank lines in a row, which must leave three text objects.
  r.Answer("getLegalText", Value{{"policy", "First\n\n\nSecond\nThird"}, {"terms", "Only line"}});
  r.Run([&] { r.hubs().common.OptionsPolicyDown(); });
  r.Wait(0.5);
  ASSERT_TRUE(r.OnScreen("wnd_dialog_privacy"));
  EXPECT_EQ(r.Last(calls::kGetLegalText), (Value{{"lang", "en"}, {"type", "policy"}}));
  EXPECT_EQ(r.Last(calls::kSetPortInfo), (Value{{"info", "INFO PolicyDown INFO"}}));
  // Native dragging is switched off while the dialog is open and must come back on with its close,
  // checked further down.
  EXPECT_EQ(r.Last(calls::kSetNativeDrag), (Value{{"enabled", 0}}));
  EXPECT_EQ(r.scene().GetParam("txt_dialog_privacy_title", "text"), Title(r, "str_policy_title"));
  EXPECT_EQ(r.scene().ChildNames("obj_dialog_privacy"),
            (std::vector<std::string>{"txt_dialog_privacy_1", "txt_dialog_privacy_2",
                                      "txt_dialog_privacy_3"}));
  EXPECT_EQ(r.scene().GetParam("txt_dialog_privacy_2", "text"), "Second");
  // The first line sits at 0, so the second line's position equals the height of one line, and the
  // third must lie at twice that.
  const double h1 = r.scene().GetNum("txt_dialog_privacy_2", Num::pos_y);
  EXPECT_GT(h1, 0.0);
  EXPECT_DOUBLE_EQ(r.scene().GetNum("txt_dialog_privacy_3", Num::pos_y), 2 * h1)
      << "the blank lines take no room";

  r.Press("but_dialog_privacy_button_close");
  EXPECT_FALSE(r.OnScreen("wnd_dialog_privacy"));
  EXPECT_EQ(r.Last(calls::kSetNativeDrag), (Value{{"enabled", 1}}));
  EXPECT_DOUBLE_EQ(r.scene().GetNum("spr_dialog_privacy_back", Num::alp), 0.0);

  r.Run([&] { r.hubs().common.OptionsTermsDown(); });
  r.Wait(0.5);
  EXPECT_EQ(r.scene().GetParam("txt_dialog_privacy_title", "text"), Title(r, "str_terms_title"));
  // One child is left, so the three lines of the policy were removed before the new document was
  // laid out.
  EXPECT_EQ(r.scene().ChildNames("obj_dialog_privacy"),
            std::vector<std::string>{"txt_dialog_privacy_1"});
  // The close faded the backdrop to 0; opening again has to bring it back to full.
  EXPECT_DOUBLE_EQ(r.scene().GetNum("spr_dialog_privacy_back", Num::alp), 1.0);
  // A plain show keeps the last document.
  r.Press("but_dialog_privacy_button_close");
  // This show names no document, so the type asked for must come from the last choice, the terms.
  r.Show("privacy");
  EXPECT_EQ(r.Last(calls::kGetLegalText)["type"], "terms");

  r.Run([&] { r.hubs().common.OptionsSupportDown(); });
  EXPECT_EQ(r.Calls(calls::kOpenSupport), 1u);
}

TEST(PrivacyDialog, DragsStopAtBothEndsAndShortTextsStayPut) {
  PrivacyRig r;
  r.Answer("getLegalText", Value{{"policy", Lines(60)}, {"terms", "Short\n\nText"}});
  r.Run([&] { r.hubs().common.OptionsPolicyDown(); });
  r.Wait(0.5);
  double lines = 0;
  for (const std::string& line : r.scene().ChildNames("obj_dialog_privacy"))
    lines = std::max(lines, r.scene().GetNum(line, Num::pos_y));
  lines += r.scene().GetNum("txt_dialog_privacy_2", Num::pos_y);  // one more line's height
  const double bottom = 530 - (lines + 100);
  // A text that fits would never scroll, and the drags below would prove nothing.
  ASSERT_LT(bottom, 0.0);

  r.DragText(-100);
  EXPECT_NEAR(r.Root(), -100, 1e-6);
  // The thumb runs against the text, from 22 at the top to 520 at the end.
  EXPECT_GT(r.Thumb(), 22.0);
  r.DragText(-100000);  // beyond the end
  EXPECT_NEAR(r.Root(), bottom, 1e-6);
  EXPECT_NEAR(r.Thumb(), 520, 1e-6);
  r.DragText(100000);  // beyond the top
  EXPECT_DOUBLE_EQ(r.Root(), 0.0);
  EXPECT_DOUBLE_EQ(r.Thumb(), 22.0);

  r.Press("but_dialog_privacy_button_close");
  r.Run([&] { r.hubs().common.OptionsTermsDown(); });
  r.Wait(0.5);
  // Two short lines fit the window, so both limits are 0 and neither text nor thumb may move.
  r.DragText(-300);
  EXPECT_DOUBLE_EQ(r.Root(), 0.0);
  EXPECT_DOUBLE_EQ(r.Thumb(), 22.0);
}

}  // namespace
