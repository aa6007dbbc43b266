#pragma once
// What the strategy guide calls of its look (int_strategy_guide_impl), which
// implements it.
#include <string>
#include <string_view>

#include "game/shared/interface/widgets/int_strategy_guide/guide_objects.h"

namespace game {

class StrategyGuideLookCalls {
 public:
  static constexpr std::string_view kName = guide_objects::kLookRoot;
  virtual ~StrategyGuideLookCalls() = default;
  // Each animation ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
  virtual void PageShowAnim(std::string_view panel, const std::string& event_id) = 0;
  virtual void PageHideAnim(std::string_view panel, const std::string& event_id) = 0;
};

}  // namespace game
