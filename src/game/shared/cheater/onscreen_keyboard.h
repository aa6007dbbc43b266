#pragma once
// The command line's on-screen keyboard: two layouts ("abc", "123"), a
// shift that holds for one character, backspace, space and enter. Keys
// append their label to the command field; enter logs the line and closes
// the keyboard (the line runs on Enter in the field).
#ifdef HOG_CHEATS

#include <array>
#include <string>
#include <string_view>

namespace game {

class CheaterModule;

class OnscreenKeyboard {
 public:
  static constexpr int kRows = 4;
  static constexpr int kColumns = 11;
  static constexpr std::array<int, kRows> kKeysPerRow = {11, 9, 9, 4};
  static constexpr std::string_view kGroup = "cheater_console_keyboard_keys";
  static constexpr std::string_view kButton = "spr_cheater_console_keyboard";
  // An entry that leaves the label as it is.
  static constexpr std::string_view kKeep = "zz";
  using Layer = std::array<std::array<std::string_view, kColumns>, kRows>;

  static std::string KeySprite(int row, int column);
  static std::string KeyLabel(int row, int column);
  // The labels of a layout ("abc" or "123") with or without shift.
  static const Layer& Labels(std::string_view layout, bool shift);

  explicit OnscreenKeyboard(CheaterModule& console) : console_(console) {}

  // Wires the keys and the keyboard button.
  void Init();
  // An ordinary key: appends its label (or `symbol`) to the field.
  void Down(int row, int column, std::string_view symbol = {});
  void ShiftDown();
  void Switch();
  void Backspace();
  void Space();
  // The keyboard button: shows or hides the keys, starting again in "abc".
  void Toggle();
  void Update();
  std::string_view layout() const { return layout_; }
  bool shift() const { return shift_; }

 private:
  void Bind(int row, int column);
  void Enter();

  CheaterModule& console_;
  std::string_view layout_ = "abc";
  bool shift_ = false;
};

}  // namespace game

#endif  // HOG_CHEATS
