/*
 * Passes the panel's show and hide on to its look under the ids "show" and "hide", and hands a
 * finished animation's id to the look's AnimEnded. With no look under LookName() these calls do
 * nothing, and Hide still returns true.
 */
#include "game/shared/interface/widgets/int_infopanel/infopanel_widget.h"

#include "game/shared/interface/widget_protocols.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

InfoPanelWidget::InfoPanelWidget() : LookedWidget({kName, kPath, "infopanel", {}}) {
  DefineOperation("Show", [this](const Value&) { Show(); });
  DefineOperation("Hide", [this](const Value&) { Hide(); });
}

void InfoPanelWidget::Show() {
  if (auto* look = world().FindAs<InfoPanelLookCalls>(LookName())) look->ShowAnim("show");
}

bool InfoPanelWidget::Hide() {
  if (auto* look = world().FindAs<InfoPanelLookCalls>(LookName())) look->HideAnim("hide");
  return true;
}

void InfoPanelWidget::EventAnimEnd(const std::string& event_id) {
  if (auto* look = world().FindAs<InfoPanelLookCalls>(LookName())) look->AnimEnded(event_id);
}

}  // namespace game
