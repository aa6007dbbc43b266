#pragma once
// What the effects widget calls of its look (int_effects_impl), which implements it.
#include <string>
#include <string_view>

namespace game {

class EffectsLookCalls {
 public:
  static constexpr std::string_view kName = "int_effects_impl";
  virtual ~EffectsLookCalls() = default;
  // Sparkles over `target` at (x, y); the sparkle ends with a report of `event_id`.
  virtual void HoHintShowAnim(const std::string& target, double x, double y,
                              const std::string& event_id) = 0;
};

}  // namespace game
