#pragma once
// The find effect of the toolkit's Anim namespace: a particle burst over a
// found object, masked by it, drawn from one pool kept for the module's life
// so that bursts reuse their particle systems.
#include <set>
#include <string>
#include <string_view>

#include "game/shared/hubs/ld_types.h"
#include "game/shared/interface/widget_ids.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class Pools;

class FindEffect {
 public:
  static constexpr std::string_view kPool = "FxFind";
  static constexpr std::string_view kTopLayer = InterfaceWidget_Top_Name;
  static constexpr std::string_view kDefaultRes = "assets/interface/resources/effects_ho";
  static constexpr double kReturnTime = 5.0;

  FindEffect(World& world, Pools& pools) : world_(world), pools_(pools) {}

  // (object, {res} or null)
  void FxFind(const std::string& obj, const platform::Value& params);

 private:
  World& world_;
  Pools& pools_;
  PoolPtr pool_;
  std::set<std::string> presets_;
};

}  // namespace game::toolkit
