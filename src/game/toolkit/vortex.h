#pragma once
// The vortex of the toolkit's Anim namespace: glints that spiral into a point
// (or out of it), each masked by an invisible sprite that lives a little
// longer than its flight, optionally on a root that turns the whole swirl.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/ld.h"
#include "platform/geometry.h"

namespace game {
class World;
}

namespace game::toolkit {

class Neighbours;

class Vortex {
 public:
  static constexpr std::string_view kPointStem = "spr_vortexmask_";
  static constexpr std::string_view kDoubleRun = "Error! double run of ld.Anim.Vortex";

  Vortex(World& world, Neighbours& neighbours);

  // (object name or {x, y}, settings, end)
  void Run(const platform::Value& target, const VortexSettings& settings, EndFn end);

 private:
  // Where the swirl stands and whose names its sprites take.
  struct Centre {
    platform::Vec2 at;
    double z = 0.0;
    std::string stem;
    std::string parent;
  };

  std::optional<Centre> Locate(const platform::Value& target, const VortexSettings& settings);
  std::string FallbackParent();
  // False when the root could not be made (or found).
  bool MakeRoot(const std::string& root, const Centre& c, bool create);
  // False on a double run: no further glints then.
  bool MakeGlint(int p, const Centre& c, const std::optional<std::string>& root,
                 const VortexSettings& s);
  void TurnRoot(const std::string& root, const VortexSettings& s);
  void DeleteAfter(const std::string& obj, double seconds);

  World& world_;
  Neighbours& neighbours_;
};

}  // namespace game::toolkit
