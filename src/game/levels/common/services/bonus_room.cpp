/*
 * Clears the HUD for a bonus screen and later brings back just the widgets it hid. Entering notes
 * each visible candidate as it hides it and then changes room; leaving walks those notes and does
 * not change the room itself. The optional around the list marks whether there is anything to
 * undo: without a value an exit does nothing, while an empty list means that no widget was on
 * screen.
 */
#include "game/levels/common/services/bonus_room.h"

#include <array>

#include "game/levels/common/runs/run_context.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/interface_operations_impl.h"
#include "game/shared/interface/widget_ids.h"

namespace game {

namespace {

// The widgets a bonus screen hides, in the order they are looked at last to first.
constexpr std::array<std::string_view, 21> kCandidates = {
    InterfaceWidget_BtnMenu,         InterfaceWidget_BtnHint,    InterfaceWidget_BtnSkip,
    InterfaceWidget_InfoPanel,       InterfaceWidget_Inventory,  InterfaceWidget_TaskPanel,
    InterfaceWidget_BtnMap,          InterfaceWidget_DialogHo,   InterfaceWidget_DialogCharacter,
    InterfaceWidget_Popup,           InterfaceWidget_Window,     InterfaceWidget_Map,
    InterfaceWidget_Deploy_Inv,      "InterfaceWidget_Dialog_Hint", "InterfaceWidget_Dialog_Task",
    "InterfaceWidget_TaskMiniPanel", InterfaceWidget_FrameSubroom, InterfaceWidget_BtnGuide,
    "InterfaceWidget_collectibles2", "InterfaceWidget_collectibles",
    "InterfaceWidget_achievements"};

}  // namespace

// The "visible" parameter may be a number, where anything but 0 counts, or a boolean. A widget
// without parameters or without that entry counts as hidden, so it is neither touched nor shown on
// exit.
bool BonusRoom::Visible(std::string_view widget) const {
  const std::optional<platform::Value> params = context_.hubs().interface.WidgetGetParams(widget);
  if (!params || !params->is_object()) return false;
  const platform::Value visible = params->value("visible", platform::Value(0));
  return visible.is_number() ? visible.get<double>() != 0.0 : visible == platform::Value(true);
}

void BonusRoom::EnterBonusRm(const std::string& room) {
  Interface& hud = context_.hubs().interface;
  remembered_.emplace();
  for (auto it = kCandidates.rbegin(); it != kCandidates.rend(); ++it) {
    if (!Visible(*it)) continue;
    hud.WidgetSetVisible(*it, false, {.fade = true, .fade_seconds = kFade});
    // Input goes off in the same step, without waiting for the 0.3 second fade.
    hud.WidgetSetInput(*it, false);
    remembered_->emplace_back(*it);
  }
  // Not recorded: the screen's close returns to the room that was left.
  context_.hubs().common.GotoRoom(room, {.fade = false, .no_record = true});
}

void BonusRoom::ExitBonusRm() {
  if (!remembered_) return;
  Interface& hud = context_.hubs().interface;
  for (const std::string& widget : *remembered_) {
    // A map closed meanwhile stays closed: its root would catch the input.
    if (widget == InterfaceWidget_Map && context_.hubs().common_impl.is_in_map() != 1) continue;
    hud.WidgetSetVisible(widget, true, {.fade = true, .fade_seconds = kFade});
    hud.WidgetSetInput(widget, true);
  }
  // Forgetting the list makes a second exit harmless to widgets hidden since for other reasons.
  remembered_.reset();
}

}  // namespace game
