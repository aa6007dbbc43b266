#pragma once
// The difficulty dialogs: "gamemode" lights one of the four modes and applies
// it on closing (new-game or options variant); "gamemode_custom" switches the
// eight help features of the custom mode and sets the hint and skip recharge
// times with two sliders.
#include <string>
#include <string_view>

#include "game/shared/common/dialogs/dialog_slider.h"
#include "game/shared/hubs/common_dialogs.h"

namespace game {

class World;

class GameModeDialog {
 public:
  static constexpr std::string_view kName = "gamemode";

  explicit GameModeDialog(World& world) : world_(world) {}

  DialogHandler Handler();
  void Open(const std::string& variant);
  void CheckDown(const std::string& mode);
  void Close(const std::string& button);

 private:
  World& world_;
};

class GameModeCustomDialog {
 public:
  static constexpr std::string_view kName = "gamemode_custom";
  static constexpr double kMinSeconds = 15;
  static constexpr double kRangeSeconds = 75;

  explicit GameModeCustomDialog(World& world) : world_(world), slider_(world, std::string(kName)) {}

  DialogHandler Handler();
  void Open();
  void CheckDown(const std::string& flag, bool keep);
  void Close();
  void ScrollDown(const std::string& slider);
  void ScrollDrag(const std::string& slider);
  void ScrollDrop(const std::string& slider);
  void ScrollSet(const std::string& slider, double x);

 private:
  // The record's flag of that name; null for an unknown name.
  bool* Flag(const std::string& flag);
  double* Value(const std::string& slider);

  World& world_;
  DialogSlider slider_;
};

}  // namespace game
