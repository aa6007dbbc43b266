// The item panel's finds: a found object flies into its item's slot, a
// placed item leaves the strip, and the scene completes once none is left.
#include "game/shared/interface/widgets/int_itempanel/itempanel_look_calls.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

// Starts the flight and returns; the end callback waits in the record until EventAnimEnd gets the
// look's report. With the panel hidden, the item not listed or the object gone, nothing starts and
// func_end is not called.
void ItemPanelWidget::AddObjectAnim(const std::string& id, const std::string& object,
                                    EndFn func_end) {
  const int index = Index(id);
  platform::SceneGraph& scene = world().platform().scene();
  if (already_hide_ || index < 0 || !scene.Exists(object)) return;
  const std::string fly = "fly_int_itempanel_" + ShortId(id);
  // The object's place is read before it is attached to the carrier. The carrier takes over that
  // place and the object goes to 0, 0 inside it, so the picture does not jump.
  const auto at = scene.PlacementIn(object);
  if (!scene.Exists(fly)) scene.Create(platform::ObjectKind::Obj, fly, "int_top");
  scene.SetNum(fly, Num::input, 0);
  scene.SetNum(fly, Num::pos_x, at ? at->x : 0);
  scene.SetNum(fly, Num::pos_y, at ? at->y : 0);
  scene.Attach(object, fly);
  scene.SetNum(object, Num::pos_x, 0);
  scene.SetNum(object, Num::pos_y, 0);
  const std::string event = "item_fly_" + id;
  event_anim_end_[event] = {id, object, 0, std::move(func_end)};
  if (auto* look = Look()) look->ItemFlyAnim(fly, SubHubOf(id), event, std::nullopt);
  // Scrolls the strip so that the target slot is in view while the object flies to it.
  strip_.Show(index);
  MoveObjects();
}

// May run from inside the item's own drop handler, which is why Drop checks afterwards whether the
// object still exists.
void ItemPanelWidget::DeleteObject(const std::string& id) {
  const int index = Index(id);
  if (index < 0) return;
  platform::Platform& platform = world().platform();
  if (m_dragging_object_ == id) {
    platform.transporter().Stop(platform::FlightKind::ToCursor, SlotOf(id));
    m_dragging_object_.reset();
    ho::SetCursor(world(), "CURSOR_DEFAULT");
  }
  if (platform.scene().Exists(id)) platform.scene().Detach(id);
  // The strip gets the index while it still matches the list; after the erase the same index would
  // mean the next item.
  strip_.Removed(index, id);
  m_objects_.erase(m_objects_.begin() + index);
  MoveObjects();
  platform.scene().Delete(id);
  platform.scene().Delete(HubOf(id));
}

void ItemPanelWidget::TryCompleteHo() {
  // Hide also empties the list, so the hidden flag keeps a closed panel from counting as a
  // completed one.
  if (!already_hide_ && m_objects_.empty())
    ho::Send(world(), "Event_DialogHo_Show", Value::object());
}

void ItemPanelWidget::OnCheatKey(const Value& payload) {
  if (already_hide_ || m_objects_.empty() || !ho::IsWinCheatKey(payload)) return;
  const std::string current = world().hubs().common.GetCurrentRoom().value_or("");
  // rfind from position 0 tests the prefix only: a room named "ho_a" passes, one named "a_ho" does
  // not.
  if (current.rfind("ho", 0) != 0) return;
  ho::Send(world(), "Event_DialogHo_Show", Value::object());
  const std::string scene = ho::ShortName(ho::RoomOnScreen(world()));
  if (auto* module = world().FindAs<SceneModule>("ho_" + scene)) module->HoComplete();
}

}  // namespace game
