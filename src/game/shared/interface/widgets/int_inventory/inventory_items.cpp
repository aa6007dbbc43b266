// The inventory bar's entries: adding with its flight, removing, scrolling
// and the re-layout of the holders.
#include <fmt/format.h>

#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr int kItemHolderZ = 13;

// The count keeps apart the flights of repeated adds: "itm_key" with count 2 gives
// "fly_int_inventory_key_2".
std::string FlyName(const std::string& item, int count) {
  return fmt::format("fly_int_inventory_{}_{}", InventoryWidget::ShortName(item), count);
}

}  // namespace

// Adds one piece of an item. A new item gets an entry, recorded handlers and holder objects; an
// item already in the bar only has its count raised. A picked object flies to the slot and func
// runs when it lands; with nothing to fly, func runs within this call. The item must already exist
// in the scene, but object may be empty or missing.
void InventoryWidget::AddObject(const std::string& item, const std::string& object, EndFn func,
                                const std::optional<std::string>& res) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(item)) {
    world().log().Write(fmt::format("int_inventory: no item object '{}'; add skipped", item));
    // The callback runs even for a skipped add, so a caller that waits for it can go on.
    if (func) func();
    return;
  }
  std::string picked = scene.Exists(object) ? object : std::string();
  // The picked object takes no more input from here on, so it cannot be clicked again during its
  // flight.
  if (!picked.empty()) scene.SetNum(picked, Num::input, 0);
  // Nothing flies while a level loads.
  if (!picked.empty() && platform.device().LevelLoading()) {
    scene.Delete(picked);
    picked.clear();
  }
  int k = IndexOf(item);
  if (k >= 0) {
    ++m_objects_[static_cast<std::size_t>(k)].count;
  } else {
    m_objects_.push_back({item, 1, {}});
    k = static_cast<int>(m_objects_.size()) - 1;
    // Only a new entry records handlers. On a repeated add the item already carries the bar's own
    // handlers, and recording those would lose the item's.
    RecordHandlers(item);
  }
  InventoryEntry& entry = m_objects_[static_cast<std::size_t>(k)];
  entry.func = func;
  const int count = entry.count;
  // The view is shifted first, because the position read next depends on the leftmost index.
  strip_.Show(k);
  const int pos = strip_.PositionOf(k);
  if (count == 1) CreateEntryObjects(item, pos);
  if (picked.empty())
    ExecuteAddEndFunc(item);
  else
    StartFlight(item, picked, pos, count, std::move(func), res);
  Show(std::nullopt);
  MoveObjects();
}

// Saves the item's own four handlers in m_objects_params_ and puts the bar's in their place. The
// bar's steps call the saved ones through RunRecorded or OfferDrop, and RestoreHandlers puts them
// back on removal.
void InventoryWidget::RecordHandlers(const std::string& item) {
  platform::SceneGraph& scene = world().platform().scene();
  m_objects_params_[item] = {scene.GetHandler(item, InputEvent::DragStart),
                             scene.GetHandler(item, InputEvent::Drop),
                             scene.GetHandler(item, InputEvent::MouseEnter),
                             scene.GetHandler(item, InputEvent::MouseLeave)};
  scene.SetNum(item, Num::drag, 1);
  World* w = &world();
  const platform::OwnerId owner = world().platform().lifetime().Current();
  using Step = void (InventoryWidget::*)(const std::string&, const Value&);
  auto bind = [&](InputEvent e, Step step) {
    // The widget is looked up at each event instead of being captured, so an event that comes
    // after it has gone does nothing. The item name is captured by value and outlives this call.
    auto fn = [w, item, step](const Value& sender) {
      if (auto* core = w->FindAs<InventoryWidget>(kName)) (core->*step)(item, sender);
    };
    scene.SetHandler(item, e, platform::Handler{owner, fn});
  };
  bind(InputEvent::DragStart, &InventoryWidget::StartDrag);
  bind(InputEvent::Drop, &InventoryWidget::StopDrag);
  bind(InputEvent::MouseEnter, &InventoryWidget::ItemMouseEnter);
  bind(InputEvent::MouseLeave, &InventoryWidget::ItemMouseLeave);
}

void InventoryWidget::RestoreHandlers(const std::string& item) {
  const auto it = m_objects_params_.find(item);
  if (it == m_objects_params_.end()) return;
  platform::SceneGraph& scene = world().platform().scene();
  const platform::OwnerId owner = world().platform().lifetime().Current();
  auto restore = [&](InputEvent e, const std::optional<platform::Handler>& h) {
    // An event that had no handler before gets an empty one, since leaving it alone would keep the
    // bar's handler on an item that is no longer in the bar.
    scene.SetHandler(item, e, h ? *h : platform::Handler{owner, [](const Value&) {}});
  };
  restore(InputEvent::DragStart, it->second.drag_start);
  restore(InputEvent::Drop, it->second.drop);
  restore(InputEvent::MouseEnter, it->second.enter);
  restore(InputEvent::MouseLeave, it->second.leave);
  m_objects_params_.erase(it);
}

// Builds the chain bar, holder, sub, item holder, item. Each level has its own job: the holder
// moves between slots, the sub is scaled while a first piece flies in, and the item holder carries
// the item scale and follows the cursor in a drag.
void InventoryWidget::CreateEntryObjects(const std::string& item, int pos) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string holder = HolderName(item);
  const std::string sub = SubName(item);
  const std::string item_holder = ItemHolderName(item);
  const platform::Vec2 at = SlotCoordinate(pos);
  scene.Create(platform::ObjectKind::Obj, holder, kBar);
  scene.SetNum(holder, Num::pos_x, at.x);
  scene.SetNum(holder, Num::pos_y, at.y);
  strip_.Place(item, pos);
  scene.Create(platform::ObjectKind::Obj, sub, holder);
  scene.Create(platform::ObjectKind::Obj, item_holder, sub);
  scene.SetNum(item, Num::input, 1);
  scene.Attach(item, item_holder);
  // Once attached, the item's position counts from its holder, so zero puts it at the holder's
  // origin.
  scene.SetNum(item, Num::pos_x, 0);
  scene.SetNum(item, Num::pos_y, 0);
  const double scale = LookLayout().item_scale;
  scene.SetNum(item_holder, Num::pos_z, kItemHolderZ);
  scene.SetNum(item_holder, Num::scale_x, scale);
  scene.SetNum(item_holder, Num::scale_y, scale);
}

// Hangs the picked object under a new fly object in the top interface layer and asks the look to
// move that to the slot. LandFlight finishes the add when the look reports the id.
void InventoryWidget::StartFlight(const std::string& item, const std::string& object, int pos,
                                  int count, EndFn func, const std::optional<std::string>& res) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  const std::string fly = FlyName(item, count);
  // A flight of an earlier entry of this name may still be on its way.
  if (!scene.Create(platform::ObjectKind::Obj, fly, InterfaceWidget_Top_Name)) {
    world().log().Write(fmt::format("int_inventory: '{}' cannot fly; added at once", object));
    scene.Delete(object);
    ExecuteAddEndFunc(item);
    return;
  }
  // Read before the Attach below, which gives the object a new parent. The place is multiplied by
  // the HUD layer's scale: x = 100 at a scale of 1.5 puts the fly object at 150. With no placement
  // it starts at 0, 0.
  const auto place = scene.PlacementIn(object);
  const double scale_x = scene.GetNum(platform::roots::kHudLayer, Num::scale_x, 1.0);
  const double scale_y = scene.GetNum(platform::roots::kHudLayer, Num::scale_y, 1.0);
  scene.SetNum(fly, Num::input, 0);
  scene.SetNum(fly, Num::pos_x, place ? place->x * scale_x : 0.0);
  scene.SetNum(fly, Num::pos_y, place ? place->y * scale_y : 0.0);
  scene.Attach(object, fly);
  scene.SetNum(object, Num::pos_x, 0);
  scene.SetNum(object, Num::pos_y, 0);
  const std::string id = fmt::format("item_fly_{}_{}", item, count);
  // The id and its record are stored before the look is called, because a refused flight can
  // report its end within that call and LandFlight ignores an id without a record.
  flights_.insert(id);
  event_anim_end_[id] = {item, object, pos, count, std::move(func)};
  const std::string sub = SubName(item);
  // A first piece has no size in its slot while the picked object is still flying. For later
  // pieces the item stays in sight.
  if (count == 1) {
    scene.SetNum(sub, Num::scale_x, 0);
    scene.SetNum(sub, Num::scale_y, 0);
  }
  if (auto* look = Look()) look->ItemFlyAnim(fly, sub, count, id, res);
}

void InventoryWidget::LandFlight(const std::string& event_id) {
  const auto it = event_anim_end_.find(event_id);
  if (it == event_anim_end_.end()) return;
  // A copy, because the record is erased next and its names are still needed below.
  const AnimParams params = it->second;
  event_anim_end_.erase(it);
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(params.game_name)) scene.Delete(params.game_name);
  // Runs while the id is still in flights_, as the slot number worked out there allows for the
  // landing flight.
  ExecuteAddEndFunc(params.name);
  flights_.erase(event_id);
  const std::string fly = FlyName(params.name, params.count);
  if (scene.Exists(fly)) scene.Delete(fly);
  CloseRequest(std::nullopt);
}

// Hides the empty-slot picture that the item now covers, then runs the callback stored in its
// entry. An item removed during its flight has no entry left, so no callback runs.
void InventoryWidget::ExecuteAddEndFunc(const std::string& item) {
  const int entries = static_cast<int>(m_objects_.size());
  const int flights = FlightsUnderWay();
  // The landing flight is still among those counted, hence the + 1: with 5 entries and 2 flights
  // the first to land fills slot 5 - 2 + 1 = 4.
  const int m = flights > 0 ? entries - flights + 1 : entries;
  const std::string slot = fmt::format("spr_int_inventory_slot{}", m);
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(slot)) scene.SetNum(slot, Num::visible, 0);
  const int k = IndexOf(item);
  if (k < 0) return;
  // A copy: the callback may add or remove items.
  const EndFn func = m_objects_[static_cast<std::size_t>(k)].func;
  if (func) func();
}

// Takes the whole entry out, whatever its count, and gives the item its own handlers back. The
// argument must not refer to the name inside m_objects_, because the erase below destroys that
// string while it is still needed.
void InventoryWidget::DeleteObject(const std::string& item) {
  const int k = IndexOf(item);
  if (k < 0) {
    UpdateEmptySlots();
    return;
  }
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  const std::string item_holder = ItemHolderName(item);
  if (m_dragging_object_ == item) {
    // The drag raised no flight, so none is taken off here.
    platform.transporter().Stop(platform::FlightKind::ToCursor, item_holder);
    m_dragging_object_.reset();
    SetCursor("CURSOR_DEFAULT");
    CloseRequest(false);
  }
  // The item leaves its holder before the holder is deleted at the end, as it may live on in the
  // items hub.
  if (scene.Exists(item)) scene.Detach(item);
  strip_.Removed(k, item);
  m_objects_.erase(m_objects_.begin() + k);
  // Must come before ParkItem, which may delete the item.
  RestoreHandlers(item);
  MoveObjects();
  platform.transporter().Stop(platform::FlightKind::ToCursor, item_holder);
  ParkItem(item);
  // A fly back dies with its holder and never lands.
  flights_.erase("item_drop_" + item);
  event_anim_end_.erase("item_drop_" + item);
  if (scene.Exists(HolderName(item))) scene.Delete(HolderName(item));
  UpdateEmptySlots();
}

void InventoryWidget::ParkItem(const std::string& item) {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(item)) return;
  // A later add must take drops again.
  SetStopDragging(item, 0);
  if (!LookLayout().dont_delete_items) {
    scene.Delete(item);
    return;
  }
  if (scene.Exists(kItemsHub))
    scene.Attach(item, kItemsHub);
  else
    world().log().Write("int_inventory: no int_inventory_items_hub; the item stays detached");
}

// Shows the empty-slot picture only where no item has settled. With 4 entries, 1 of them in
// flight, and 7 slots, pictures 1 to 3 are hidden and 4 to 7 shown.
void InventoryWidget::UpdateEmptySlots() {
  platform::SceneGraph& scene = world().platform().scene();
  const int in_place = static_cast<int>(m_objects_.size()) - FlightsUnderWay();
  for (int i = 1; i <= strip_.Visible(); ++i) {
    const std::string slot = fmt::format("spr_int_inventory_slot{}", i);
    if (scene.Exists(slot)) scene.SetNum(slot, Num::visible, i <= in_place ? 0.0 : 1.0);
  }
}

void InventoryWidget::ShowObject(const std::string& item) {
  const int k = IndexOf(item);
  if (k < 0) return;
  if (strip_.Show(k)) MoveObjects();
}

void InventoryWidget::ArrowClick(const std::string& side) {
  // A click during a move is dropped, not queued.
  if (is_objects_moving_) return;
  if (strip_.Scroll(side, static_cast<int>(m_objects_.size()))) MoveObjects();
}

// Lays the entries out again and has the look animate the moves that result. Scrolling stays
// blocked until an item_move end is reported or the timer below runs out.
void InventoryWidget::MoveObjects() {
  platform::Platform& platform = world().platform();
  is_objects_moving_ = true;
  std::vector<std::string> names;
  for (const InventoryEntry& entry : m_objects_) names.push_back(entry.name);
  const StripLayout layout = strip_.Relayout(names);
  SetStripArrows(platform.scene(), kName, layout);
  if (InventoryLookCalls* look = Look())
    for (const StripMove& move : layout.moves)
      look->ItemMoveAnim(HolderName(move.name), move.kind, SlotCoordinate(move.to),
                         "item_move_" + move.name);
  World* w = &world();
  platform.timers().Start(kMoveTimer, LookLayout().item_move_anim_time, [w] {
    if (auto* core = w->FindAs<InventoryWidget>(kName)) core->is_objects_moving_ = false;
  });
}

}  // namespace game
