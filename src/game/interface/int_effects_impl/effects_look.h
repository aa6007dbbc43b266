/*
 * Holds the sparkle's fixed settings and the naming scheme that ties a target to its objects. The
 * sparkle and its timer are both named after the target, so different targets run independently,
 * while live_ tells a first hint from a repeated one.
 */
#pragma once
// The look of the effects widget `int_effects_impl`: one sparkle per hinted
// object, restarted by a repeated hint, gone 3 s after the last one.
#include <set>
#include <string>
#include <string_view>

#include "game/shared/anim_resources.h"
#include "game/shared/interface/look_constants.h"
#include "game/shared/interface/widgets/int_effects/effects_look_calls.h"

namespace game {

class EffectsLook : public ConstantLook, public EffectsLookCalls {
 public:
  static constexpr std::string_view kPath = "assets/interface/int_effects_impl";
  static constexpr std::string_view kGroup = "obj_int_effects_impl";
  static constexpr std::string_view kResource = anim_resources::kHintInventory;
  static constexpr double kScale = 1.4;
  static constexpr double kLifetime = 3.0;

  EffectsLook() : ConstantLook(std::string(kName)) {}
  ContentDeclaration DeclaredContent() const override {
    return {.objects = DeclaredNames({kName, kGroup})};
  }

  void Init() override;
  void HoHintShowAnim(const std::string& target, double x, double y,
                      const std::string& event_id) override;
  // True from the hint until its timer ends; Init clears it for all targets.
  bool Sparkling(const std::string& target) const { return live_.count(target) > 0; }

  // The target "key" gives "anm_int_effects_ho_hint_key".
  static std::string SparkleOf(const std::string& target) { return "anm_int_effects_ho_hint_" + target; }
  static std::string TimerOf(const std::string& target) { return "tmr_int_effects_ho_hint_" + target; }

 private:
  // Holds the targets' own names, without the sparkle or timer prefix.
  std::set<std::string> live_;
};

}  // namespace game
