// The item panel's drags: its items take over the drag, drop and hover of
// their scene objects and hand each event on to the object's own handler.
#include "game/shared/interface/widgets/int_itempanel/itempanel_look_calls.h"
#include "game/shared/interface/widgets/int_itempanel/itempanel_widget.h"

#include "game/shared/interface/widgets/ho_panels/ho_panel_shared.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

// The order here fixes the meaning of the indices below and of each SavedHandlers array; change
// them together.
constexpr std::array<InputEvent, 4> kSaved = {InputEvent::DragStart, InputEvent::Drop,
                                              InputEvent::MouseEnter, InputEvent::MouseLeave};
constexpr std::size_t kDragStart = 0, kDrop = 1, kEnter = 2, kLeave = 3;

}  // namespace

// Puts the panel between the scene object and its own handlers: those are saved first, then
// replaced. An id without a scene object gets no record, so the later calls for it do nothing.
void ItemPanelWidget::WireItem(const std::string& id) {
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(id)) return;
  SavedHandlers saved;
  // Must run before the binding below. Otherwise the saved handlers would be the panel's own, and
  // RunSaved would call back into the method that called it.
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

// Passes an event on to the object's own handler. An id without a record, or an event that had no
// handler when the item was wired, is skipped.
void ItemPanelWidget::RunSaved(const std::string& id, std::size_t which, const Value& sender) {
  const auto it = m_objects_params_.find(id);
  if (it == m_objects_params_.end()) return;
  // Copy: the handler may change the panel.
  const std::optional<platform::Handler> h = it->second[which];
  if (h && h->fn) h->fn(sender);
}

// Gives the objects their own handlers back, skipping those deleted since they were wired. The
// records are cleared afterwards, so RunSaved finds nothing until the next WireItem.
void ItemPanelWidget::RestoreHandlers() {
  platform::SceneGraph& scene = world().platform().scene();
  for (const auto& [id, saved] : m_objects_params_) {
    if (!scene.Exists(id)) continue;
    for (std::size_t i = 0; i < kSaved.size(); ++i) scene.SetHandler(id, kSaved[i], saved[i]);
  }
  m_objects_params_.clear();
}

void ItemPanelWidget::DragStart(const std::string& id) {
  platform::SceneGraph& scene = world().platform().scene();
  m_dragging_object_ = id;
  // The object takes no input while the look brings it to the cursor; EventAnimEnd turns input on
  // again at the "item_drag" report.
  scene.SetNum(id, Num::input, 0);
  ho::SetCursor(world(), "CURSOR_NULL");
  event_anim_end_["item_drag"] = {id, "", 0, {}};
  if (auto* look = Look()) look->ItemDragAnim(SlotOf(id), SubHubOf(id), "item_drag");
  // The object's own handler gets a sender built here, which holds the item's name, and not the
  // one the platform passed.
  RunSaved(id, kDragStart, Value{{"name", id}});
  ho::PlaySfx(world(), "audio/aud_drag_ho");
}

// Ends the drag in a fixed order: the slot stops following the cursor, the object's own drop
// handler runs, and then the object's existence decides. A handler that used the item up through
// DeleteObject has deleted the object, so nothing flies back.
void ItemPanelWidget::Drop(const std::string& id, const Value& sender) {
  platform::Platform& platform = world().platform();
  platform.transporter().Stop(platform::FlightKind::ToCursor, SlotOf(id));
  platform.scene().SetNum(id, Num::input, 0);
  RunSaved(id, kDrop, sender);
  if (platform.scene().Exists(id)) {
    ho::SetCursor(world(), "CURSOR_DEFAULT");
    event_anim_end_["item_drop"] = {id, "", 0, {}};
    // Input returns at the "item_drop" report. Without a look no report would come, so it is
    // turned on at once.
    if (auto* look = Look())
      look->ItemDropAnim(SlotOf(id), SubHubOf(id), "item_drop");
    else
      platform.scene().SetNum(id, Num::input, 1);
    ho::PlaySfx(world(), "audio/aud_drop_ho");
  }
  // Cleared only after the handler has run, so a DeleteObject called from it still sees this item
  // as the dragged one.
  m_dragging_object_.reset();
  ho::SetCursor(world(), "CURSOR_DEFAULT");
}

// The two hover event ids match no branch of EventAnimEnd, so their reports change nothing; the
// object's own handler runs without waiting for the animation.
void ItemPanelWidget::Hover(const std::string& id, bool enter, const Value& sender) {
  if (auto* look = Look()) {
    if (enter)
      look->ItemMouseEnterAnim(SlotOf(id), "item_menter");
    else
      look->ItemMouseLeaveAnim(SlotOf(id), "item_mleave");
  }
  RunSaved(id, enter ? kEnter : kLeave, sender);
}

void ItemPanelWidget::StdItemFlyAnimation(const std::string& obj, const std::string& target,
                                          EndFn on_end, bool show) {
  world().platform().transporter().FlyToHolder(obj, target, show, std::move(on_end));
}

// The target is ignored because the object follows the cursor until Stop is called for it, as Drop
// and DeleteObject do.
void ItemPanelWidget::StdItemDragAnimation(const std::string& obj, const std::string&,
                                           EndFn on_end) {
  world().platform().transporter().FollowCursor(obj, std::move(on_end));
}

void ItemPanelWidget::StdItemDropAnimation(const std::string& obj, const std::string& target,
                                           EndFn on_end, double scale) {
  world().platform().transporter().FlyBack(obj, target, scale, std::move(on_end));
}

}  // namespace game
