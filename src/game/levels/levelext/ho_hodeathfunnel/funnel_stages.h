#pragma once
// The death funnel's staged objects: the carpet's close-up over the fourth
// object, the key dropped on its place that opens the cap, and the
// lightning that strikes the eye and frees the twelfth object.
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
  static constexpr const char* kPendant = "anm_hodeathfunnel_obj_12";
  static constexpr int kDragDepth = 50;

  explicit FunnelStages(HoHodeathfunnel& scene) : scene_(scene) {}

  // Init: the close-up (none in a replay), the key and the lightning.
  void Bind();
  // The carpet lifted for good: the cover gone, the fourth object free.
  void CoverGone();
  // The stages a found twelfth object leaves: key, eye and lightning gone,
  // the cap open.
  void ShowPendantFound();

 private:
  void CarpetOpened();
  void KeyTaken();
  void KeyDropped();
  void CapOpened();
  void Strike();
  void StrikeEnded();

  HoHodeathfunnel& scene_;
  platform::Vec2 key_home_{};
};

}  // namespace game::levelext
