#pragma once
// Track builders of the toolkit's Anim namespace: staggered overlapping
// tracks for a row of objects (Liquid) and a damped swing that settles on a
// value (FallingSinusoid).
#include <optional>
#include <string>
#include <vector>

#include "game/toolkit/table_helpers.h"
#include "game/shared/hubs/ld.h"

namespace game {
class World;
}

namespace game::toolkit {

// (total time, count >= 1, shape) -> one track per member
std::vector<TrackKeys> Liquid(double time, int count, const LiquidOptions& shape,
                              const TraceFn& trace);

// The keys of FallingSinusoid: m + 1 single values from the smaller of the two
// to the larger, m = iter_count * 20.
TrackKeys FallingSinusoidKeys(double pos1, double pos2, double time, int iter_count, int kind);

class TrackBuilders {
 public:
  explicit TrackBuilders(World& world) : world_(world) {}

  // (object, the two values, "ang" or "scale", settings)
  void FallingSinusoid(const std::string& obj, double pos1, double pos2,
                       const std::string& anim_param, const SinusoidParams& params);

 private:
  World& world_;
};

}  // namespace game::toolkit
