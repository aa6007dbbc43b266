#pragma once
// The extras room's wallpaper viewer: a thumbnail that opens the picture full
// size, arrows that change it under the input lock, and the save and set
// boxes that act on the picture shown when their yes is pressed.
#include "game/levels/menu/rm_extra/extra_state.h"

namespace game {
class World;
}

namespace game::extra {

class WallpaperViewer {
 public:
  static constexpr double kBigFadeIn = 0.2;
  static constexpr double kBigFadeOut = 0.4;
  static constexpr double kChangeFade = 0.4;

  WallpaperViewer(World& world, ExtraState& state) : world_(world), state_(state) {}

  void OpenBig();
  void CloseBig();
  // +1 next, -1 previous, wrapping at both ends.
  void Step(int step);
  void SetClick();
  void SaveClick();
  // The boxes' yes.
  void Set();
  void Save();

 private:
  void ShowNewThumbnail(int number);
  void Fade(std::string_view object, double from, double to, double time);
  int ScreensaverNumber() const { return state_.wallpaper - state_.wallpaper_count; }

  World& world_;
  ExtraState& state_;
};

}  // namespace game::extra
