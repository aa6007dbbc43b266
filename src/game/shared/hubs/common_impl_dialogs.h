/*
 * Declares the feedback entries for pointer events on dialog controls, with an enter and a leave
 * entry for each kind of control. DialogButtonMouseDown here is separate from the member of that
 * name in CommonDialogs, which is declared as "dialog.ButtonMouseDown" and runs the dialog's
 * handler.
 */
#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `common_impl`: dialog control feedback.
struct CommonImplDialogs {
  // (dialog, button, parameter): a trace line and the menu click.
  HubFn<void(const std::string&, const std::string&, const std::string&)> DialogButtonMouseDown{
      "common_impl.DialogButtonMouseDown"};
  // (control name)
  HubFn<void(const std::string&)> DialogButtonMouseEnter{"common_impl.DialogButtonMouseEnter"};
  HubFn<void(const std::string&)> DialogButtonMouseLeave{"common_impl.DialogButtonMouseLeave"};
  HubFn<void(const std::string&)> DialogCheckMouseEnter{"common_impl.DialogCheckMouseEnter"};
  HubFn<void(const std::string&)> DialogCheckMouseLeave{"common_impl.DialogCheckMouseLeave"};
  // (dialog, slider)
  HubFn<void(const std::string&, const std::string&)> DialogScrollMouseEnter{
      "common_impl.DialogScrollMouseEnter"};
  // (dialog, slider), in the same order as on enter; both are strings, so a swap would still
  // compile.
  HubFn<void(const std::string&, const std::string&)> DialogScrollMouseLeave{
      "common_impl.DialogScrollMouseLeave"};
  // (row 1..5)
  HubFn<void(int)> DialogProfileMouseEnter{"common_impl.DialogProfileMouseEnter"};
  // (row 1..5), counted from 1 as on enter.
  HubFn<void(int)> DialogProfileMouseLeave{"common_impl.DialogProfileMouseLeave"};
};

}  // namespace game
