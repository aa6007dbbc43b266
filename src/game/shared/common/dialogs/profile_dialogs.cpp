/*
 * Lets the player type a new profile name, or choose, add and delete profiles in a list. On-screen
 * and physical keys end in the same tap methods, which edit the text held by the scene field, not
 * a copy in the class. Confirming trims and checks that text, adds it to the store and makes the
 * new profile current. The list shows names in store order, so row 1 is the first name. Both
 * dialogs share the dialog state, through which the list asks to be refreshed after an addition.
 */
#include "game/shared/common/dialogs/profile_dialogs.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "game/shared/common/chapter_refusal.h"
#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/common/dialogs/dialog_registry.h"
#include "game/shared/common/dialogs/dialog_state.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/world.h"
#include "platform/input_system.h"
#include "platform/platform.h"
#include "platform/profile_name.h"

namespace game {

using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {

constexpr std::string_view kHighlight = "spr_dialog_profile_current_name";
constexpr std::string_view kNewButton = "dialog_profile_button_center";

// Changes only a to z, whatever the locale; other bytes, including those of UTF-8 sequences, pass
// unchanged.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The sizes are compared first because std::equal reads as many characters from b as a has. "Anna"
// and "ANNA" match.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return UpperAscii(x) == UpperAscii(y);
         });
}

// Any language other than fr and de gets the English word. Each default fits within kMaxBytes.
std::string DefaultName(const std::string& language) {
  if (language == "fr") return "JOUEUR";
  if (language == "de") return "SPIELER";
  return "PLAYER";
}

// Turns a button parameter into a row: "3" gives 3, while "", "0", "6" and "12" give 0, which
// NameDown ignores. The upper digit has to follow profiles_count.
int RowOf(const std::string& text) {
  return text.size() == 1 && text[0] >= '1' && text[0] <= '5' ? text[0] - '0' : 0;
}

}  // namespace

void ButtonClickSound(World& world) {
  world.hubs().common_impl.PlayAudio("sfx", "audio/aud_click_menu", {.loop = 0, .fade_in = 0.0});
}

DialogHandler AddProfileDialog::Handler() {
  DialogHandler h;
  h.Open = [this](const std::string& variant, platform::Vec2) { Open(variant); };
  h.Close = [this] { Close(); };
  h.ButtonMouseDown = [this](const std::string& button, const std::string&) {
    // Which button is OK depends on the variant, so both left and center confirm.
    if (button == "left" || button == "center") Down();
    if (button == "right") Close();
  };
  return h;
}

void AddProfileDialog::Open(const std::string& variant) {
  platform::SceneGraph& scene = world_.platform().scene();
  dialogs::SetSwitches(world_, kKeyboard, true);
  scene.SetNum(kKeyboard, Num::alp, 1);
  SetField(DefaultName(world_.hubs().port.ios_lang()));
  scene.SetNum(kField, Num::visible, 1);
  // Arms TakeFirstPress: the first key replaces the default name, while confirming without typing
  // uses it as it stands.
  state_.newprofileclick = 1;
  if (world_.hubs().port.inDevices() == 1)
    world_.platform().bridge().Call("analyticsEvent", Value{{"event", "profile_name_window"}});
  SetVariant(variant);
}

void AddProfileDialog::SetVariant(const std::string& variant) {
  // Kept for KeyPressed, so that Enter presses the button this variant shows. The flags below run
  // left, center, right.
  ok_button_ = variant == "add" ? "left" : "center";
  // Any caller but "add" confirms with the center button.
  const Value buttons = {{"new", {false, true, false}},
                         {"add", {true, false, true}},
                         {std::string(dialogs::kDefaultButtons), {false, true, false}}};
  world_.hubs().common.DialogButtonsSet(std::string(kName), buttons, variant);
}

// A field whose parameter is not text reads as empty.
std::string AddProfileDialog::Field() const {
  const Value text = world_.platform().scene().GetParam(kField, "text");
  return text.is_string() ? text.get<std::string>() : std::string();
}

void AddProfileDialog::SetField(const std::string& text) {
  world_.platform().scene().SetParam(kField, "text", Value(text));
}

void AddProfileDialog::TakeFirstPress() {
  // The flag works once per opening. Callers must run this before reading the field, or the first
  // letter would be added to the default name.
  if (state_.newprofileclick != 1) return;
  state_.newprofileclick = 0;
  SetField("");
}

void AddProfileDialog::ButtonTap(const std::string& character) {
  ButtonClickSound(world_);
  // A typed lower-case letter presses the key of its capital.
  std::string key = character;
  if (!key.empty()) key[0] = UpperAscii(key[0]);
  ButtonFadeOn("wnd_dialog_addprofile_" + key);
  TakeFirstPress();
  std::string field = Field();
  // The limit is tested before adding: a field of 9 bytes takes one more letter, a field of 10
  // takes none. The click and the fade have already played by then.
  if (field.size() >= kMaxBytes) return;
  if (field.empty() && !character.empty()) {
    // The first letter of a name is made a capital: tapping "a" then "b" gives "Ab". The append
    // adds everything from index 1 on, which is nothing for a single letter.
    field.push_back(UpperAscii(character[0]));
    field.append(character, 1);
  } else {
    field += character;
  }
  SetField(field);
}

void AddProfileDialog::BackspaceTap() {
  ButtonClickSound(world_);
  ButtonFadeOn("wnd_dialog_addprofile_backspace");
  TakeFirstPress();
  std::string field = Field();
  // A first press on the default name ends here, since TakeFirstPress has already emptied the
  // whole field.
  if (field.empty()) return;
  field.pop_back();
  SetField(field);
}

void AddProfileDialog::ButtonFadeOn(const std::string& object) {
  platform::Platform& platform = world_.platform();
  // A character without a key object simply gets no fade. The others darken to 0.6 at 0.15 and are
  // back to full colour at 0.3.
  if (!platform.scene().Exists(object)) return;
  platform.tracks().Play(object, TrackTarget::Colour(),
                         {{0.0, 0, {1, 1, 1}}, {0.15, 0, {0.6, 0.6, 0.6}}, {0.3, 0, {1, 1, 1}}},
                         false);
}

// Phones and tablets have only the on-screen keys.
bool AddProfileDialog::TakesKeyboard() const {
  if (world_.hubs().port.inDevices() == 1) return false;
  const std::string window = DialogRegistry::WindowOf(std::string(kName));
  const auto* windows = world_.FindAs<WindowWidget>(WindowWidget::kName);
  // Being open is not enough: the window must be on top and taking input, so typing does not reach
  // the field from under another dialog.
  return windows && !windows->Stack().empty() && windows->Stack().back() == window &&
         world_.platform().scene().GetNum(window, Num::input) > 0.5;
}

void AddProfileDialog::TextTyped(const std::string& text) {
  if (!TakesKeyboard()) return;
  const platform::SceneGraph& scene = world_.platform().scene();
  for (char c : text) {
    // The capital is used only to find the key object. The tap gets the character as typed, so
    // lower case survives after the first letter.
    const std::string key(1, UpperAscii(c));
    // Only what the on-screen keyboard has a key for.
    if (scene.Exists("wnd_dialog_addprofile_" + key) && std::isalnum(static_cast<unsigned char>(c)))
      ButtonTap(std::string(1, c));
  }
}

void AddProfileDialog::KeyPressed(int code) {
  if (!TakesKeyboard()) return;
  // Enter takes the same route as a press on the OK button instead of calling Down directly.
  if (code == platform::keys::kBackspace) BackspaceTap();
  if (code == platform::keys::kEnter)
    world_.hubs().common.DialogButtonMouseDown(std::string(kName), ok_button_, "");
}

// Names differing only in ASCII case count as the same: "PLAYER" is taken once "Player" exists.
bool AddProfileDialog::NameTaken(const std::string& name) const {
  const std::vector<std::string> names = world_.platform().profiles().Names();
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& n) { return SameIgnoringAsciiCase(n, name); });
}

// Each failed check shows its message and returns with this dialog still open and the field
// untouched, so the player can correct the name.
void AddProfileDialog::Down() {
  const std::string name = world_.hubs().common.ProfileNameTrim(Field());
  // A name of only white space or control characters cannot be shown: it
  // counts as no name at all, not as one that exists.
  if (name.empty() || platform::ProfileNameRefusal(name)) {
    dialogs::Show(world_, "common", std::string("emptyfield"), true);
    return;
  }
  platform::ProfileStore& store = world_.platform().profiles();
  if (NameTaken(name)) {
    dialogs::Show(world_, "common", std::string("existprofile"), true);
    return;
  }
  const platform::ProfileStore::AddOutcome added = store.TryAdd(name);
  // Position 0 means that nothing was added, and the fault then picks the message.
  if (added.position == 0) {
    // The player is told why: only a name in use is "exists".
    const bool exists = added.fault == platform::ProfileStore::AddFault::NameExists;
    dialogs::Show(world_, "common", std::string(exists ? "existprofile" : "profilenotsaved"), true);
    return;
  }
  // Read again after the addition. The code relies on the store listing the new name last: with
  // two profiles before, the new one is row 3.
  const std::vector<std::string> names = store.Names();
  dialogs::SelectProfile(world_, static_cast<int>(names.size()));
  world_.hubs().common.ProfileSet(names.back(), true);
  if (world_.hubs().port.inDevices() == 1)
    world_.platform().bridge().Call("analyticsEvent", Value{{"event", "profile_name_entered"}});
  // Set by NewDown when the list opened this dialog. Clearing it keeps a later addition from
  // elsewhere from refreshing the list.
  if (state_.is_fromdialogprofile) {
    state_.is_fromdialogprofile = false;
    dialogs::Refresh(world_, std::string(ProfileDialog::kName));
  }
  // Has to follow ProfileSet, because Close refuses to hide the dialog while no profile is
  // current.
  Close();
}

void AddProfileDialog::Close() {
  // While nobody can play, this dialog is the only way on: it stays, as for
  // a first profile, with no way to cancel.
  if (!HasCurrentProfile(world_)) {
    world_.log().Write("dialog.addprofile: no profile is current; the dialog stays");
    // Takes away the cancel button and makes center the OK button, even if the dialog was opened
    // as "add".
    SetVariant("new");
    return;
  }
  dialogs::Hide(world_, std::string(kName));
}

DialogHandler ProfileDialog::Handler() {
  DialogHandler h;
  h.Open = [this](const std::string&, platform::Vec2) { Open(); };
  h.Close = [this] { dialogs::Hide(world_, std::string(kName)); };
  h.ButtonMouseDown = [this](const std::string& button, const std::string& param) {
    if (button == "name") NameDown(RowOf(param));
    if (button == "left") OkDown();
    if (button == "center") NewDown();
    if (button == "right") DeleteDown();
  };
  return h;
}

void ProfileDialog::Open() {
  platform::Platform& platform = world_.platform();
  platform::SceneGraph& scene = platform.scene();
  const std::vector<std::string> names = platform.profiles().Names();
  const platform::ProfileStore::Current current = platform.profiles().GetCurrent();
  for (int i = 1; i <= profiles_count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1);
    // Rows past the last name are blanked and take no input, so an empty row cannot be pressed.
    const std::string name = at < names.size() ? names[at] : std::string();
    const std::string row = fmt::format("txt_dialog_profile_names_{}", i);
    scene.SetParam(row, "text", Value(name));
    dialogs::SetInput(world_, row, !name.empty());
    if (!name.empty() && current.state == platform::ProfileStore::CurrentState::Ok &&
        name == current.name)
      dialogs::SelectProfile(world_, i);
  }
  // Runs after the loop, which may just have selected the current profile's row. If no name
  // matched, the earlier selection is used.
  MoveHighlight(dialogs::SelectedProfile(world_));
  // Five names fill the list. The new button then stops taking input and is darkened to half; the
  // 4 must stay one below profiles_count.
  const bool full = names.size() > 4;
  dialogs::SetInput(world_, kNewButton, !full);
  const double tint = full ? 0.5 : 1.0;
  for (Num n : {Num::color_r, Num::color_g, Num::color_b}) scene.SetNum(kNewButton, n, tint);
}

void ProfileDialog::MoveHighlight(int row) {
  platform::SceneGraph& scene = world_.platform().scene();
  // The row's place is asked for in the space of the highlight's own parent, since the position
  // set below is relative to that parent. Without a placement the highlight stays where it was.
  const auto at = scene.PlacementIn(fmt::format("obj_dialog_profile_names_{}", row),
                                    scene.ParentName(kHighlight));
  if (!at) return;
  scene.SetNum(kHighlight, Num::pos_x, at->x);
  scene.SetNum(kHighlight, Num::pos_y, at->y);
}

void ProfileDialog::NameDown(int row) {
  if (row < 1 || row > profiles_count) return;
  // Only marks the row; the profile does not change until OkDown.
  dialogs::SelectProfile(world_, row);
  MoveHighlight(row);
}

void ProfileDialog::OkDown() {
  dialogs::Hide(world_, std::string(kName));
  const std::vector<std::string> names = world_.platform().profiles().Names();
  const int row = dialogs::SelectedProfile(world_);
  // The selection is kept apart from the names, so it is checked against the list as it is now.
  // With two names, row 3 is logged and nothing is chosen, while row 2 takes index 1.
  if (row < 1 || row > static_cast<int>(names.size())) {
    world_.log().Write(fmt::format("dialog.profile: no profile in row {}; none chosen", row));
    return;
  }
  world_.hubs().common.ProfileSet(names[static_cast<std::size_t>(row - 1)], false);
}

void ProfileDialog::NewDown() {
  // Set before the dialog is shown, so that a successful Down there refreshes this list.
  state_.is_fromdialogprofile = true;
  dialogs::Show(world_, std::string(AddProfileDialog::kName), std::string("add"), true);
}

void ProfileDialog::DeleteDown() {
  // Nothing is deleted here; the press only opens the "delprofile" dialog.
  dialogs::Show(world_, "common", std::string("delprofile"), true);
}

}  // namespace game
