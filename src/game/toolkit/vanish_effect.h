#pragma once
// The vanish of a found object: it moves onto the HUD's top layer, fades out
// under a particle burst masked by its own shape, and is switched off.
#include <string>
#include <string_view>

#include "game/shared/interface/widget_ids.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class VanishEffect {
 public:
  static constexpr std::string_view kTopLayer = InterfaceWidget_Top_Name;
  static constexpr std::string_view kSoundTimer = "tmr_common_impl_fx_anm_obj";
  static constexpr std::string_view kSound = "reserved/aud_hide";
  static constexpr std::string_view kParticlePrefix = "fx_item_name_collect_";
  static constexpr std::string_view kParticles = "assets/interface/resources/effects_ho";
  static constexpr double kParticleLife = 5.0;

  explicit VanishEffect(World& world) : world_(world) {}

  // (object, keep it on at the end, alpha keys [[time, kind, alpha], ...]
  // or null for 1 at 0, 1 at 0.3, 0 at 0.6)
  void FxAnmObj(const std::string& obj, bool with_no_delete, const platform::Value& anim_table);

 private:
  void Burst(const std::string& obj, double x, double y);

  World& world_;
};

}  // namespace game::toolkit
