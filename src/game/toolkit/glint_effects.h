#pragma once
// Particle flourishes of found and landing objects: the vanish of a found
// object into sparkles shaped like it, and glints masked by an object or
// shown at a point. Each cleans up after itself.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/ld_anim_options.h"
#include "game/shared/interface/widget_ids.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class GlintEffects {
 public:
  static constexpr std::string_view kTopLayer = InterfaceWidget_Top_Name;
  static constexpr std::string_view kHideFx = "assets/interface/resources/effects_ho";
  static constexpr std::string_view kBlickAnmFx = "assets/interface/resources/effects_ho_fly";
  static constexpr std::string_view kBlickFx = "assets/interface/resources/effects_ho_fly2";
  static constexpr std::string_view kSoundGuard = "tmr_common_impl_fxblick_anm_obj";
  static constexpr std::string_view kSound = "reserved/aud_hide";

  explicit GlintEffects(World& world) : world_(world) {}

  void HideAnimHO(const std::string& obj);
  std::optional<std::string> FxBlickAnmObj(const std::string& obj, bool sound,
                                           const BlickAnmOptions& how);
  void FxBlick(const platform::Value& target, const FxBlickOptions& how);

 private:
  // A fresh particle system under `parent`: active, visible, no input,
  // bright blend; false when it could not be made.
  bool MakeParticles(const std::string& name, std::string_view res, const std::string& parent,
                     double x, double y, double z);
  void DeleteAfter(const std::string& timer, const std::string& obj, double seconds);

  World& world_;
};

}  // namespace game::toolkit
