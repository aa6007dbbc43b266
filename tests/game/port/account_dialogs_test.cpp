// The sign-in dialog and the account dialogs, end to end through the native
// side's stand-in, injected clicks and drags, and the clock.
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "support/port/port_dialogs_rig.h"

namespace {

using platform::Num;
using platform::Value;
using testing_support::PortDialogsRig;
namespace calls = platform::account_calls;

// The tests script the native side's answers, open a dialog, press its buttons, and read back the
// recorded bridge calls, the windows on screen and the row shown by the system dialog. An answer
// has to be set before the press that asks for it. The sign-in tests follow each result to the
// window it leads to, the account tests cover the dialogs opened from the account window, and the
// last test repeats a sign-in after a level switch.
TEST(SigninDialog, EachKindSignsInAndEachResultLeadsOn) {
  struct Kind {
    const char* button;
    Value fields;
  };
  // The plain button sends an empty object; the other three name their source.
  const Kind kinds[] = {{"signin", Value::object()},
                        {"fb", Value{{"source", "fb"}}},
                        {"apple", Value{{"source", "apple"}}},
                        {"google", Value{{"source", "google"}}}};
  struct Result {
    const char* result;  // none: the stand-in's default
    bool signin_again;
    const char* row;
  };
  // Three outcomes bring the sign-in window back: no scripted answer, "canceled" and "unknown".
  // "error" shows a row instead, and a word the dialog does not know, "strange", ends like
  // "complete" with no window and no row.
  const Result results[] = {{nullptr, true, ""},     {"canceled", true, ""},
                            {"unknown", true, ""},   {"error", false, "try_sign_error"},
                            {"complete", false, ""}, {"strange", false, ""}};
  for (const Kind& kind : kinds) {
    for (const Result& result : results) {
      SCOPED_TRACE(std::string(kind.button) + " " + (result.result ? result.result : "default"));
      PortDialogsRig r;
      if (result.result) r.Answer("signIn", Value{{"result", result.result}, {"id", "u-1"}});
      r.Show("signin");
      ASSERT_TRUE(r.OnScreen("wnd_dialog_signin"));
      r.platform().Click("but_dialog_signin_button_" + std::string(kind.button));
      // Read straight after the click with no wait, so the request goes out at once; the windows
      // are judged half a second later.
      EXPECT_EQ(r.Last(calls::kSignIn), kind.fields);
      r.Wait(0.5);
      EXPECT_EQ(r.OnScreen("wnd_dialog_signin"), result.signin_again);
      EXPECT_EQ(r.SystemRow(), result.row);
    }
  }
}

TEST(SigninDialog, OnlyCheatBuildsTraceTheUserId) {
  for (bool cheat : {false, true}) {
    platform::DeviceProfile device = testing_support::Desktop();
    // The build kind is part of the device profile, so it is set before the rig is built from it.
    device.cheat_build = cheat;
    PortDialogsRig r(device);
    r.Answer("signIn", Value{{"result", "complete"}, {"id", "user-4711"}});
    r.Show("signin");
    r.Press("but_dialog_signin_button_fb");
    EXPECT_EQ(r.LogCount("signin: result 'complete'"), 1);
    // The result line is traced in both builds, but the id from the answer may reach the log in
    // the cheat build alone.
    EXPECT_EQ(r.LogCount("user-4711"), cheat ? 1 : 0) << cheat;
  }
}

TEST(SigninDialog, TheErrorRowsOkBringsTheSignInBack) {
  PortDialogsRig r;
  r.Answer("signIn", Value{{"result", "error"}});
  r.Show("signin");
  r.Press("but_dialog_signin_button_google");
  ASSERT_EQ(r.SystemRow(), "try_sign_error");
  r.Press("but_dialog_system_button_center");
  EXPECT_EQ(r.SystemRow(), "");
  EXPECT_TRUE(r.OnScreen("wnd_dialog_signin"));
}

// Puts the version in the device profile itself, for the cases that script no getOsVersion answer.
platform::DeviceProfile OnIos(const char* version) {
  platform::DeviceProfile device = testing_support::PortDevice("ios", "phone");
  device.os_version = version;
  return device;
}

TEST(SigninDialog, TheAppleButtonFollowsTheIosVersion) {
  struct Case {
    platform::DeviceProfile device;
    const char* version;
    bool shown;
  };
  // The button is hidden for iOS versions below 13. "iOS12", without the space, does not count as
  // such a version and keeps the button, and "Android 9.0" keeps it although 9 is below 13.
  const Case cases[] = {
      {testing_support::Tablet(), "iOS 12.4", false},
      {testing_support::Tablet(), "iOS 13.0", true},
      {testing_support::PortDevice("ios", "phone"), "iOS 17.1", true},
      {testing_support::Tablet(), "iOS12", true},
      {testing_support::Phone(), "Android 9.0", true},
      {testing_support::Desktop(), "Desktop 1.0", true},
      {OnIos("iOS 12.0"), nullptr, false},  // the device's own version
      {OnIos("iOS 14.2"), nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device.platform + " " + (c.version ? c.version : c.device.os_version));
    PortDialogsRig r(c.device);
    if (c.version) r.Answer("getOsVersion", c.version);
    r.Show("signin");
    EXPECT_EQ(r.scene().GetNum("but_dialog_signin_button_apple", Num::visible) != 0, c.shown);
    // Input is checked along with visibility, because an unseen button that still took clicks
    // could start a sign-in.
    EXPECT_EQ(r.scene().GetNum("but_dialog_signin_button_apple", Num::input) != 0, c.shown);
  }
}

TEST(SigninDialog, ForgottenPasswordSendsTheTypedNameThenTheResetNotice) {
  PortDialogsRig r;
  r.Show("signin");
  r.Press("txt_dialog_signin_forgot");
  ASSERT_TRUE(r.OnScreen("wnd_dialog_forgot"));
  // The click puts the focus in the name field, so the typed letters land there.
  r.platform().Click("ted_dialog_forgot_name");
  r.platform().Type("ann");
  r.Press("but_dialog_forgot_button_send");
  // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
  // comma inside them would split the macro's arguments.
  EXPECT_EQ(r.Last(calls::kRecoverPassword), (Value{{"name", "ann"}}));
  EXPECT_FALSE(r.OnScreen("wnd_dialog_forgot"));
  ASSERT_TRUE(r.OnScreen("wnd_dialog_resetpassword"));
  r.Press("but_dialog_resetpassword_button_send");
  EXPECT_FALSE(r.OnScreen("wnd_dialog_resetpassword"));
  // Each opening shows the back again.
  r.Show("forgot");
  EXPECT_DOUBLE_EQ(r.scene().GetNum("spr_dialog_forgot_back", Num::alp), 1.0);
}

// Opens the account window and waits for its opening notice. The tests built on this rig first
// press the system dialog's centre button to put that notice away.
struct AccountRig : PortDialogsRig {
  AccountRig() {
    Show("myaccount");
    Wait(0.3);
  }
  // The selection is kept in the scene tree: the choice mark hangs under the chosen button, so its
  // parent's name is the answer.
  std::string Choice() { return scene().ParentName("grd_dialog_myaccount_sex_choice"); }
  bool Popup() { return scene().GetNum("obj_dialog_myaccount_popup", Num::visible) != 0; }
};

TEST(AccountDialog, TheNoticeFollowsEveryOpeningAfterAThirdOfASecond) {
  PortDialogsRig r;
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    r.Run([&] {
      // Opens the window by a direct bridge call, so the waits below count from the opening:
      // nothing at 0.25 s, the notice at 0.35 s. The second round shows that the notice is not
      // limited to the first opening.
      r.platform().bridge().Call(platform::NativeBridge::kPortWindow,
                                 Value{{"args", {"dialog", "show", "myaccount"}}});
    });
    r.Wait(0.25);
    EXPECT_EQ(r.SystemRow(), "");
    r.Wait(0.1);
    EXPECT_EQ(r.SystemRow(), "account_info");
    EXPECT_EQ(r.scene().GetParam("txt_dialog_myaccount_password", "text"), "********");
    r.Press("but_dialog_system_button_center");
    EXPECT_EQ(r.SystemRow(), "");
    r.Press("but_dialog_myaccount_button_close");
    EXPECT_FALSE(r.OnScreen("wnd_dialog_myaccount"));
  }
}

TEST(AccountDialog, SexChoiceAndInformationPopup) {
  AccountRig r;
  r.Press("but_dialog_system_button_center");
  EXPECT_EQ(r.Choice(), "but_dialog_myaccount_button_male") << "the stored choice";
  r.Press("but_dialog_myaccount_button_female");
  EXPECT_EQ(r.Choice(), "but_dialog_myaccount_button_female");
  // Pressing the chosen button again keeps the choice; it does not switch it off.
  r.Press("but_dialog_myaccount_button_female");
  EXPECT_EQ(r.Choice(), "but_dialog_myaccount_button_female");
  r.Press("but_dialog_myaccount_button_other");
  EXPECT_EQ(r.Choice(), "but_dialog_myaccount_button_other");

  EXPECT_FALSE(r.Popup());
  // Each press toggles the popup. The odd number of presses leaves it open, so that closing the
  // window has something to hide.
  for (bool expected : {true, false, true}) {
    r.Press("txt_dialog_myaccount_information");
    EXPECT_EQ(r.Popup(), expected);
  }
  r.Press("but_dialog_myaccount_button_close");
  EXPECT_FALSE(r.Popup());
  r.Show("myaccount");
  r.Wait(0.3);
  EXPECT_FALSE(r.Popup()) << "the next opening starts closed";
  // The choice outlives the closing of the window, unlike the popup.
  EXPECT_EQ(r.Choice(), "but_dialog_myaccount_button_other");
  EXPECT_DOUBLE_EQ(r.scene().GetNum("spr_dialog_myaccount_back", Num::alp), 1.0);
}

// The chosen date goes nowhere: no call to the native side carries it and
// nothing of it is saved.
TEST(AccountDialog, TheBirthdayPickerNeitherSendsNorKeepsTheDate) {
  AccountRig r;
  r.Press("but_dialog_system_button_center");
  r.Press("txt_dialog_myaccount_change_birthday");
  ASSERT_TRUE(r.OnScreen("wnd_dialog_birthdaychange"));
  // Taken before the first change, so the loop below covers the calls of both changes and of the
  // second opening.
  const std::size_t calls_before = r.platform().bridge().Journal().size();
  r.Press("but_dialog_birthdaychange_button_change");
  EXPECT_FALSE(r.OnScreen("wnd_dialog_birthdaychange"));

  // Dragging the years far down, then changing: still nothing goes out.
  r.Press("txt_dialog_myaccount_change_birthday");
  // Mouse events take screen positions, so the picker's own origin is carried through its world
  // transform first.
  const platform::Vec2 at =
      r.scene().WorldTransform(*r.scene().Find("scc_dialog_birthdaychange_year")).Apply({0, 0});
  r.platform().MouseDown(at.x, at.y);
  r.platform().MouseMove(at.x, at.y + 3000);
  r.platform().MouseMove(at.x, at.y + 6000);
  r.platform().MouseUp(at.x, at.y + 6000);
  r.Press("but_dialog_birthdaychange_button_change");
  const auto& journal = r.platform().bridge().Journal();
  // Looks for the field name as well as the value, so a year sent under either form would be
  // found.
  for (std::size_t i = calls_before; i < journal.size(); ++i) {
    const std::string fields = journal[i]["fields"].dump();
    EXPECT_EQ(fields.find("year"), std::string::npos) << journal[i].dump();
    EXPECT_EQ(fields.find("1891"), std::string::npos) << journal[i].dump();
  }
  EXPECT_EQ(r.platform().settings().Consent().dump().find("1891"), std::string::npos);
  EXPECT_FALSE(r.OnScreen("wnd_dialog_birthdaychange"));
}

TEST(AccountDialog, PasswordChangeSendsARequestWithoutASecret) {
  AccountRig r;
  r.Press("but_dialog_system_button_center");
  r.Press("txt_dialog_myaccount_change_password");
  ASSERT_TRUE(r.OnScreen("wnd_dialog_passwordchange"));
  // Cancel comes first, while the count is still 0, so a request it sent could not be mistaken for
  // the one from OK.
  r.Press("but_dialog_passwordchange_button_cancel");
  EXPECT_EQ(r.Calls(calls::kChangePassword), 0u);
  r.Press("txt_dialog_myaccount_change_password");
  r.Press("but_dialog_passwordchange_button_ok");
  // The request is an empty object: it carries neither the old nor the new password.
  EXPECT_EQ(r.Last(calls::kChangePassword), Value::object());
  EXPECT_FALSE(r.OnScreen("wnd_dialog_passwordchange"));
  EXPECT_TRUE(r.OnScreen("wnd_dialog_myaccount"));
}

TEST(AccountDialog, TheMailChangeShowsTheRowTheNativeSideRaises) {
  struct Case {
    const char* answer;  // none: the stand-in's default
    const char* row;
  };
  const Case cases[] = {{nullptr, "mail_changed"},
                        {"mail_used", "mail_used"},
                        {"mail_wrong", "mail_wrong"},
                        {"mail_notfound", "mail_notfound"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    // A fresh rig for each case keeps the call count at 1 and stops a row left by the last case
    // from passing for this one.
    AccountRig r;
    r.Press("but_dialog_system_button_center");
    if (c.answer) r.Answer("changeMail", c.answer);
    r.Press("txt_dialog_myaccount_change_mail");
    EXPECT_EQ(r.Calls(calls::kChangeMail), 1u);
    EXPECT_EQ(r.SystemRow(), c.row);
  }
}

TEST(AccountDialog, RetryOfAMailRowAsksTheNativeSideAgain) {
  AccountRig r;
  r.Press("but_dialog_system_button_center");
  r.Answer("changeMail", "mail_wrong");
  r.Press("txt_dialog_myaccount_change_mail");
  ASSERT_EQ(r.SystemRow(), "mail_wrong");
  // Replaced before the retry is pressed, since that press is what asks again.
  r.Answer("changeMail", "mail_changed");
  r.Press("but_dialog_system_button_right");
  // The second request has gone out, yet its answer is not on screen until the row still showing
  // is dismissed.
  EXPECT_EQ(r.Calls(calls::kChangeMail), 2u);
  // The answer waits for the window: "cancel" hands it over.
  r.Press("but_dialog_system_button_left");
  EXPECT_EQ(r.SystemRow(), "mail_changed");
}

}  // namespace

namespace {

TEST(SigninDialog, EachWorldHearsTheSignInResultOnce) {
  PortDialogsRig r;
  // Counts the subscribers to the sign-in result. A second one would let a single result be
  // handled twice.
  const auto heard = [&r] { return r.platform().bus().Count(platform::notices::kSignInResult); };
  EXPECT_EQ(heard(), 1u);
  // The level switch replaces the world, so the old dialog must drop its subscription as the new
  // one adds its own, and the count stays at 1.
  r.Run([&] { r.hubs().common.LevelSwitch("level1", std::nullopt); });
  r.Wait(1.0);
  EXPECT_EQ(heard(), 1u) << "the last world's subscription is gone";
  // The new world needs its window layers before a dialog can be shown in it.
  testing_support::AddWindowLayers(r);
  r.Answer("signIn", Value{{"result", "unknown"}});
  r.Show("signin");
  r.Press("but_dialog_signin_button_signin");
  // "unknown" brings the window back, so seeing it proves that the new subscription acted on the
  // result.
  EXPECT_TRUE(r.OnScreen("wnd_dialog_signin")) << "the new world's dialog answers";
}

}  // namespace
