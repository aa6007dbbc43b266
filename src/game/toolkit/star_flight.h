#pragma once
// The sparkle flight of the toolkit's Anim namespace: an object shrinks away
// into a sparkle that glints, spins and flies to a target, which may then
// fade out and shrink as if it took the object in.
#include <string>
#include <string_view>

#include "game/shared/hubs/ld.h"
#include "game/shared/interface/widget_ids.h"
#include "platform/geometry.h"

namespace game {
class World;
}

namespace game::toolkit {

class StarFlight {
 public:
  static constexpr std::string_view kTopLayer = InterfaceWidget_Top_Name;
  static constexpr std::string_view kSparkle = "assets/levels/common/fx/sparkle_2";
  static constexpr double kZ = 666.0;

  explicit StarFlight(World& world) : world_(world) {}

  void FlyStarMode(const std::string& obj, const platform::Value& target,
                   const StarFlightArgs& args);

 private:
  void Fly(const std::string& star, platform::Vec2 to, const platform::Value& target,
           const StarFlightParams& params);
  void Arrive(const platform::Value& target, const StarFlightParams& params);

  World& world_;
};

}  // namespace game::toolkit
