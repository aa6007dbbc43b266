#pragma once
// The notched "iPhone X": a strip of background under the HUD, made once per
// start, and taller input areas for the exits along the lower edge. Other
// devices are left alone.
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace game {

class World;

class NotchFixes {
 public:
  static constexpr std::string_view kStrip = "spr_bottom_background_ui";
  static constexpr std::string_view kStripRes = "assets/interface/resources/bottom_background";
  // 768 x 0.96 + 50 - 12: just under the squeezed HUD.
  static constexpr platform::Vec2 kStripAt{512.0, 775.28};
  static constexpr double kStripDepth = -20.0;
  static constexpr double kLowerExitWidth = 1024.0;
  static constexpr double kLowerExitHeight = 142.0;
  static constexpr double kTallerExitHeight = 162.0;

  explicit NotchFixes(World& world) : world_(world) {}

  void Publish();

  bool checkIphoneX() const;
  void fixUI();
  void fixGrmInput(const std::string& room_name);
  void checkGrmInput(const std::string& obj);

 private:
  void MakeTallerWalk(const std::string& obj);

  World& world_;
  bool strip_made_ = false;
};

}  // namespace game
