#pragma once
// What the tutorial panel calls of its look (int_tutorial_impl), which
// implements it. The frame's sizes are the look's constants (ConstantLook)
// under kName.
#include <string>
#include <string_view>

#include "game/shared/hubs/interface_widgets.h"
#include "platform/value.h"

namespace game {

class TutorialLookCalls {
 public:
  static constexpr std::string_view kName = "int_tutorial_impl";
  virtual ~TutorialLookCalls() = default;
  // Each animation ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id, GridSize size) = 0;
  virtual void HideAnim(const std::string& event_id) = 0;
  // Arrows are numbered from 1.
  virtual void ArrowShow(int arrow_id, const platform::Value& arrow) = 0;
  virtual void ArrowHide(int arrow_id) = 0;
};

}  // namespace game
