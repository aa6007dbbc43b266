// The item panel's marks: an item shown as marked or not, and the picture
// its mark uses.
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"

namespace game {

void ItemPanelWidget::SetItemMark(const std::string& id, int state) {
  const int index = Index(id);
  if (index < 0) return;
  m_objects_[static_cast<std::size_t>(index)].marked = state;
  if (state != 0 && state != 1) return;
  const std::string event = (state == 0 ? "unmark_item_" : "mark_item_") + id;
  event_anim_end_[event] = {id, "", state, {}};
  EventAnimEnd(event);
}

std::optional<std::string> ItemPanelWidget::GetMarkedPostfix(const std::string& id) const {
  const int index = Index(id);
  if (index < 0) return std::nullopt;
  return m_objects_[static_cast<std::size_t>(index)].postfix;
}

}  // namespace game
