// The item panel's hint: an item whose objects can all be found, scrolled
// into view before the hint effect points at it.
#include "game/shared/interface/widgets/int_itempanel/itempanel_look_calls.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"

#include "game/shared/interface/widgets/ho_panels/hint_choice.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Value;

// Gives nothing when the panel is hidden or no hint can be chosen. Otherwise it may scroll the
// strip, so calling it is not a mere query.
std::optional<std::pair<Value, std::optional<std::size_t>>> ItemPanelWidget::GetHoHint() {
  if (already_hide_) return std::nullopt;
  ho::OpenEntries open;
  // These pointers lead into m_objects_, so the list must not change while the choice is made.
  for (const ItemPanelItem& item : m_objects_) open.push_back(&item.hint);
  const std::optional<std::vector<std::string>> chosen = ho::ChooseHint(world(), open);
  if (!chosen) return std::nullopt;
  Value table = ho::HintTable(world(), *chosen);
  std::optional<std::size_t> scrolled;
  for (std::size_t r = 0; r < chosen->size(); ++r) {
    const int index = Index((*chosen)[r]);
    if (index < 0 || strip_.InView(index)) continue;
    strip_.Show(index);
    MoveObjects();
    // If several chosen rows were out of view, the last one scrolled to is kept.
    scrolled = r;
  }
  return std::make_pair(table, scrolled);
}

void ItemPanelWidget::ShowHoHint() {
  auto hint = GetHoHint();
  if (!hint) {
    ho::Send(world(), "Event_HoHint_NoObjects", Value::object());
    return;
  }
  // Holders at rest are already where the table says. While they move, the table would point at
  // places they are leaving, so sending waits for the move time.
  if (!is_objects_moving_) {
    ho::Send(world(), "Command_Effect_ShowHoHint", hint->first);
    return;
  }
  const double wait = Look() ? Look()->layout().item_move_anim_time : 0.3;
  // The timer's callback holds the world and its own copy of the table, so it does not touch the
  // panel when it runs.
  World* w = &world();
  auto send = [w, table = hint->first, row = hint->second]() mutable {
    // Only the scrolled row has its position read again; with no such row the table goes out as it
    // was built.
    if (row && *row < table["hint"].size()) {
      Value& entry = table["hint"][*row];
      if (const auto at = w->platform().scene().PlacementIn(entry["obj_name"].get<std::string>())) {
        entry["pos_x"] = at->x;
        entry["pos_y"] = at->y;
      }
    }
    ho::Send(*w, "Command_Effect_ShowHoHint", table);
  };
  world().hubs().ld.StartTimer(Value(wait), send, {});
}

}  // namespace game
