/*
 * Lays out the sign-in dialog and passes the player's choice to the native side, without waiting
 * for the outcome. Prepare fits the buttons and drops the Apple one on old iOS; ButtonMouseDown
 * leads to TrySignIn, which sends the request and closes the window. The answer is taken later by
 * HandleResult, which asks for the error notice or for this dialog again, and TrySignErrorOk leads
 * from that notice back to the sign-in.
 */
#include "game/levels/common/port/port_dialog/signin_dialog.h"

#include <fmt/format.h>

#include "game/levels/common/port/port_dialog/port_dialog_frame.h"
#include "game/levels/common/port/port_dialog/signin_rules.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_account.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

constexpr const char* kOutside[] = {"apple", "google", "fb"};

// Gives an empty string for a record that is not an object, a missing key or a non-string value,
// so callers need no checks of their own.
std::string Field(const Value& record, const char* key) {
  if (!record.is_object() || !record.contains(key) || !record[key].is_string()) return {};
  return record[key].get<std::string>();
}

}  // namespace

void SigninDialog::Prepare() {
  platform::SceneGraph& s = scene();
  s.SetNum(kPassword, Num::raw_text, 1);
  s.SetParam(kPassword, "text", Value("********"));
  world().hubs().port_common.SetButtonWidth("dialog_signin_button_signin", std::nullopt);
  // Width 0 asks for no extra minimum: the contents and kWhiteMinWidth decide.
  for (const char* kind : {"fb", "apple", "google"})
    SetButtonWhiteWidth(fmt::format("dialog_signin_button_{}", kind), 0);
  for (const char* kind : kOutside)
    world().hubs().port_common.SetObjectsCentered(
        {fmt::format("spr_dialog_signin_button_{}_icon", kind),
         fmt::format("txt_dialog_signin_button_{}", kind)},
        15.0);
  const std::string forgot = "txt_dialog_signin_forgot";
  SetInputSpan(forgot, std::nullopt, frame().GetObjectDrawSize(forgot).x);
  const platform::DeviceInfo& device = world().platform().device();
  if (device.PlatformName() == "ios") {
    const Value version = Native(platform::account_calls::kOsVersion, Value::object());
    // An answer that is not a string becomes empty text, in which no version is found, so the
    // button stays.
    if (signin_rules::AppleButtonHidden("ios",
                                        version.is_string() ? version.get<std::string>() : ""))
      HideAppleButton();
  }
}

void SigninDialog::HideAppleButton() {
  platform::SceneGraph& s = scene();
  s.SetNum(kAppleButton, Num::visible, 0);
  s.SetNum(kAppleButton, Num::active, 0);
  s.SetNum(kAppleButton, Num::input, 0);
  s.SetNum(kAppleButton, Num::alp, 0);
}

void SigninDialog::SetButtonWhiteWidth(const std::string& name, double width) {
  platform::SceneGraph& s = scene();
  const std::string grid = "grd_" + name;
  if (!s.Exists(grid)) {
    world().log().Write(fmt::format("signin: no object '{}'", grid));
    return;
  }
  std::vector<double> widths;
  for (const std::string& child : s.ChildNames(grid))
    widths.push_back(frame().GetObjectDrawSize(child).x * s.GetNum(child, Num::scale_x, 1.0));
  const double w = signin_rules::WhiteButtonWidth(widths, width);
  const std::vector<double> xs = signin_rules::WhiteGridPointXs(w);
  // Only the x positions are new; each point keeps its old y, or gets 0 where the grid had none.
  const Value old = s.GetParam(grid, "points");
  Value points = Value::array();
  for (std::size_t i = 0; i < xs.size(); ++i) {
    const bool has_y = old.is_array() && i < old.size() && old[i].is_array() && old[i].size() > 1;
    points.push_back(Value{xs[i], has_y ? old[i][1] : Value(0.0)});
  }
  s.SetParam(grid, "points", points);
  const std::string input = "but_" + name;
  // Unlike a missing grid, a missing input object is passed over without a log line.
  if (!s.Exists(input)) return;
  s.SetNum(input, Num::inputrect_init, 1);
  // The press area is centred on the object: for w = 184 it runs from -92 to 92 across and from
  // -35 to 35 down.
  s.SetNum(input, Num::inputrect_x, -w / 2);
  s.SetNum(input, Num::inputrect_y, -35);
  s.SetNum(input, Num::inputrect_w, w);
  s.SetNum(input, Num::inputrect_h, 70);
}

void SigninDialog::ButtonMouseDown(const std::string& button) {
  ClickSound();
  if (button == "signin")
    TrySignIn("");
  else if (button == "signin_fb")
    TrySignIn("fb");
  else if (button == "signin_apple")
    TrySignIn("apple");
  else if (button == "signin_google")
    TrySignIn("google");
  else if (button == "forgot")
    world().hubs().common.DialogWindowShow("forgot", std::nullopt, false);
  else if (button == "close")
    Close();
}

void SigninDialog::TrySignIn(const std::string& source) {
  // Only the kind goes to the native side: no name or password is ever read here.
  Native(platform::account_calls::kSignIn,
         source.empty() ? Value::object() : Value{{"source", source}});
  Close();
}

void SigninDialog::HandleResult(const Value& result) {
  const std::string outcome = Field(result, "result");
  // The user id stays out of the log outside cheat builds.
  if (world().platform().device().CheatBuild())
    world().log().Write(
        fmt::format("signin: result '{}' for id '{}'", outcome, Field(result, "id")));
  else
    world().log().Write(fmt::format("signin: result '{}'", outcome));
  // TrySignIn has already closed the window, so a canceled or unknown outcome must ask for it
  // again; outcomes not named here are only logged.
  if (outcome == "error")
    AskNativeShow("try_sign_error");
  else if (outcome == "canceled" || outcome == "unknown")
    AskNativeShow(std::string(kName));
}

void SigninDialog::TrySignErrorOk() {
  frame().SystemClose();
  AskNativeShow(std::string(kName));
}

}  // namespace game
