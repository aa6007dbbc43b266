#pragma once
// What the dialog calls of its look (int_dialog_impl), which implements it.
// The frame's sizes are the look's constants (ConstantLook) under kName.
#include <string>
#include <string_view>

#include "game/shared/hubs/interface_widgets.h"
#include "platform/value.h"

namespace game {

class DialogLookCalls {
 public:
  static constexpr std::string_view kName = "int_dialog_impl";
  static constexpr std::string_view kPanel = "obj_int_dialog_impl";
  virtual ~DialogLookCalls() = default;
  // Each fade ends with a report of `event_id`.
  virtual void ShowAnim(const std::string& event_id, const platform::Value& extended,
                        GridSize size) = 0;
  virtual void HideAnim(const std::string& event_id, const platform::Value& extended) = 0;
};

}  // namespace game
