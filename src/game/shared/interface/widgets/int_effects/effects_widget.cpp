/*
 * Turns a hint command from the message bus into one sparkle per named object. Init subscribes
 * ShowHoHint, which reads the rows of the command's "hint" array and passes each usable one to the
 * look; Destroy ends the subscription.
 */
#include "game/shared/interface/widgets/int_effects/effects_widget.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_effects/effects_look_calls.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

void EffectsWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("effects", std::nullopt);
  PlaceWidgetRoot(world(), kName, pos_z);
  // Drops the subscription of an earlier Init, so a command is not handled twice.
  Destroy();
  hint_ = platform.bus().Subscribe(std::string(Command_Effect_ShowHoHint),
                                   [this](const Value& table) { ShowHoHint(table); });
}

bool EffectsWidget::Destroy() {
  if (hint_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(hint_);
  hint_ = platform::kNoSubscription;
  return true;
}

void EffectsWidget::ShowHoHint(const Value& table) {
  auto* look = world().FindAs<EffectsLookCalls>(EffectsLookCalls::kName);
  if (!look || !table.is_object() || !table.contains("hint") || !table["hint"].is_array()) return;
  for (const Value& row : table["hint"]) {
    // A row without a text name is skipped; the others still play.
    if (!row.is_object() || !row.contains("obj_name") || !row["obj_name"].is_string()) continue;
    const std::string name = row["obj_name"].get<std::string>();
    // A missing or non-numeric coordinate counts as 0.
    const double x = row.contains("pos_x") && row["pos_x"].is_number() ? row["pos_x"].get<double>() : 0;
    const double y = row.contains("pos_y") && row["pos_y"].is_number() ? row["pos_y"].get<double>() : 0;
    // The object name makes the event id its own: "obj_key" reports "ho_hint_show_obj_key".
    look->HoHintShowAnim(name, x, y, "ho_hint_show_" + name);
  }
}

// The end of a sparkle leads to nothing further.
void EffectsWidget::EventAnimEnd(const std::string&) {}

}  // namespace game
