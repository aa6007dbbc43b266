/*
 * Slides the task header up and down and keeps the focus light of its two tabs. The shared state
 * is active_, the tab whose light stays on: Activate sets it, and the hover methods leave that tab
 * alone. Init clears it, loads the layout and wires the tabs. Clicks go to the core widget, while
 * hover events come back to this look, found by name at the time of the event.
 */
#include "game/interface/int_taskheader_impl/taskheader_look.h"

#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_taskheader/taskheader_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::TrackTarget;
using platform::Value;

namespace {

constexpr std::string_view kCore = "int_taskheader";
constexpr double kMouseOverAnimTime = 0.3;
constexpr int kHoverInKind = 2;
constexpr int kHoverOutKind = 1;

// Both names are built from the tab's name, so the strings given to WireTab and Activate have to
// match the layout's spelling.
std::string TabObject(const std::string& tab) { return "obj_int_taskheader_" + tab; }
std::string FocusObject(const std::string& tab) { return "spr_int_taskheader_" + tab + "_focus"; }

}  // namespace

void TaskHeaderLook::Init() {
  SetConstant("DIRECTION", DIRECTION);
  SetConstant("MOVE_ANIM_TIME_BEG", MOVE_ANIM_TIME_BEG);
  SetConstant("MOVE_ANIM_TIME_END", MOVE_ANIM_TIME_END);
  SetConstant("MOVE_ANIM_POS_Y_TOP", MOVE_ANIM_POS_Y_TOP);
  SetConstant("MOVE_ANIM_POS_Y_BOT", MOVE_ANIM_POS_Y_BOT);
  // No tab counts as active until the first Activate, so until then both answer to hover.
  active_.reset();
  platform::Platform& platform = world().platform();
  if (!platform.scene().Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  WireTab("inventory");
  WireTab("taskpanel");
}

void TaskHeaderLook::WireTab(const std::string& tab) {
  platform::SceneGraph& scene = world().platform().scene();
  const platform::OwnerId owner = world().platform().lifetime().Current();
  World* w = &world();
  // Makes a handler from a method and a tab name. The look is searched for when the event comes,
  // and the event is dropped if there is none; the name is held by value because the handler
  // outlives this call.
  auto with_look = [w](void (TaskHeaderLook::*fn)(const std::string&), std::string name) {
    return [w, fn, name](const Value&) {
      if (auto* look = w->FindAs<TaskHeaderLook>(kName)) (look->*fn)(name);
    };
  };
  const std::string area = TabObject(tab);
  scene.SetHandler(area, InputEvent::MouseDown,
                   platform::Handler{owner, [w, tab](const Value&) {
                                       if (auto* core = w->FindAs<TaskHeaderWidget>(kCore))
                                         core->MouseDown(tab);
                                     }});
  scene.SetHandler(area, InputEvent::MouseEnter,
                   platform::Handler{owner, with_look(&TaskHeaderLook::HoverIn, tab)});
  scene.SetHandler(area, InputEvent::MouseLeave,
                   platform::Handler{owner, with_look(&TaskHeaderLook::HoverOut, tab)});
}

void TaskHeaderLook::ShowAnim(const std::string& event_id) {
  // The header opens with the task panel's tab lit, whichever tab was active before.
  TaskPanelActivateAnim();
  // Waits at the bottom until MOVE_ANIM_TIME_BEG, then rises to the top by MOVE_ANIM_TIME_END.
  world().platform().tracks().Play(kName, TrackTarget::Of(Num::pos_y),
                                   {{0.0, 0, {MOVE_ANIM_POS_Y_BOT}},
                                    {MOVE_ANIM_TIME_BEG, 0, {MOVE_ANIM_POS_Y_BOT}},
                                    {MOVE_ANIM_TIME_END, 2, {MOVE_ANIM_POS_Y_TOP}}},
                                   false, overlays::ReportEnd(world(), kCore, event_id));
}

void TaskHeaderLook::HideAnim(const std::string& event_id) {
  platform::Platform& platform = world().platform();
  // Starting from the present y lets a hide that interrupts the rise go down without a jump.
  const double y = platform.scene().GetNum(kName, Num::pos_y);
  // Here the move comes first and the wait second: the bottom is reached at MOVE_ANIM_TIME_BEG,
  // and the end is reported at MOVE_ANIM_TIME_END, the same last key as in ShowAnim.
  platform.tracks().Play(kName, TrackTarget::Of(Num::pos_y),
                         {{0.0, 0, {y}},
                          {MOVE_ANIM_TIME_BEG, 1, {MOVE_ANIM_POS_Y_BOT}},
                          {MOVE_ANIM_TIME_END, 0, {MOVE_ANIM_POS_Y_BOT}}},
                         false, overlays::ReportEnd(world(), kCore, event_id));
}

void TaskHeaderLook::InventoryActivateAnim() { Activate("inventory", "taskpanel"); }

void TaskHeaderLook::TaskPanelActivateAnim() { Activate("taskpanel", "inventory"); }

void TaskHeaderLook::Activate(const std::string& tab, const std::string& other) {
  platform::Platform& platform = world().platform();
  const std::string focus = FocusObject(tab);
  // A hover fade still running on this light would overwrite the full alpha set next.
  platform.tracks().Stop(focus, TrackTarget::Of(Num::alp));
  platform.scene().SetNum(focus, Num::alp, 1.0);
  // Has to come before HoverOut, which skips the active tab. Going from taskpanel to inventory, an
  // active_ still at taskpanel would make HoverOut("taskpanel") return early and leave both lights
  // on.
  active_ = tab;
  HoverOut(other);
}

void TaskHeaderLook::HoverIn(const std::string& tab) {
  // The active tab's light is already full, and its cursor stays as it is.
  if (active_ == tab) return;
  overlays::SetCursor(world(), "CURSOR_HAND");
  FadeFocus(tab, 1.0, kHoverInKind);
}

// Called by Activate as well as by the mouse, so a change of tab also puts the default cursor
// back.
void TaskHeaderLook::HoverOut(const std::string& tab) {
  if (active_ == tab) return;
  overlays::SetCursor(world(), "CURSOR_DEFAULT");
  FadeFocus(tab, 0.0, kHoverOutKind);
}

// An interrupted fade keeps its speed: the length is the share still to go.
void TaskHeaderLook::FadeFocus(const std::string& tab, double to, int kind) {
  platform::Platform& platform = world().platform();
  const std::string focus = FocusObject(tab);
  if (!platform.scene().Exists(focus)) return;
  const double a = platform.scene().GetNum(focus, Num::alp);
  // The distance is taken as positive in either direction: from alpha 0.25, fading in takes 0.75 *
  // 0.3 = 0.225 s and fading out 0.25 * 0.3 = 0.075 s.
  const double seconds = (to > a ? to - a : a - to) * kMouseOverAnimTime;
  // Nothing is left to fade, so a track of no length is avoided; an opposite fade that has just
  // begun is stopped and alpha is fixed at its goal.
  if (seconds <= 0.0) {
    platform.tracks().Stop(focus, TrackTarget::Of(Num::alp));
    platform.scene().SetNum(focus, Num::alp, to);
    return;
  }
  platform.tracks().Play(focus, TrackTarget::Of(Num::alp),
                         {{0.0, kind, {a}}, {seconds, kind, {to}}}, false);
}

}  // namespace game
