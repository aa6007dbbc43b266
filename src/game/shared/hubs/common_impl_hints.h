#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// One step of the walkthrough as the hint button shows it, stored under its
// event name. Texts are object or module names.
struct HintRecord {
  using CustomHintFn = std::function<std::vector<std::string>()>;

  std::string type;  // "get", "use", "click", "win" or "custom_hint"
  std::string room;  // the owning room, or "int_deploy_inv" for a composite window
  // Where the step is done when not in the room itself, and what leads there.
  std::optional<std::string> zz;
  std::optional<std::string> zz_gate;
  std::optional<std::string> get_obj;
  std::optional<std::string> inv_obj;
  std::optional<std::string> use_place;
  std::optional<std::string> clk_place;
  std::optional<std::string> clk_obj;
  // The objects to mark at this moment (possibly none).
  CustomHintFn custom_hint_func;
};

// The fields of a record that name an object the hint marks or opens, by
// their saved names: each must exist for the hint to show anything.
struct HintTargetField {
  const char* name;
  std::optional<std::string> HintRecord::*member;
};
inline constexpr HintTargetField kHintTargetFields[] = {
    {"zz", &HintRecord::zz},
    {"zz_gate", &HintRecord::zz_gate},
    {"get_obj", &HintRecord::get_obj},
    {"inv_obj", &HintRecord::inv_obj},
    {"use_place", &HintRecord::use_place},
    {"clk_place", &HintRecord::clk_place},
    {"clk_obj", &HintRecord::clk_obj},
};

// `common_impl`: hint records, hint search and hint effects.
struct CommonImplHints {
  // (hint state: the button was charged)
  HubFn<void(bool)> ButtonHint_Click{"common_impl.ButtonHint_Click"};
  // Registration by content: (event, record); a later record replaces one.
  HubFn<void(const std::string&, const HintRecord&)> AddHintRecord{"common_impl.AddHintRecord"};
  HubFn<bool(const std::string&)> HasHintRecord{"common_impl.HasHintRecord"};
  HubFn<std::optional<HintRecord>(const std::string&)> FindHintRecord{
      "common_impl.FindHintRecord"};
  // Effect ends: (target, place); (target).
  HubFn<void(const std::string&, const std::string&)> HintShowAnimEnd{
      "common_impl.HintShowAnimEnd"};
  HubFn<void(const std::string&)> HintHideInventoryEnd{"common_impl.HintHideInventoryEnd"};
  // Removes every live hint effect.
  HubFn<void()> DeleteHintFx{"common_impl.DeleteHintFx"};
};

}  // namespace game
