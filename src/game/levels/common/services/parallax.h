#pragma once
// The parallax of background layers that follow the cursor with a lag
// (AnimForCur), called once a frame with what it returned the last time.
#include <vector>

#include "game/shared/hubs/common_impl_services.h"

namespace game {

class World;

class Parallax {
 public:
  // The share of the way to the cursor made per call.
  static constexpr double kSmoothing = 1.0 / 16.0;

  explicit Parallax(World& world) : world_(world) {}

  ParallaxOffset AnimForCur(const std::vector<ParallaxLayer>& layers, double x, double y,
                            double x_rel_y);

 private:
  World& world_;
};

}  // namespace game
