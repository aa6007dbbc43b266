/*
 * Runs the panel's life from Init through Show and Hide. Show wires the items, builds a chain of
 * holder objects for each one and hangs the scene's objects in them; Hide undoes this in two
 * steps, the handlers at once and the holders when the look has finished. Animations are tied
 * together by event ids: a step stores a record under its id, and EventAnimEnd picks it up when
 * the look reports. The hidden flag guards both ends, so a second Hide does nothing.
 */
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"

#include <algorithm>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_look_calls.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

ItemPanelWidget::ItemPanelWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Show", [this](const Value&) { Show(m_objects_); });
  DefineOperation("Hide", [this](const Value&) { Hide(); });
  // A missing argument becomes an empty id, which DeleteObject ignores unless an item is listed
  // under it.
  DefineOperation("DeleteObject",
                  [this](const Value& a) { DeleteObject(TextArg(a, 0).value_or("")); });
  DefineOperation("ArrowClick", [this](const Value& a) { ArrowClick(TextArg(a, 0).value_or("")); });
  DefineOperation("ShowHoHint", [this](const Value&) { ShowHoHint(); });
  DefineOperation("TryCompleteHo", [this](const Value&) { TryCompleteHo(); });
}

// "itm_key" gives "key"; an id without the prefix comes back whole. The holder names are built
// from this.
std::string ItemPanelWidget::ShortId(const std::string& id) {
  return id.rfind("itm_", 0) == 0 ? id.substr(4) : id;
}

ItemPanelLookCalls* ItemPanelWidget::Look() const {
  return world().FindAs<ItemPanelLookCalls>(ItemPanelLookCalls::kName);
}

void ItemPanelWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("itempanel", std::nullopt);
  // The upper bound matches the seven slot places in ItemPanelLayout.
  strip_.Reset(std::clamp(platform.config().InventorySlots(), 1, 7));
  m_objects_.clear();
  m_objects_params_.clear();
  m_dragging_object_.reset();
  is_objects_moving_ = false;
  first_move_ = false;
  already_hide_ = true;
  items_hub_.clear();
  event_anim_end_.clear();
  PlaceWidgetRoot(world(), kName, pos_z);
  // Drops the subscriptions of an earlier Init, so that a second one does not make each notice
  // arrive twice.
  Destroy();
  World* w = &world();
  reload_ = platform.bus().Subscribe(
      std::string(platform::notices::kTexturesReloaded),
      [w](const Value&) { w->hubs().interface.WideScreenUpdate("itempanel"); });
  cheat_ = platform.bus().Subscribe(std::string(platform::notices::kCheatKey),
                                    [this](const Value& p) { OnCheatKey(p); });
}

// Ids are reset once unsubscribed, so calling this again, or before any subscription, does
// nothing.
bool ItemPanelWidget::Destroy() {
  platform::MessageBus& bus = world().platform().bus();
  for (platform::SubscriptionId* id : {&reload_, &cheat_}) {
    if (*id != platform::kNoSubscription) bus.Unsubscribe(*id);
    *id = platform::kNoSubscription;
  }
  return true;
}

int ItemPanelWidget::Index(const std::string& id) const {
  for (std::size_t i = 0; i < m_objects_.size(); ++i)
    if (m_objects_[i].name == id) return static_cast<int>(i);
  return -1;
}

void ItemPanelWidget::Show(const ItemPanelList& list) {
  platform::SceneGraph& scene = world().platform().scene();
  ItemPanelLookCalls* look = Look();
  // The "Show" operation passes m_objects_ itself, so `list` may be the same object; the code
  // below reads the member only.
  m_objects_ = list;
  m_objects_params_.clear();
  for (const ItemPanelItem& item : m_objects_) WireItem(item.name);
  const std::string scene_name = ho::ShortName(ho::RoomOnScreen(world()));
  // A scene with the short name "attic" has its items under "obj_attic_items". The name is kept
  // because FinishHide returns the objects there.
  items_hub_ = "obj_" + scene_name + "_items";
  if (scene.Exists(items_hub_) && scene.Exists(kInterfaceHub))
    scene.Attach(items_hub_, kInterfaceHub);
  already_hide_ = false;
  // Makes the MoveObjects call at the end place the holders without animation.
  first_move_ = true;
  scene.SetNum(kName, Num::active, 1);
  scene.SetNum(kName, Num::visible, 1);
  // A separate list of ids is needed for the clean-up: Hide empties m_objects_ before FinishHide
  // runs.
  ho_items_.clear();
  for (std::size_t i = 0; i < m_objects_.size(); ++i) {
    const std::string& id = m_objects_[i].name;
    ho_items_.push_back(id);
    const int p = strip_.PositionOf(static_cast<int>(i));
    const platform::Vec2 at = Coordinates(p);
    // The chain is hub, sub-hub, slot, item. Scrolling moves the hub, while drags move the slot,
    // so the two do not disturb each other.
    scene.Create(platform::ObjectKind::Obj, HubOf(id), kSlots);
    scene.SetNum(HubOf(id), Num::pos_x, at.x);
    scene.SetNum(HubOf(id), Num::pos_y, at.y);
    scene.Create(platform::ObjectKind::Obj, SubHubOf(id), HubOf(id));
    scene.Create(platform::ObjectKind::Obj, SlotOf(id), SubHubOf(id));
    const double scale = look ? look->layout().item_scale : 0.7;
    scene.SetNum(SlotOf(id), Num::scale_x, scale);
    scene.SetNum(SlotOf(id), Num::scale_y, scale);
    // Tells the strip where the holder already stands, before MoveObjects asks it for the moves.
    strip_.Place(id, p);
    if (scene.Exists(id)) {
      scene.Attach(id, SlotOf(id));
      scene.SetNum(id, Num::pos_x, 0);
      scene.SetNum(id, Num::pos_y, 0);
    }
    if (look) look->ItemAvailabilitySet(id, m_objects_[i].marked);
  }
  event_anim_end_["show"] = {};
  if (look) look->ShowAnim("show");
  MoveObjects();
}

// The flag is set first, so finds, hints and the completion check stop at once, even while the
// closing animation still runs.
bool ItemPanelWidget::Hide() {
  if (already_hide_) return true;
  already_hide_ = true;
  // Handlers go back before the list is cleared and the animation starts, so the closing panel no
  // longer gets the items' events.
  RestoreHandlers();
  m_objects_.clear();
  strip_.Reset(strip_.Visible());
  m_dragging_object_.reset();
  is_objects_moving_ = false;
  world().platform().scene().SetNum(kName, Num::input, 0);
  event_anim_end_["hide"] = {};
  if (auto* look = Look())
    look->HideAnim("hide");
  else
    FinishHide();
  return true;
}

void ItemPanelWidget::FinishHide() {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kName, Num::active, 0);
  scene.SetNum(kName, Num::visible, 0);
  for (const std::string& id : ho_items_) {
    // The object hangs inside the holder, so it is moved back to the scene's own hub before the
    // holder is deleted.
    if (scene.Exists(id) && scene.Exists(items_hub_)) scene.Attach(id, items_hub_);
    if (scene.Exists(HubOf(id))) scene.Delete(HubOf(id));
  }
}

void ItemPanelWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  const auto it = event_anim_end_.find(event_id);
  // A copy, because the flight branch erases the record and its callback may start new animations
  // that change the map. An unknown id gives an empty record.
  const AnimRecord rec = it != event_anim_end_.end() ? it->second : AnimRecord{};
  if (event_id == "show") {
    scene.SetNum(kName, Num::input, 1);
  } else if (event_id == "hide") {
    FinishHide();
  } else if (event_id.find("item_fly") != std::string::npos) {
    // Erased before the callback runs, so a new flight for the same item started from there keeps
    // its record.
    event_anim_end_.erase(event_id);
    scene.Delete(rec.object);
    if (rec.func) rec.func();
    scene.Delete("fly_int_itempanel_" + ShortId(rec.item));
  } else if (event_id.find("item_move") != std::string::npos) {
    // The first holder to report clears the flag for the whole strip.
    is_objects_moving_ = false;
  } else if (event_id == "item_drag") {
    m_dragging_object_ = rec.item;
    scene.SetNum(rec.item, Num::input, 1);
  } else if (event_id == "item_drop") {
    scene.SetNum(rec.item, Num::input, 1);
  } else if (event_id.find("unmark_item") != std::string::npos ||
             event_id.find("mark_item") != std::string::npos) {
    if (auto* look = Look()) look->ItemAvailabilitySet(rec.item, rec.mark);
  }
}

}  // namespace game
