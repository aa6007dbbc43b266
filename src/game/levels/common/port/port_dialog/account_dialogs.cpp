/*
 * Creates the account dialogs of one port_dialog module, registers them with the frame and
 * connects the events that reach them from outside their own buttons. System rows call back into
 * the sign-in and account dialogs through named handlers, and sign-in results arrive over the
 * platform's message bus. Shared pointers tie this together: a handler that captures a dialog also
 * keeps it alive. The returned object owns the bus subscription, so the caller has to hold it for
 * as long as results should be handled.
 */
#include "game/levels/common/port/port_dialog/account_dialogs.h"

#include "game/levels/common/port/port_dialog/birthday_picker.h"
#include "game/levels/common/port/port_dialog/birthdaychange_dialog.h"
#include "game/levels/common/port/port_dialog/forgot_dialog.h"
#include "game/levels/common/port/port_dialog/myaccount_dialog.h"
#include "game/levels/common/port/port_dialog/passwordchange_dialog.h"
#include "game/levels/common/port/port_dialog/port_dialog_frame.h"
#include "game/levels/common/port/port_dialog/resetpassword_dialog.h"
#include "game/levels/common/port/port_dialog/signin_dialog.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

namespace {

// Ties the bus subscription to an object's lifetime. It can be ended early through Unsubscribe,
// and the destructor ends it otherwise. The bus is held by reference and has to outlive this
// object, because the destructor may still call it.
class SignInSubscription : public PortAccountDialogs {
 public:
  SignInSubscription(platform::MessageBus& bus, const std::shared_ptr<SigninDialog>& signin)
      : bus_(bus) {
    // The callback captures the shared pointer, so the sign-in dialog stays valid for as long as
    // the bus holds the callback. The id is kept because it is the handle for ending the
    // subscription.
    id_ = bus_.Subscribe(std::string(platform::notices::kSignInResult),
                         [signin](const platform::Value& result) { signin->HandleResult(result); });
  }
  // A virtual call in a destructor resolves to this class's own version, which is the one wanted
  // here.
  ~SignInSubscription() override { Unsubscribe(); }

  void Unsubscribe() override {
    if (id_ != platform::kNoSubscription) bus_.Unsubscribe(id_);
    // Clearing the id makes a second call do nothing, so an explicit Unsubscribe followed by the
    // destructor releases the subscription once.
    id_ = platform::kNoSubscription;
  }

 private:
  platform::MessageBus& bus_;
  platform::SubscriptionId id_ = platform::kNoSubscription;
};

}  // namespace

std::unique_ptr<PortAccountDialogs> RegisterAccountDialogs(PortDialogFrame& frame) {
  // These two stay in local variables because the system handlers and the subscription below need
  // the same instances that are registered as dialogs.
  auto signin = std::make_shared<SigninDialog>(frame);
  auto myaccount = std::make_shared<MyAccountDialog>(frame);
  // The picker has to be owned by a shared pointer before Build runs, since its drag handlers are
  // made from weak_from_this.
  auto picker = std::make_shared<BirthdayPicker>(frame.world());
  AddPortDialog(frame, signin);
  AddPortDialog(frame, std::make_shared<ForgotDialog>(frame));
  AddPortDialog(frame, myaccount);
  AddPortDialog(frame, std::make_shared<PasswordChangeDialog>(frame));
  AddPortDialog(frame, std::make_shared<ResetPasswordDialog>(frame));
  // The dialog shares the picker. The drag handlers hold it weakly, so it is this pointer that
  // keeps the lists responding after the function returns.
  AddPortDialog(frame, std::make_shared<BirthdayChangeDialog>(frame, picker));
  // Build tags the drag handlers with the lifetime owner that is current at this moment, so it
  // belongs in the registration and not in a later opening of the dialog.
  picker->Build();
  frame.AddSystemHandler("TrySignErrorOk", [signin] { signin->TrySignErrorOk(); });
  frame.AddSystemHandler("AccountInfoAccept", [myaccount] { myaccount->AccountInfoAccept(); });
  // Trying again sends the same request as the account dialog's own mail button.
  frame.AddSystemHandler("TryChangeMailAgain", [myaccount] { myaccount->TryChangeMail(); });
  return std::make_unique<SignInSubscription>(frame.world().platform().bus(), signin);
}

// The picker's rows are missing from this list on purpose of the design: just their template is
// named, and Build clones the rows at run time. The three sex buttons must keep the endings
// "male", "female" and "other", since MyAccountDialog::AttachChoice builds their names from those
// words.
std::vector<std::string_view> AccountDialogObjects() {
  return {"wnd_dialog_signin",
          "ted_dialog_signin_password",
          "grd_dialog_signin_button_signin",
          "but_dialog_signin_button_signin",
          "grd_dialog_signin_button_fb",
          "but_dialog_signin_button_fb",
          "grd_dialog_signin_button_apple",
          "but_dialog_signin_button_apple",
          "grd_dialog_signin_button_google",
          "but_dialog_signin_button_google",
          "spr_dialog_signin_button_apple_icon",
          "txt_dialog_signin_button_apple",
          "spr_dialog_signin_button_google_icon",
          "txt_dialog_signin_button_google",
          "spr_dialog_signin_button_fb_icon",
          "txt_dialog_signin_button_fb",
          "txt_dialog_signin_forgot",
          "wnd_dialog_forgot",
          "spr_dialog_forgot_back",
          "grd_dialog_forgot",
          "obj_dialog_forgot_decor",
          "ted_dialog_forgot_name",
          "txt_dialog_forgot_button_cancel",
          "txt_dialog_forgot_button_send",
          "grd_dialog_forgot_button_cancel",
          "grd_dialog_forgot_button_send",
          "wnd_dialog_resetpassword",
          "spr_dialog_resetpassword_back",
          "grd_dialog_resetpassword",
          "obj_dialog_resetpassword_decor",
          "grd_dialog_resetpassword_button_send",
          "wnd_dialog_myaccount",
          "spr_dialog_myaccount_back",
          "txt_dialog_myaccount_name",
          "txt_dialog_myaccount_name_temporary",
          "txt_dialog_myaccount_password",
          "txt_dialog_myaccount_birthday",
          MyAccountDialog::kChoice,
          "but_dialog_myaccount_button_male",
          "but_dialog_myaccount_button_female",
          "but_dialog_myaccount_button_other",
          "spr_dialog_myaccount_terms_icon",
          "txt_dialog_myaccount_terms",
          "txt_dialog_myaccount_splitter",
          "txt_dialog_myaccount_privacy",
          "spr_dialog_myaccount_terms_sub",
          "txt_dialog_myaccount_information",
          "spr_dialog_myaccount_information_sub",
          "grd_dialog_myaccount_popup",
          "txt_dialog_myaccount_popup",
          MyAccountDialog::kPopup,
          "wnd_dialog_passwordchange",
          "spr_dialog_passwordchange_back",
          "grd_dialog_passwordchange",
          "obj_dialog_passwordchange_decor",
          "txt_dialog_passwordchange_button_ok",
          "txt_dialog_passwordchange_button_cancel",
          "grd_dialog_passwordchange_button_ok",
          "grd_dialog_passwordchange_button_cancel",
          "wnd_dialog_birthdaychange",
          "spr_dialog_birthdaychange_back",
          "grd_dialog_birthdaychange",
          "obj_dialog_birthdaychange_decor",
          "txt_dialog_birthdaychange_button_change",
          "txt_dialog_birthdaychange_button_cancel",
          "grd_dialog_birthdaychange_button_change",
          "grd_dialog_birthdaychange_button_cancel",
          "scc_dialog_birthdaychange_day",
          "scc_dialog_birthdaychange_month",
          "scc_dialog_birthdaychange_year",
          BirthdayPicker::kTemplate};
}

}  // namespace game
