/*
 * Keeps the open and closed state of the inventory bar and ties it to its look, the message bus,
 * the cursors and the task header. Init prepares the root, resets the state, loads the look and
 * then subscribes. Show, CloseRequest and StartHide decide from shared flags whether the bar opens
 * or closes, while the look plays the animation and reports its end by id to EventAnimEnd. Flights
 * and fly backs go on from there to their landing steps, which find the item through
 * event_anim_end_. An id must therefore be recorded there before the look is asked to animate.
 */
#include "game/shared/interface/widgets/int_inventory/inventory_widget.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/common/cursor_registry.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_inventory/task_header_calls.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

constexpr std::string_view kTaskHeader = "int_taskheader";
constexpr std::string_view kTaskHeaderLook = "int_taskheader_inventory_impl";

}  // namespace

InventoryWidget::InventoryWidget() : HudWidget(std::string(kName)) { DefineOperations(); }

void InventoryWidget::DefineOperations() {
  // Reads the item, the picked object and the look's resource from positions 0, 1 and 3. Position
  // 2 is where the method takes its callback, which is not read here, so an add by operation has
  // none.
  DefineOperation("AddObject", [this](const Value& args) {
    if (const auto item = TextArg(args, 0))
      AddObject(*item, TextArg(args, 1).value_or(""), EndFn{}, TextArg(args, 3));
  });
  DefineOperation("ArrowClick", [this](const Value& args) {
    if (const auto side = TextArg(args, 0)) ArrowClick(*side);
  });
  DefineOperation("EventAnimEnd", [this](const Value& args) {
    if (const auto id = TextArg(args, 0)) EventAnimEnd(*id);
  });
  DefineOperation("Switch", [this](const Value&) { Switch(); });
  DefineOperation("ShowForTaskHeader", [this](const Value&) { ShowForTaskHeader(); });
  DefineOperation("HideForTaskHeader", [this](const Value&) { HideForTaskHeader(); });
}

void InventoryWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  // Without a root nothing is reset, loaded or subscribed.
  if (!EnsureWidgetRoot(world(), kName, kPath)) return;
  ResetState();
  // The presence of a task header decides the look, so the header has to be in the world before
  // Init runs.
  const std::optional<std::string> look =
      world().Find(kTaskHeader) ? std::optional<std::string>(kTaskHeaderLook) : std::nullopt;
  world().hubs().interface.LoadImplementation("inventory", look);
  pos_z_ = pos_z;
  PlaceWidgetRoot(world(), kName, pos_z);
  Subscribe();
  if (!scene.Exists(kActiveTimer)) platform.timers().Create(kActiveTimer, kName);
  // Slots beyond the configured count stay empty and unseen.
  for (int i = strip_.Visible() + 1; i <= 7; ++i) {
    const std::string slot = fmt::format("spr_int_inventory_slot{}", i);
    if (scene.Exists(slot)) scene.SetNum(slot, Num::visible, 0);
  }
}

void InventoryWidget::ResetState() {
  m_objects_.clear();
  m_objects_params_.clear();
  // The layout has seven slot positions, so the configured count is held to that range: 0 becomes
  // 1 and 12 becomes 7.
  strip_.Reset(std::clamp(world().platform().config().InventorySlots(), 1, 7));
  flights_.clear();
  m_dragging_object_.reset();
  is_objects_moving_ = false;
  is_inventory_opened_ = false;
  is_mouse_over_inventory_ = false;
  is_autohide_ = false;
  is_opened_for_taskheader_ = false;
  block_input_inventory_ = false;
  event_anim_end_.clear();
}

void InventoryWidget::Subscribe() {
  // Drops earlier subscriptions first. After a second Init, one DecreaseZ message would otherwise
  // lower the bar twice.
  Unsubscribe();
  platform::MessageBus& bus = world().platform().bus();
  World* w = &world();
  // Wraps a step so that it finds the widget when the message arrives and does nothing if it has
  // gone.
  auto with_core = [w](std::function<void(InventoryWidget&)> fn) {
    return [w, fn](const Value&) {
      if (auto* core = w->FindAs<InventoryWidget>(kName)) fn(*core);
    };
  };
  subscriptions_.push_back(
      bus.Subscribe(std::string(platform::notices::kTexturesReloaded),
                    [w](const Value&) { w->hubs().interface.WideScreenUpdate("inventory"); }));
  subscriptions_.push_back(
      bus.Subscribe(std::string(Command_Inventory_DecreaseZ), with_core([](InventoryWidget& core) {
                      core.world().platform().scene().SetNum(kName, Num::pos_z, --core.pos_z_);
                    })));
  subscriptions_.push_back(
      bus.Subscribe(std::string(Command_Inventory_IncreaseZ), with_core([](InventoryWidget& core) {
                      core.world().platform().scene().SetNum(kName, Num::pos_z, ++core.pos_z_);
                    })));
}

void InventoryWidget::Unsubscribe() {
  for (const platform::SubscriptionId id : subscriptions_)
    if (id != platform::kNoSubscription) world().platform().bus().Unsubscribe(id);
  subscriptions_.clear();
}

bool InventoryWidget::Destroy() {
  Unsubscribe();
  return true;
}

// Returns null, with a log line, when there is no look; callers test for that and skip the
// animation.
InventoryLookCalls* InventoryWidget::Look() const {
  auto* look = world().FindAs<InventoryLookCalls>(InventoryLookCalls::kName);
  if (!look) world().log().Write("int_inventory: no look int_inventory_impl");
  return look;
}

// Falls back to the default layout without a log line, so positions, times and scale can be read
// even with no look loaded.
InventoryLayout InventoryWidget::LookLayout() const {
  const auto* look = world().FindAs<InventoryLookCalls>(InventoryLookCalls::kName);
  return look ? look->Layout() : InventoryLayout{};
}

platform::Vec2 InventoryWidget::SlotCoordinate(int pos) const {
  const InventoryLayout layout = LookLayout();
  return SlotPoint({layout.items_positions, layout.item_position_begin, layout.item_position_end},
                   pos, strip_.Visible());
}

// Gives the entry's index, or -1 if the item is not in the bar. AddObject raises the count for a
// known name, so a name has one entry at most. An index is good only until the next add or
// removal.
int InventoryWidget::IndexOf(std::string_view item) const {
  for (std::size_t k = 0; k < m_objects_.size(); ++k)
    if (m_objects_[k].name == item) return static_cast<int>(k);
  return -1;
}

// A cursor constant that is not loaded is logged and the present cursor stays.
void InventoryWidget::SetCursor(std::string_view constant) {
  if (const std::optional<int> id = CursorConstant(world().hubs().cmn, constant))
    world().platform().cursors().Set(*id);
  else
    world().log().Write(fmt::format("int_inventory: cursor {} is not loaded", constant));
}

void InventoryWidget::SetInput(std::string_view object, bool on) {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists(object)) scene.SetNum(object, Num::input, on ? 1.0 : 0.0);
}

// Cuts off everything up to the first underscore: "itm_brass_key" gives "brass_key", and a name
// without one is kept whole. The holder names are built from the rest, so it must be unique among
// the items in the bar.
std::string InventoryWidget::ShortName(std::string_view item) {
  const std::size_t cut = item.find('_');
  return std::string(cut == std::string_view::npos ? item : item.substr(cut + 1));
}
std::string InventoryWidget::HolderName(std::string_view item) {
  return "hub_int_inventory_" + ShortName(item);
}
std::string InventoryWidget::SubName(std::string_view item) {
  return "sub_int_inventory_" + ShortName(item);
}
std::string InventoryWidget::ItemHolderName(std::string_view item) {
  return "itm_int_inventory_" + ShortName(item);
}

// Opens the bar if it is closed and has a reason to be open: a flight under way, autohide off, or
// the pointer over it. In the other cases it only asks for a close. No value counts as pointer not
// over the bar, unlike in CloseRequest, where it leaves the flag alone.
void InventoryWidget::Show(std::optional<bool> mouse_over) {
  is_mouse_over_inventory_ = mouse_over.value_or(false);
  const bool wanted = !flights_.empty() || !is_autohide_ || is_mouse_over_inventory_;
  if (is_inventory_opened_ || !wanted) {
    CloseRequest(false);
    return;
  }
  // The background takes no input while the bar opens; Prelude gives it back at the first
  // animation end.
  block_input_inventory_ = true;
  SetInput(kBackground, false);
  World* w = &world();
  world().platform().timers().Start(kActiveTimer, kActiveTime, [w] {
    if (auto* core = w->FindAs<InventoryWidget>(kName)) core->CloseRequest(false);
  });
  is_inventory_opened_ = true;
  event_anim_end_["show"] = {};
  if (auto* look = Look()) look->ShowAnim("show");
}

// Starts the delay after which StartHide tries to close the bar. The conditions are tested when
// the delay ends, not here, so a request may be made at any time.
void InventoryWidget::CloseRequest(std::optional<bool> mouse_over) {
  if (mouse_over) is_mouse_over_inventory_ = *mouse_over;
  World* w = &world();
  world().platform().timers().Start(kMoveTimer, kCloseDelay, [w] {
    if (auto* core = w->FindAs<InventoryWidget>(kName)) core->StartHide();
  });
}

// Gives up silently if one condition keeps the bar open, and does not try again by itself.
// Landings and removals therefore send a new CloseRequest once they have cleared their own state.
void InventoryWidget::StartHide() {
  if (is_opened_for_taskheader_ || !is_inventory_opened_ || is_mouse_over_inventory_ ||
      !flights_.empty() || !is_autohide_ || m_dragging_object_)
    return;
  is_inventory_opened_ = false;
  event_anim_end_["hide"] = {};
  if (auto* look = Look()) look->HideAnim("hide");
}

void InventoryWidget::SetAutohide(bool autohide, std::optional<bool> force) {
  is_autohide_ = autohide;
  // Turning autohide on hides nothing by itself. Turning it off opens the bar only with force, and
  // then at once, without the show animation or its input block.
  if (autohide || !force.value_or(false)) return;
  is_inventory_opened_ = true;
  if (auto* look = Look()) look->ForceShow();
}

// The first report after an opening ends its input block and counts the
// ten seconds afresh.
void InventoryWidget::Prelude() {
  if (!block_input_inventory_) return;
  World* w = &world();
  world().platform().timers().Start(kActiveTimer, kActiveTime, [w] {
    if (auto* core = w->FindAs<InventoryWidget>(kName)) core->CloseRequest(false);
  });
  SetInput(kBackground, true);
  block_input_inventory_ = false;
}

// Sorts a finished animation by its id. Ids such as "item_fly_itm_key_1" carry the item's name, so
// these are matched by the part they contain, while the fixed ids are compared whole.
void InventoryWidget::EventAnimEnd(const std::string& event_id) {
  Prelude();
  if (event_id == "show" || event_id == "hide" || event_id == "taskheader_show") return;
  if (event_id == "taskheader_hide") {
    is_opened_for_taskheader_ = false;
    is_inventory_opened_ = false;
    return;
  }
  if (event_id.find("item_fly") != std::string::npos) {
    LandFlight(event_id);
  } else if (event_id.find("item_move") != std::string::npos) {
    // The first entry to arrive ends the block on scrolling for the whole bar.
    is_objects_moving_ = false;
  } else if (event_id.find("item_drag") != std::string::npos) {
    const auto it = event_anim_end_.find(event_id);
    if (it == event_anim_end_.end()) return;
    m_dragging_object_ = it->second.name;
    // StartDrag switched the item's input off for the pick-up animation; here it comes back on.
    SetInput(it->second.name, true);
  } else if (event_id.find("item_drop") != std::string::npos) {
    LandFlyBack(event_id);
  }
}

// A flight the transporter refuses lands where it is at once, so it is never
// counted as under way for ever. A slot removed before the flight began (the
// item used right after its pick-up, as a replay at load does) is not asked
// for at all: that is no missing object.
void InventoryWidget::StdItemFlyAnimation(const std::string& obj, const std::string& target,
                                          EndFn on_end, int first) {
  if (world().platform().scene().Exists(target) &&
      world().platform().transporter().FlyToHolder(obj, target, first == 1, on_end))
    return;
  world().log().Write(fmt::format("int_inventory: '{}' cannot fly to '{}'", obj, target));
  if (on_end) on_end();
}

// The callback can be moved here because no refusal is handled; the two flight helpers keep theirs
// to call when the transporter says no.
void InventoryWidget::StdItemDragAnimation(const std::string& obj, const std::string& /*target*/,
                                           EndFn on_end) {
  world().platform().transporter().FollowCursor(obj, std::move(on_end));
}

void InventoryWidget::StdItemDropAnimation(const std::string& obj, const std::string& target,
                                           EndFn on_end, double scale) {
  if (world().platform().transporter().FlyBack(obj, target, scale, on_end)) return;
  world().log().Write(fmt::format("int_inventory: '{}' cannot fly back to '{}'", obj, target));
  if (on_end) on_end();
}

void InventoryWidget::Switch() {
  if (auto* header = world().FindAs<TaskHeaderCalls>(kTaskHeader))
    header->MouseDown("inventory");
  else
    world().log().Write("int_inventory: no task header to switch to its inventory tab");
}

TaskHeaderInventoryLookCalls* InventoryWidget::TaskHeaderLook() const {
  // Asks for the same look object by another interface, so the result is null both when no look is
  // loaded and when the loaded one has no task-header slides.
  auto* look = world().FindAs<TaskHeaderInventoryLookCalls>(InventoryLookCalls::kName);
  if (!look) world().log().Write("int_inventory: the look has no task-header slides");
  return look;
}

void InventoryWidget::ShowForTaskHeader() {
  event_anim_end_["taskheader_show"] = {};
  if (auto* look = TaskHeaderLook()) look->TaskHeaderShowAnim("taskheader_show");
  // While this flag is set StartHide leaves the bar open, whatever the pointer or autohide says.
  is_opened_for_taskheader_ = true;
  is_inventory_opened_ = true;
}

void InventoryWidget::HideForTaskHeader() {
  event_anim_end_["taskheader_hide"] = {};
  if (auto* look = TaskHeaderLook()) look->TaskHeaderHideAnim("taskheader_hide");
  // Cleared at once, without waiting for the slide to end; the "taskheader_hide" report clears
  // both flags again.
  is_opened_for_taskheader_ = false;
  is_inventory_opened_ = false;
}

}  // namespace game
