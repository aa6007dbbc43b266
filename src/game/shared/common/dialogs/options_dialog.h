#pragma once
// The options dialog "options": screen, cursor and effect switches, the
// volume and gamma sliders, the difficulty mode and the credits. Changes apply
// at once; closing saves every profile and the settings. In a chapter it
// pauses the level and offers the way back to the main menu.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/common/dialogs/dialog_slider.h"
#include "game/shared/hubs/common_dialogs.h"

namespace game {

class World;
class ToggleScreenDialog;

class OptionsDialog {
 public:
  static constexpr std::string_view kName = "options";

  OptionsDialog(World& world, ToggleScreenDialog& toggle)
      : world_(world), toggle_(toggle), slider_(world, std::string(kName)) {}

  DialogHandler Handler();
  void Open(const std::string& sender);
  void Close(const std::string& button);
  void CheckSet(const std::vector<std::string>& names);
  void CheckDown(const std::string& name);
  void ScrollDown(const std::string& slider);
  void ScrollDrag(const std::string& slider);
  void ScrollDrop(const std::string& slider);
  void ScrollSet(const std::string& slider, double x);
  void ScrollPlaySound(const std::string& slider);
  void ScrollStopSound(const std::string& slider);
  void GameMode();

  static std::optional<std::string> GetSlideType(const std::string& slider);

 private:
  void ButtonMouseDown(const std::string& button, const std::string& param);
  void SetVersionLine();
  void PlaceSliders();
  void SetHudWidgets(bool active);
  void CreditsButton(bool shown);
  // The cut-scene video on screen, if any.
  std::optional<std::string> PlayingVideo() const;
  void Scale(int enable);
  // Whether the setting behind a check box now reads on.
  bool SettingOn(const std::string& name) const;
  double LightOf(const std::string& name) const;

  World& world_;
  ToggleScreenDialog& toggle_;
  DialogSlider slider_;
  std::map<std::string, bool, std::less<>> is_slider_startplay_;
};

}  // namespace game
