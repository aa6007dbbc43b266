#pragma once
// Small short-lived click particles at the cursor on scenery, with the
// kind's sound; at most one per delay in all, and a bounded number alive per
// place and kind.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/ld_extras.h"

namespace game {
class World;
}

namespace game::toolkit {

// A kind's life time and sound; kinds without a row take the defaults.
struct MicroClickKind {
  std::string_view kind;
  std::optional<double> life_time;
  std::string_view sound;
};

inline constexpr MicroClickKind kMicroClickKinds[] = {
    {"dust_small_wall", 2.0, "reserved/aud_xx_stones"},
    {"click_fx", std::nullopt, "aud_xx_dust"},
};

class MicroClick {
 public:
  static constexpr std::string_view kTimer = "tmr_common_impl_micro_click";
  static constexpr std::string_view kResource = "assets/levels/common/fx/fx_micro_click_";
  static constexpr double kPosZ = 39;
  static constexpr double kDelay = 0.2;
  static constexpr double kLifeTime = 2.0;
  static constexpr int kMaxCounter = 1000;

  explicit MicroClick(World& world) : world_(world) {}

  void Run(const MicroClickParams& params);

 private:
  struct Counts {
    int count = 0;
    int counter = 0;
  };

  std::string Owner();
  void Spawn(const std::string& name, const std::string& owner, const MicroClickParams& params,
             double life_time);

  World& world_;
  // Owner place -> kind -> its effects alive and its running number.
  std::map<std::string, std::map<std::string, Counts>> micro_click_;
};

}  // namespace game::toolkit
