#pragma once
// The console's debug switches and grabs: time scale, font names in place
// of texts, hidden effects and gates, every collectible or puzzle piece.
#ifdef HOG_CHEATS

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class World;

class DebugSwitches {
 public:
  static constexpr double kWarpFactor = 2.5;
  static constexpr double kSlowFactor = 0.5;

  explicit DebugSwitches(World& world) : world_(world) {}

  // On at the factor while off; off while any factor is on.
  void ToggleTimeScale(double factor);
  // Font names in place of the level's texts, or the texts back.
  void ChangeFontForScreenObjs();
  // Hides gates and "gfx_" objects, and with `all` also "fx_" and "pfx_".
  void DisableFx(bool all);
  // Collects every collectible item (or puzzle piece) of the progress that
  // is not collected yet; `skip_first` leaves the first one out.
  void GetAllCollectibles(bool skip_first = false);
  void GetAllPuzzles(bool skip_first = false);
  // Traces every object drawn in a font.
  void ShowAllObjectsWithFonts();
  // A short note of the hidden-object scenes won without a hint ("ho") or
  // the mini-games won without a skip ("mg").
  void ShowWinCount(std::string_view kind);
  // A frame-rate brake: a busy step every frame while on.
  void FpsLower();

 private:
  struct Replaced {
    std::string text;
    double raw_text = 0.0;
  };
  // Depth first from `root`; `visit` sees every object found.
  void Walk(std::string_view root, const std::function<void(const std::string&)>& visit) const;
  bool Collectible(const std::string& event) const;
  void Stacker();

  World& world_;
  std::optional<std::map<std::string, Replaced, std::less<>>> replaced_;
  bool fps_lower_on_ = false;
};

}  // namespace game

#endif  // HOG_CHEATS
