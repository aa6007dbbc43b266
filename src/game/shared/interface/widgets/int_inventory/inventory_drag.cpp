// The inventory bar's drag and drop and the hover of its items.
#include <utility>

#include <fmt/format.h>

#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/interface/widgets/int_inventory/item_drop.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

void InventoryWidget::RunRecorded(const std::optional<platform::Handler>& handler, const char* what,
                                  const Value& sender) {
  if (!handler || !handler->fn) return;
  // A copy: the handler may remove the item and its record.
  const platform::Handler h = *handler;
  world().platform().invoker().Call(h.owner, fmt::format("int_inventory {}", what), h.fn, sender);
}

void InventoryWidget::StartDrag(const std::string& item, const Value& sender) {
  SetCursor("CURSOR_NULL");
  event_anim_end_["item_drag"] = {item, "", 0, 0, {}};
  if (auto* look = Look()) look->ItemDragAnim(ItemHolderName(item), SubName(item), "item_drag");
  m_dragging_object_ = item;
  SetInput(item, false);
  SetCursor("CURSOR_NULL");
  const auto it = m_objects_params_.find(item);
  if (it != m_objects_params_.end()) RunRecorded(it->second.drag_start, "drag start", sender);
}

bool InventoryWidget::StopDragging(const std::string& item) const {
  const platform::Object* o = world().platform().scene().Find(item);
  if (!o || !o->user_data.is_object()) return false;
  const Value& flag = o->user_data.value("stop_dragging", Value(0));
  return flag.is_number() && flag.get<double>() == 1.0;
}

void InventoryWidget::SetStopDragging(const std::string& item, int value) {
  if (platform::Object* o = world().platform().scene().Find(item))
    o->user_data = Value{{"stop_dragging", value}};
}

void InventoryWidget::StopDrag(const std::string& item, const Value& sender) {
  platform::Platform& platform = world().platform();
  // Already flying back.
  if (StopDragging(item)) return;
  platform.transporter().Stop(platform::FlightKind::ToCursor, ItemHolderName(item));
  SetInput(item, false);
  const bool taken = OfferDrop(item, sender);
  const std::optional<std::string> dragged = std::exchange(m_dragging_object_, std::nullopt);
  SetCursor("CURSOR_DEFAULT");
  // An item no longer in the bar has no slot to fly back to.
  if (taken || !dragged || IndexOf(item) < 0 || !platform.scene().Exists(item)) return;
  // The room did not take it: the item flies back to its slot.
  SetCursor("CURSOR_NULL");
  SetStopDragging(item, 1);
  FlyToInventory(item);
}

// A use bound through ItemDropBinding answers for itself. A plain handler
// (from scene data) took the item when it removed it, which ended the drag.
bool InventoryWidget::OfferDrop(const std::string& item, const Value& sender) {
  const auto it = m_objects_params_.find(item);
  if (it == m_objects_params_.end() || !it->second.drop) return false;
  // A copy: the handler may remove the item and its record.
  const platform::Handler handler = *it->second.drop;
  const ItemDropHandler* use = ItemUseOf(handler);
  if (!use) {
    RunRecorded(handler, "drop", sender);
    return !m_dragging_object_;
  }
  bool taken = false;
  const auto take = [&taken, use = *use](const Value& s) { taken = use.Take(s); };
  world().platform().invoker().Call(handler.owner, "int_inventory drop", take, sender);
  return taken;
}

void InventoryWidget::FlyToInventory(const std::string& item) {
  SetCursor("CURSOR_DEFAULT");
  const std::string id = "item_drop_" + item;
  flights_.insert(id);
  event_anim_end_[id] = {item, "", 0, 0, {}};
  if (auto* look = Look()) look->ItemDropAnim(ItemHolderName(item), SubName(item), id);
}

void InventoryWidget::LandFlyBack(const std::string& event_id) {
  const auto it = event_anim_end_.find(event_id);
  if (it == event_anim_end_.end()) return;
  const std::string item = it->second.name;
  event_anim_end_.erase(it);
  SetInput(item, true);
  SetStopDragging(item, 0);
  flights_.erase(event_id);
  CloseRequest(false);
}

void InventoryWidget::ItemMouseEnter(const std::string& item, const Value& sender) {
  if (auto* look = Look()) look->ItemMouseEnterAnim(ItemHolderName(item), "item_menter");
  Show(true);
  const auto it = m_objects_params_.find(item);
  if (it != m_objects_params_.end()) RunRecorded(it->second.enter, "pointer enter", sender);
}

void InventoryWidget::ItemMouseLeave(const std::string& item, const Value& sender) {
  if (auto* look = Look()) look->ItemMouseLeaveAnim(ItemHolderName(item), "item_mleave");
  CloseRequest(false);
  const auto it = m_objects_params_.find(item);
  if (it != m_objects_params_.end()) RunRecorded(it->second.leave, "pointer leave", sender);
}

}  // namespace game
