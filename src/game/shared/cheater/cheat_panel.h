#pragma once
// The cheat panel's strip of buttons: the three sections (progress list,
// room list, command line), of which at most one is open, the close button,
// the option buttons (button height, skip, sound) and the command field.
#ifdef HOG_CHEATS

#include <array>
#include <string>
#include <string_view>

namespace game {

class CheaterModule;

class CheatPanel {
 public:
  static constexpr std::array<std::string_view, 3> kSections = {"room", "progress", "execute"};
  static constexpr std::string_view kClose = "cheater_close";
  static constexpr std::string_view kField = "ted_cheater_execute";
  static constexpr std::string_view kVersion = "txt_cheater_current_version";
  static constexpr double kCompactHeight = 10.0;
  static constexpr double kTallHeight = 30.0;
  static constexpr double kSoundOnVolume = 0.7;

  explicit CheatPanel(CheaterModule& console) : console_(console) {}

  // Binds the buttons' handlers.
  void InitButtons();
  // Once per load: the version line, the frame-rate readout and which
  // sections this place offers.
  void ButDown();
  // Toggles the section's list and closes the others.
  void ButtonDown(std::string_view section);
  // Closes the open section, if any.
  void Close();
  void SkipVideo();
  void SkipDialogCharacter();
  void SoundOnOff();
  void ChangeMode();
  void HeightChange();
  // Greys the option buttons that are not available (all are at start).
  void ControlButtons(bool mode, bool skip, bool sound);
  bool SoundOn() const { return sound_on_; }

 private:
  void Bind(std::string_view object, void (CheatPanel::*op)());
  void BindSection(std::string_view section);
  void BindArrow(std::string_view type, std::string_view side);
  void BindHover(std::string_view object, std::string_view part, std::string_view name);
  void Hover(const std::string& object, bool on, bool section_button);
  void SkipWidget(std::string_view widget);
  void ConsoleEnter();

  CheaterModule& console_;
  bool sound_on_ = true;
};

}  // namespace game

#endif  // HOG_CHEATS
