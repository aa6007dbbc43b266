#pragma once
// The profile dialogs: "addprofile", where a name is typed on the on-screen
// keyboard and a profile is made, and "profile", the list of up to five
// profiles to choose from, add to or delete from.
#include <string>
#include <string_view>

#include "game/shared/hubs/common_dialogs.h"

namespace game {

class World;
struct DialogState;

class AddProfileDialog {
 public:
  static constexpr std::string_view kName = "addprofile";
  static constexpr std::string_view kField = "ted_dialog_addprofile";
  static constexpr std::string_view kKeyboard = "wnd_dialog_addprofile_keyboard";
  static constexpr std::size_t kMaxBytes = 10;

  AddProfileDialog(World& world, DialogState& state) : world_(world), state_(state) {}

  DialogHandler Handler();
  void Open(const std::string& variant);
  void Down();
  // Refused while no profile is current.
  void Close();
  void ButtonTap(const std::string& character);
  void BackspaceTap();
  void ButtonFadeOn(const std::string& object);
  // A physical keyboard, by the on-screen keys' rules: letters and digits
  // type, Backspace removes, Enter is OK. Ignored unless the dialog is the
  // top window and takes input.
  void TextTyped(const std::string& text);
  void KeyPressed(int code);

 private:
  // The buttons of "new" (OK alone) or "add" (OK and Cancel).
  void SetVariant(const std::string& variant);
  bool TakesKeyboard() const;
  std::string Field() const;
  void SetField(const std::string& text);
  // The first key press after an opening clears the default name.
  void TakeFirstPress();
  bool NameTaken(const std::string& name) const;

  World& world_;
  DialogState& state_;
  // The variant's OK button, which Enter presses.
  std::string ok_button_ = "center";
};

class ProfileDialog {
 public:
  static constexpr std::string_view kName = "profile";
  static constexpr int profiles_count = 5;

  ProfileDialog(World& world, DialogState& state) : world_(world), state_(state) {}

  DialogHandler Handler();
  void Open();
  void NameDown(int row);
  void OkDown();
  void NewDown();
  void DeleteDown();

 private:
  void MoveHighlight(int row);

  World& world_;
  DialogState& state_;
};

// The menu click of keys and screens.
void ButtonClickSound(World& world);

}  // namespace game
