#pragma once
// The death funnel's staged objects: the carpet's close-up over the fourth
// object, the key dropped on its place to open the cap, and the lightning
// that strikes the eye and frees the twelfth object.
#include <string>

#include "platform/geometry.h"

namespace game::levelext {

class HoHodeathfunnel;

class FunnelStages {
 public:
  static constexpr const char* kCover = "spr_hodeathfunnel_obj_4_over";
  static constexpr const char* kCarpet = "anm_hodeathfunnel_carpet";
  static constexpr const char* kKey = "spr_hodeathfunnel_key";
  static constexpr const char* kKeyHolder = "obj_hodeathfunnel_key";
  static constexpr const char* kKeyPlace = "obj_hodeathfunnel_key_dragarea";
  static constexpr const char* kCap = "anm_hodeathfunnel_open_cap";
  static constexpr const char* kLightning = "anm_hodeathfunnel_fx_lightning";
  static constexpr const char* kStrike = "anm_hodeathfunnel_use_portal";
  static constexpr const char* kPendant = "anm_hodeathfunnel_pendant_static";
  // The key rides above the picture while it is dragged.
  static constexpr double kDragDepth = 50.0;
  // The strike's steps, counted from the click.
  static constexpr double kEyeStops = 0.38;
  static constexpr double kEyeGone = 0.5;
  static constexpr double kPendantShows = 1.8;

  explicit FunnelStages(HoHodeathfunnel& scene) : scene_(scene) {}

  // At Init: the close-up (or, in a replay, no cover at all), the key and
  // the lightning.
  void Bind();
  // Restored: the fourth object was found before.
  void CoverGone() const;
  // Restored: the twelfth object was found before, so the key, the eye and
  // the lightning are spent, the cap open and the pendant shown.
  void StrikeSpent() const;

 private:
  void BindCarpet();
  void CarpetOpened();
  void CarpetClosing();
  void KeyPicked();
  void KeyDropped();
  void CapOpened();
  void Strike();
  void StrikeEnded();

  HoHodeathfunnel& scene_;
  // Where the key rests in its holder.
  platform::Vec2 key_rest_{};
};

}  // namespace game::levelext
