#pragma once
// Masks for the sparkles of the hidden-object scenes' gates, so that they
// show only over the lower middle of each gate's input area.
#include <string>
#include <string_view>

namespace game {
class World;
}

namespace game::toolkit {

class GateMask {
 public:
  static constexpr std::string_view kTemplate = "spr_common_ghomask";
  static constexpr double kMaskSize = 64;
  static constexpr double kTopCut = 100;
  static constexpr double kWidthShare = 0.8;
  static constexpr double kHeightShare = 0.8;

  explicit GateMask(World& world) : world_(world) {}

  // Ends at the first scene (in the chapter's module order) whose mask
  // exists already: a second call does not walk the list again.
  void SetGHOMask();

  // "gho_a_b" -> "spr_a_b_ghomask"
  static std::string MaskName(const std::string& gate);

 private:
  std::string GateOf(const std::string& scene);
  void Dress(const std::string& gate, const std::string& mask);

  World& world_;
};

}  // namespace game::toolkit
