/*
 * Lays out the account dialog from the measured sizes of its texts and routes its buttons to other
 * dialogs, the native side or its own state. Prepare redoes the whole layout, since positions,
 * input areas and underlines depend on text widths. The chosen sex and the information popup's
 * state are held in members; Close resets the popup but leaves the choice.
 */
#include "game/levels/common/port/port_dialog/myaccount_dialog.h"

#include <algorithm>

#include "game/levels/common/port/port_dialog/port_dialog_frame.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/native_stand_in_account.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

// Dividing a wanted width by this gives the scale: 160 / 64 = 2.5.
constexpr double kUnderlineWidth = 64;  // at scale 1

}  // namespace

double MyAccountDialog::Width(std::string_view object) {
  return frame().GetObjectDrawSize(object).x;
}
double MyAccountDialog::X(std::string_view object) { return scene().GetNum(object, Num::pos_x); }

void MyAccountDialog::Prepare() {
  PlaceTexts();
  // Attaching the stored choice again makes the mark match current_sex_ on each preparation.
  AttachChoice(current_sex_);
  PlaceLegalLinks();
  PlaceInformationLink();
  ShapePopup();
  World* w = &world();
  // The callback captures the world and not the dialog, so it uses no member of this object when
  // the delay has passed.
  w->hubs().port.callFuncTimer(kInfoDelay, [w] {
    w->hubs().common.DialogWindowShow("system", std::string("account_info"), false);
  });
}

void MyAccountDialog::PlaceTexts() {
  platform::SceneGraph& s = scene();
  const std::string name = "txt_dialog_myaccount_name";
  // The second text follows the end of the name: with the name at 50 and 120 wide it goes to 178.
  // The name's text has to be in place before it is measured.
  s.SetNum("txt_dialog_myaccount_name_temporary", Num::pos_x, X(name) + 8 + Width(name));
  // A fixed mask: no password ever reaches the game.
  const std::string password = "txt_dialog_myaccount_password";
  s.SetNum(password, Num::raw_text, 1);
  s.SetParam(password, "text", Value("********"));
  s.SetNum(password, Num::visible, 1);
  s.SetParam("txt_dialog_myaccount_birthday", "text", Value("str_myaccount_not_specified"));
}

// Terms and privacy meet at one point: the first extends to the left of it, the second starts 8 to
// its right. With left 100 and widths of 90 and 70, terms and splitter go to 190 and privacy to
// 198. The underline gets scale 160 / 64 = 2.5 and position 180.
void MyAccountDialog::PlaceLegalLinks() {
  platform::SceneGraph& s = scene();
  const double left = X("spr_dialog_myaccount_terms_icon") + 20;
  const std::string terms = "txt_dialog_myaccount_terms";
  const std::string privacy = "txt_dialog_myaccount_privacy";
  const double tw = Width(terms);
  const double pw = Width(privacy);
  s.SetNum(terms, Num::pos_x, tw + left);
  s.SetNum("txt_dialog_myaccount_splitter", Num::pos_x, tw + left);
  s.SetNum(privacy, Num::pos_x, tw + left + 8);
  const double total = tw + pw;
  // The terms' input area starts at -tw because that text lies to the left of its position.
  SetInputSpan(terms, -tw, tw);
  SetInputSpan(privacy, 0, pw);
  const std::string underline = "spr_dialog_myaccount_terms_sub";
  s.SetNum(underline, Num::scale_x, total / kUnderlineWidth);
  s.SetNum(underline, Num::pos_x, total / 2 + left);
}

void MyAccountDialog::PlaceInformationLink() {
  platform::SceneGraph& s = scene();
  const std::string link = "txt_dialog_myaccount_information";
  const double iw = Width(link);
  SetInputSpan(link, 0, iw);
  const std::string underline = "spr_dialog_myaccount_information_sub";
  s.SetNum(underline, Num::scale_x, iw / kUnderlineWidth);
  s.SetNum(underline, Num::pos_x, X(link) + iw / 2);
}

// Fits the popup's frame to its text by moving grid points. The points are four to a row: indices
// 0, 4, 8, 12 form the first column and 0 to 3 the first row. Just the first two columns and rows
// are moved, so the opposite edges stay. A text of 100 by 50 puts the columns at -200 and -159 and
// the rows at -100 and -54.
void MyAccountDialog::ShapePopup() {
  platform::SceneGraph& s = scene();
  const std::string grid = "grd_dialog_myaccount_popup";
  const std::string text = "txt_dialog_myaccount_popup";
  const platform::Vec2 size = frame().GetObjectDrawSize(text);
  Value points = s.GetParam(grid, "points");
  const auto is_point = [](const Value& p) { return p.is_array() && p.size() >= 2; };
  // Each point is checked before it is indexed, and a grid of another shape is left as it is; the
  // text is placed either way.
  if (points.is_array() && points.size() >= 16 &&
      std::all_of(points.begin(), points.end(), is_point)) {
    for (std::size_t i : {0, 4, 8, 12}) points[i][0] = -2 * size.x;
    for (std::size_t i : {1, 5, 9, 13}) points[i][0] = -2 * size.x + 41;
    for (std::size_t i : {0, 1, 2, 3}) points[i][1] = -2 * size.y;
    for (std::size_t i : {4, 5, 6, 7}) points[i][1] = -2 * size.y + 46;
    // The changes were made in a local value, so they take effect with this write.
    s.SetParam(grid, "points", points);
  }
  s.SetNum(text, Num::pos_x, X(grid) - size.x + 25);
  s.SetNum(text, Num::pos_y, s.GetNum(grid, Num::pos_y) - size.y + 15);
}

void MyAccountDialog::AttachChoice(const std::string& sex) {
  scene().Attach(kChoice, "but_dialog_myaccount_button_" + sex);
}

// The privacy and terms buttons go through the hub entries that LegalEntries::Publish fills, so
// the consent dialogs have to be registered before these are pressed. An unknown button name just
// makes the click sound.
void MyAccountDialog::ButtonMouseDown(const std::string& button) {
  ClickSound();
  CommonDialogs& common = world().hubs().common;
  if (button == "password")
    world().hubs().common.DialogWindowShow("passwordchange", std::nullopt, false);
  else if (button == "mail")
    TryChangeMail();
  else if (button == "birthday")
    world().hubs().common.DialogWindowShow("birthdaychange", std::nullopt, false);
  else if (button == "male" || button == "female" || button == "other")
    TryChangeSex(button);
  else if (button == "information")
    TryShowInformation();
  else if (button == "privacy")
    common.OptionsPolicyDown();
  else if (button == "terms")
    common.OptionsTermsDown();
  else if (button == "close")
    Close();
}

void MyAccountDialog::TryChangeSex(const std::string& sex) {
  // Pressing the chosen button again changes nothing. A new choice is kept in this object and is
  // not sent to the native side.
  if (sex == current_sex_) return;
  current_sex_ = sex;
  AttachChoice(sex);
}

// The native side answers by raising the row that tells how it went.
void MyAccountDialog::TryChangeMail() {
  Native(platform::account_calls::kChangeMail, Value::object());
}

void MyAccountDialog::SetPopup(bool on) { dialogs::SetSwitches(world(), kPopup, on); }

void MyAccountDialog::TryShowInformation() {
  // The flag and the popup's switches change together, here and in Close, so the next press always
  // reverses what is shown.
  information_opened_ = !information_opened_;
  SetPopup(information_opened_);
}

// The popup is switched off before the base class closes the window, so the dialog does not open
// again with it showing.
void MyAccountDialog::Close() {
  information_opened_ = false;
  SetPopup(false);
  PortWindowDialog::Close();
}

// Closes the system dialog through the frame; the account dialog itself stays open.
void MyAccountDialog::AccountInfoAccept() { frame().SystemClose(); }

}  // namespace game
