#pragma once
// Small alpha effects of the toolkit: a cross-fade of two objects, a blink,
// and a fade of an object rendered baked.
#include <memory>
#include <string>
#include <vector>

#include "game/shared/hubs/ld_anim_options.h"
#include "game/shared/hubs/ld_types.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class AnimAlphaEffects {
 public:
  explicit AnimAlphaEffects(World& world) : world_(world) {}

  void SwitchByAlpha(const std::string& obj1, const std::string& obj2,
                     const SwitchByAlphaOptions& how);
  void Blink(const std::string& obj, const BlinkSettings& params);
  // (baked, val, time) or (baked, alphed, val, time)
  void BakedSwitch(const std::vector<platform::Value>& args);

 private:
  struct BlinkRun {
    std::string obj;
    double time = 0.5;
    int left = 2;
    double start = 1.0;
    double mid = 1.0;
    EndFn end;
  };
  void BlinkStep(const std::shared_ptr<BlinkRun>& run);
  void BakedError(int n, const std::vector<platform::Value>& args);

  World& world_;
};

}  // namespace game::toolkit
