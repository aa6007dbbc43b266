#pragma once
// The sparkle markers of a room: every "gfx_" object below its parents,
// collected once per key for the module world and switched together.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class World;

class SparkleMarkers {
 public:
  static constexpr std::string_view kOn = "assets/levels/common/fx/sparkle_effect";
  static constexpr std::string_view kOff = "assets/levels/common/fx/sparkle_empty";

  explicit SparkleMarkers(World& world) : world_(world) {}

  void TurnChildGfx(const std::vector<std::string>& mas_parent, const std::string& rm_name,
                    bool state);

 private:
  void Collect(const std::string& parent, std::vector<std::string>& out) const;

  World& world_;
  std::map<std::string, std::vector<std::string>, std::less<>> cache_;
};

}  // namespace game
