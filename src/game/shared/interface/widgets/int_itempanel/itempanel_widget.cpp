#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"

#include <algorithm>

#include "game/interface/int_itempanel_impl/itempanel_look.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/ho_panels/ho_scene.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

constexpr std::array<InputEvent, 4> kSaved = {InputEvent::DragStart, InputEvent::Drop,
                                              InputEvent::MouseEnter, InputEvent::MouseLeave};
constexpr std::size_t kDragStart = 0, kDrop = 1, kEnter = 2, kLeave = 3;

std::string Arg(const Value& args, std::size_t i) {
  return args.is_array() && args.size() > i && args[i].is_string() ? args[i].get<std::string>()
                                                                    : std::string();
}

}  // namespace

ItemPanelWidget::ItemPanelWidget() : HudWidget(std::string(kName)) {
  DefineOperation("Show", [this](const Value&) { Show(m_objects_); });
  DefineOperation("Hide", [this](const Value&) { Hide(); });
  DefineOperation("DeleteObject", [this](const Value& a) { DeleteObject(Arg(a, 0)); });
  DefineOperation("ArrowClick", [this](const Value& a) { ArrowClick(Arg(a, 0)); });
  DefineOperation("ShowHoHint", [this](const Value&) { ShowHoHint(); });
  DefineOperation("TryCompleteHo", [this](const Value&) { TryCompleteHo(); });
}

std::string ItemPanelWidget::ShortId(const std::string& id) {
  return id.rfind("itm_", 0) == 0 ? id.substr(4) : id;
}

ItemPanelLook* ItemPanelWidget::Look() const {
  return world().FindAs<ItemPanelLook>(ItemPanelLook::kName);
}

void ItemPanelWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  world().hubs().interface.LoadImplementation("itempanel", std::nullopt);
  count_visible_objects_ = std::clamp(platform.config().InventorySlots(), 1, 7);
  m_left_object_index_ = 0;
  m_objects_.clear();
  m_objects_params_.clear();
  item_positions_.clear();
  m_dragging_object_.reset();
  is_objects_moving_ = false;
  first_move_ = false;
  already_hide_ = true;
  items_hub_.clear();
  event_anim_end_.clear();
  PlaceWidgetRoot(world(), kName, pos_z);
  Destroy();
  World* w = &world();
  reload_ = platform.bus().Subscribe(std::string(platform::notices::kTexturesReloaded),
                                     [w](const Value&) {
                                       w->hubs().interface.WideScreenUpdate("itempanel");
                                     });
  cheat_ = platform.bus().Subscribe(std::string(platform::notices::kCheatKey),
                                    [this](const Value& p) { OnCheatKey(p); });
}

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
  ItemPanelLook* look = Look();
  m_objects_ = list;
  m_objects_params_.clear();
  for (const ItemPanelItem& item : m_objects_) WireItem(item.name);
  const std::string scene_name = ho::ShortName(ho::RoomOnScreen(world()));
  items_hub_ = "obj_" + scene_name + "_items";
  if (scene.Exists(items_hub_) && scene.Exists(kInterfaceHub)) scene.Attach(items_hub_, kInterfaceHub);
  already_hide_ = false;
  first_move_ = true;
  scene.SetNum(kName, Num::active, 1);
  scene.SetNum(kName, Num::visible, 1);
  ho_items_.clear();
  for (std::size_t i = 0; i < m_objects_.size(); ++i) {
    const std::string& id = m_objects_[i].name;
    ho_items_.push_back(id);
    const int p = PositionOf(static_cast<int>(i));
    const platform::Vec2 at = Coordinates(p);
    scene.Create(platform::ObjectKind::Obj, HubOf(id), kSlots);
    scene.SetNum(HubOf(id), Num::pos_x, at.x);
    scene.SetNum(HubOf(id), Num::pos_y, at.y);
    scene.Create(platform::ObjectKind::Obj, SubHubOf(id), HubOf(id));
    scene.Create(platform::ObjectKind::Obj, SlotOf(id), SubHubOf(id));
    const double scale = look ? look->layout().item_scale : 0.7;
    scene.SetNum(SlotOf(id), Num::scale_x, scale);
    scene.SetNum(SlotOf(id), Num::scale_y, scale);
    item_positions_[id] = p;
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

void ItemPanelWidget::WireItem(const std::string& id) {
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(id)) return;
  SavedHandlers saved;
  for (std::size_t i = 0; i < kSaved.size(); ++i)
    saved[i] = platform.scene().GetHandler(id, kSaved[i]);
  m_objects_params_[id] = saved;
  platform.scene().SetNum(id, Num::drag, 1);
  const platform::OwnerId owner = platform.lifetime().Current();
  auto bind = [&](InputEvent e, std::function<void(const Value&)> fn) {
    platform.scene().SetHandler(id, e, platform::Handler{owner, std::move(fn)});
  };
  bind(InputEvent::DragStart, [this, id](const Value&) { DragStart(id); });
  bind(InputEvent::Drop, [this, id](const Value& s) { Drop(id, s); });
  bind(InputEvent::MouseEnter, [this, id](const Value& s) { Hover(id, true, s); });
  bind(InputEvent::MouseLeave, [this, id](const Value& s) { Hover(id, false, s); });
}

void ItemPanelWidget::RunSaved(const std::string& id, std::size_t which, const Value& sender) {
  const auto it = m_objects_params_.find(id);
  if (it == m_objects_params_.end()) return;
  // Copy: the handler may change the panel.
  const std::optional<platform::Handler> h = it->second[which];
  if (h && h->fn) h->fn(sender);
}

void ItemPanelWidget::RestoreHandlers() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const auto& [id, saved] : m_objects_params_) {
    if (!scene.Exists(id)) continue;
    for (std::size_t i = 0; i < kSaved.size(); ++i) scene.SetHandler(id, kSaved[i], saved[i]);
  }
  m_objects_params_.clear();
}

bool ItemPanelWidget::Hide() {
  if (already_hide_) return true;
  already_hide_ = true;
  RestoreHandlers();
  m_objects_.clear();
  m_left_object_index_ = 0;
  m_dragging_object_.reset();
  is_objects_moving_ = false;
  world().platform().scene().SetNum(kName, Num::input, 0);
  event_anim_end_["hide"] = {};
  if (auto* look = Look()) look->HideAnim("hide");
  else FinishHide();
  return true;
}

void ItemPanelWidget::FinishHide() {
  platform::SceneGraph& scene = world().platform().scene();
  scene.SetNum(kName, Num::active, 0);
  scene.SetNum(kName, Num::visible, 0);
  for (const std::string& id : ho_items_) {
    if (scene.Exists(id) && scene.Exists(items_hub_)) scene.Attach(id, items_hub_);
    if (scene.Exists(HubOf(id))) scene.Delete(HubOf(id));
  }
}

int ItemPanelWidget::PositionOf(int index) const {
  if (index < m_left_object_index_) return -1;
  if (index - m_left_object_index_ < count_visible_objects_) return index - m_left_object_index_;
  return count_visible_objects_;
}

platform::Vec2 ItemPanelWidget::Coordinates(int position) const {
  const ItemPanelLayout fallback;
  const ItemPanelLayout& layout = Look() ? Look()->layout() : fallback;
  if (position < 0) return layout.item_position_begin;
  if (position >= count_visible_objects_) return layout.item_position_end;
  return layout.items_positions[static_cast<std::size_t>(position)];
}

void ItemPanelWidget::SetArrow(std::string_view side, bool on) {
  platform::SceneGraph& scene = world().platform().scene();
  const std::string s(side);
  scene.SetNum("obj_int_itempanel_btn_" + s, Num::input, on ? 1 : 0);
  scene.SetNum("spr_int_itempanel_btn_" + s + "_na", Num::visible, on ? 0 : 1);
}

void ItemPanelWidget::MoveObjects() {
  if (m_objects_.empty()) return;
  is_objects_moving_ = true;
  SetArrow("left", false);
  SetArrow("right", false);
  ItemPanelLook* look = Look();
  const int m = count_visible_objects_;
  for (std::size_t i = 0; i < m_objects_.size(); ++i) {
    const std::string& id = m_objects_[i].name;
    const int old = item_positions_.count(id) ? item_positions_[id] : -1;
    const int now = PositionOf(static_cast<int>(i));
    item_positions_[id] = now;
    if (now == -1) SetArrow("left", true);
    if (now == m) SetArrow("right", true);
    if (!look) continue;
    if (first_move_) {
      look->ItemSet(HubOf(id), Coordinates(now), now >= 0 && now < m);
      continue;
    }
    int kind = 0;
    if ((old > -1 && now == -1) || (old < m && now == m)) kind = 1;
    else if ((old == -1 && now > -1) || (old == m && now < m)) kind = 2;
    event_anim_end_["item_move_" + id] = {id, "", 0, {}};
    look->ItemMoveAnim(HubOf(id), kind, Coordinates(now), "item_move_" + id);
  }
  if (first_move_) {
    first_move_ = false;
    is_objects_moving_ = false;
    return;
  }
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kMoveTimer)) platform.timers().Create(kMoveTimer, kName);
  const double time = look ? look->layout().item_move_anim_time : 0.3;
  platform.timers().Start(kMoveTimer, time, [this] { is_objects_moving_ = false; });
}

void ItemPanelWidget::ArrowClick(const std::string& side) {
  const int n = static_cast<int>(m_objects_.size());
  if (side == "left" && m_left_object_index_ > 0) {
    --m_left_object_index_;
  } else if (side == "right" && m_left_object_index_ + count_visible_objects_ < n) {
    ++m_left_object_index_;
  } else {
    return;
  }
  MoveObjects();
}

void ItemPanelWidget::ScrollTo(int index) {
  const int k = index + 1;
  if (k < m_left_object_index_ + 1) m_left_object_index_ = k - 1;
  else if (k > m_left_object_index_ + count_visible_objects_)
    m_left_object_index_ = k - count_visible_objects_;
}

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
  if (index < m_left_object_index_ ||
      (PositionOf(index) >= 0 && PositionOf(index) < count_visible_objects_ &&
       m_left_object_index_ > 0))
    --m_left_object_index_;
  m_objects_.erase(m_objects_.begin() + index);
  item_positions_.erase(id);
  MoveObjects();
  platform.scene().Delete(id);
  platform.scene().Delete(HubOf(id));
}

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

std::optional<std::pair<Value, std::optional<std::size_t>>> ItemPanelWidget::GetHoHint() {
  if (already_hide_) return std::nullopt;
  std::vector<const std::vector<std::string>*> candidates;
  int failed = 0;
  for (const ItemPanelItem& item : m_objects_) {
    for (const HoHintAlternative& alt : item.hint) {
      const bool ok = std::all_of(alt.objects.begin(), alt.objects.end(),
                                  [this](const std::string& o) { return ho::Findable(world(), o); });
      if (ok) {
        candidates.push_back(&alt.objects);
        break;
      }
      ++failed;
    }
  }
  if (candidates.empty()) {
    if (failed == 0) world().log().Write(std::string(ho::kNoTasksTrace));
    return std::nullopt;
  }
  const std::vector<std::string> chosen = *candidates[ho::Draw(world(), candidates.size())];
  Value table = ho::HintTable(world(), chosen);
  std::optional<std::size_t> scrolled;
  for (std::size_t r = 0; r < chosen.size(); ++r) {
    const int index = Index(chosen[r]);
    if (index < 0) continue;
    const int p = PositionOf(index);
    if (p >= 0 && p < count_visible_objects_) continue;
    ScrollTo(index);
    MoveObjects();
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
  if (!is_objects_moving_) {
    ho::Send(world(), "Command_Effect_ShowHoHint", hint->first);
    return;
  }
  const double wait = Look() ? Look()->layout().item_move_anim_time : 0.3;
  World* w = &world();
  auto send = [w, table = hint->first, row = hint->second]() mutable {
    if (row && *row < table["hint"].size()) {
      Value& entry = table["hint"][*row];
      if (const auto at = w->platform().scene().PlacementIn(entry["obj_name"].get<std::string>())) {
        entry["pos_x"] = at->x;
        entry["pos_y"] = at->y;
      }
    }
    ho::Send(*w, "Command_Effect_ShowHoHint", table);
  };
  world().hubs().ld.StartTimer(std::nullopt, Value(wait), send, false);
}

void ItemPanelWidget::TryCompleteHo() {
  if (!already_hide_ && m_objects_.empty())
    ho::Send(world(), "Event_DialogHo_Show", Value::object());
}

void ItemPanelWidget::AddObjectAnim(const std::string& id, const std::string& object,
                                    EndFn func_end) {
  const int index = Index(id);
  platform::SceneGraph& scene = world().platform().scene();
  if (already_hide_ || index < 0 || !scene.Exists(object)) return;
  const std::string fly = "fly_int_itempanel_" + ShortId(id);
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
  ScrollTo(index);
  MoveObjects();
}

void ItemPanelWidget::DragStart(const std::string& id) {
  platform::SceneGraph& scene = world().platform().scene();
  m_dragging_object_ = id;
  scene.SetNum(id, Num::input, 0);
  ho::SetCursor(world(), "CURSOR_NULL");
  event_anim_end_["item_drag"] = {id, "", 0, {}};
  if (auto* look = Look()) look->ItemDragAnim(SlotOf(id), SubHubOf(id), "item_drag");
  RunSaved(id, kDragStart, Value{{"name", id}});
  ho::PlaySfx(world(), "audio/aud_drag_ho");
}

void ItemPanelWidget::Drop(const std::string& id, const Value& sender) {
  platform::Platform& platform = world().platform();
  platform.transporter().Stop(platform::FlightKind::ToCursor, SlotOf(id));
  platform.scene().SetNum(id, Num::input, 0);
  RunSaved(id, kDrop, sender);
  if (platform.scene().Exists(id)) {
    ho::SetCursor(world(), "CURSOR_DEFAULT");
    event_anim_end_["item_drop"] = {id, "", 0, {}};
    if (auto* look = Look()) look->ItemDropAnim(SlotOf(id), SubHubOf(id), "item_drop");
    else platform.scene().SetNum(id, Num::input, 1);
    ho::PlaySfx(world(), "audio/aud_drop_ho");
  }
  m_dragging_object_.reset();
  ho::SetCursor(world(), "CURSOR_DEFAULT");
}

void ItemPanelWidget::Hover(const std::string& id, bool enter, const Value& sender) {
  if (auto* look = Look()) {
    if (enter) look->ItemMouseEnterAnim(SlotOf(id), "item_menter");
    else look->ItemMouseLeaveAnim(SlotOf(id), "item_mleave");
  }
  RunSaved(id, enter ? kEnter : kLeave, sender);
}

void ItemPanelWidget::OnCheatKey(const Value& payload) {
  if (already_hide_ || m_objects_.empty() || !ho::IsWinCheatKey(payload)) return;
  const std::string current = world().hubs().common.GetCurrentRoom().value_or("");
  if (current.rfind("ho", 0) != 0) return;
  ho::Send(world(), "Event_DialogHo_Show", Value::object());
  const std::string scene = ho::ShortName(ho::RoomOnScreen(world()));
  if (auto* module = world().FindAs<SceneModule>("ho_" + scene)) module->HoComplete();
}

void ItemPanelWidget::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  const auto it = event_anim_end_.find(event_id);
  const AnimRecord rec = it != event_anim_end_.end() ? it->second : AnimRecord{};
  if (event_id == "show") {
    scene.SetNum(kName, Num::input, 1);
  } else if (event_id == "hide") {
    FinishHide();
  } else if (event_id.find("item_fly") != std::string::npos) {
    event_anim_end_.erase(event_id);
    scene.Delete(rec.object);
    if (rec.func) rec.func();
    scene.Delete("fly_int_itempanel_" + ShortId(rec.item));
  } else if (event_id.find("item_move") != std::string::npos) {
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

void ItemPanelWidget::StdItemFlyAnimation(const std::string& obj, const std::string& target,
                                          EndFn on_end, bool show) {
  world().platform().transporter().FlyToHolder(obj, target, show, std::move(on_end));
}

void ItemPanelWidget::StdItemDragAnimation(const std::string& obj, const std::string&,
                                           EndFn on_end) {
  world().platform().transporter().FollowCursor(obj, std::move(on_end));
}

void ItemPanelWidget::StdItemDropAnimation(const std::string& obj, const std::string& target,
                                           EndFn on_end, double scale) {
  world().platform().transporter().FlyBack(obj, target, scale, std::move(on_end));
}

}  // namespace game
