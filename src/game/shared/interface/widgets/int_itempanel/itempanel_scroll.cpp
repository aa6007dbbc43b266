// The item panel's scrolling: the holders' places, their moves between the
// slots and the arrows.
#include "game/shared/interface/widgets/int_itempanel/itempanel_look_calls.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

// Works without a look too: the default layout then stands in, and it lives until the point is
// computed.
platform::Vec2 ItemPanelWidget::Coordinates(int position) const {
  const ItemPanelLayout fallback;
  const ItemPanelLayout& layout = Look() ? Look()->layout() : fallback;
  return SlotPoint({layout.items_positions, layout.item_position_begin, layout.item_position_end},
                   position, strip_.Visible());
}

// Brings holders and arrows in line with the strip's state; call it after each change to the strip
// or the list.
void ItemPanelWidget::MoveObjects() {
  if (m_objects_.empty()) return;
  is_objects_moving_ = true;
  std::vector<std::string> names;
  for (const ItemPanelItem& item : m_objects_) names.push_back(item.name);
  const StripLayout layout = strip_.Relayout(names);
  SetStripArrows(world().platform().scene(), kName, layout);
  ItemPanelLookCalls* look = Look();
  for (const StripMove& move : layout.moves) {
    if (!look) break;
    const std::string& id = move.name;
    // The first layout after Show places the holders at once instead of sliding them. With 5
    // visible slots, positions 0 to 4 are shown, while -1 or 5 is set up hidden.
    if (first_move_) {
      look->ItemSet(HubOf(id), Coordinates(move.to), move.to >= 0 && move.to < strip_.Visible());
      continue;
    }
    event_anim_end_["item_move_" + id] = {id, "", 0, {}};
    look->ItemMoveAnim(HubOf(id), move.kind, Coordinates(move.to), "item_move_" + id);
  }
  if (first_move_) {
    first_move_ = false;
    is_objects_moving_ = false;
    return;
  }
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kMoveTimer)) platform.timers().Create(kMoveTimer, kName);
  const double time = look ? look->layout().item_move_anim_time : 0.3;
  // The timer clears the moving flag even when there is no look to report an "item_move_" event.
  platform.timers().Start(kMoveTimer, time, [this] { is_objects_moving_ = false; });
}

void ItemPanelWidget::ArrowClick(const std::string& side) {
  // Scroll's answer decides whether anything is laid out anew, so a refused click starts no move.
  if (strip_.Scroll(side, static_cast<int>(m_objects_.size()))) MoveObjects();
}

}  // namespace game
