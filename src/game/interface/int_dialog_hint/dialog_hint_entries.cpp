/*
 * Fills three entries of the shared interface hub with lambdas, so callers reach the dialog
 * without knowing its class. The captured World pointer must outlive them.
 */
#include "game/interface/int_dialog_hint/dialog_hint_entries.h"

#include "game/interface/int_dialog_hint/dialog_hint_widget.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

void PublishDialogHint(World& world) {
  World* w = &world;
  Interface& hud = world.hubs().interface;
  hud.DialogHintAdd = [w] {
    w->hubs().interface.CustomWidgetAdd(InterfaceWidget_Dialog_Hint,
                                        std::string(DialogHintWidget::kPath),
                                        std::string(DialogHintWidget::kName), std::nullopt);
  };
  // The widget is looked up by name on each call, so publishing can come before the dialog is
  // added.
  hud.DialogHintShow = [w](const std::string& room) {
    if (auto* dialog = w->FindAs<DialogHintWidget>(DialogHintWidget::kName)) dialog->Show(room);
  };
  hud.DialogHintHide = [w] {
    if (auto* dialog = w->FindAs<DialogHintWidget>(DialogHintWidget::kName)) dialog->Hide();
  };
}

}  // namespace game
