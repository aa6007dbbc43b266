/*
 * Connects the strategy guide's layout to its core widget and runs the guide's opening and closing
 * fades. Init loads the layout, sets the close-up's frame and binds the mouse: clicks go to the
 * core, hover goes to the interface hub's button animations. Opening also enters the guide in the
 * hub's interface list and halts the current room, and closing undoes both. Page fades are played
 * by the core; this side supplies the callback that reports their end.
 */
#include "game/interface/int_strategy_guide_impl/strategy_guide_look.h"

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/int_strategy_guide/strategy_guide_widget.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::InputEvent;
using platform::Num;
using platform::Value;
namespace objects = guide_objects;

namespace {

constexpr int kFadeKind = 0;
constexpr GridParams kImageFrame{
    .grid_w = 640, .grid_h = 360, .corner_w = 90, .corner_h = 52, .mid_w = 2, .mid_h = 2};

// Looked up afresh for each use rather than kept, so callers have to check for null.
StrategyGuideWidget* Core(World& world) {
  return world.FindAs<StrategyGuideWidget>(StrategyGuideWidget::kName);
}

}  // namespace

ContentDeclaration StrategyGuideLook::DeclaredContent() const {
  std::vector<std::string> names =
      DeclaredNames({kName, objects::kToc, objects::kPage, objects::kEmpty, objects::kTitle,
                     objects::kCount, objects::kPageText, objects::kClose, objects::kTocButton,
                     objects::kNext, objects::kPrev, objects::kImageWindow, objects::kImage});
  // Rows and slots count from 1 up to and including their limit, as in Init; the two places have
  // to cover the same objects.
  for (int row = 1; row <= objects::kTocRows; ++row) {
    names.push_back(objects::TocRow(row));
    names.push_back(objects::TocRowText(row));
  }
  for (int slot = 1; slot <= objects::kSlots; ++slot) {
    names.push_back(objects::Slot(slot));
    names.push_back(objects::SlotSprite(slot));
  }
  return {.objects = names};
}

void StrategyGuideLook::Init() {
  platform::SceneGraph& scene = world().platform().scene();
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  // Checked again because the load may not have brought the root in; without it there is nothing
  // to frame or bind.
  if (!scene.Exists(kName)) return;
  world().hubs().interface.FrameGridSet(std::string(objects::kImageFrame), kImageFrame);
  World* w = &world();
  // Turns a call on the guide into a click callback that finds the core when it runs. A click that
  // comes while there is no core is dropped.
  auto core = [w](auto call) {
    return [w, call] {
      if (auto* guide = Core(*w)) call(*guide);
    };
  };
  BindClick(objects::kClose, core([](StrategyGuideWidget& g) { g.ButtonCloseMouseDown(); }));
  BindClick(objects::kTocButton, core([](StrategyGuideWidget& g) { g.ButtonTOCMouseDown(); }));
  BindClick(objects::kNext, core([](StrategyGuideWidget& g) { g.ButtonNextMouseDown(); }));
  BindClick(objects::kPrev, core([](StrategyGuideWidget& g) { g.ButtonPrevMouseDown(); }));
  for (std::string_view button :
       {objects::kClose, objects::kTocButton, objects::kNext, objects::kPrev})
    BindHover(button);
  for (int slot = 1; slot <= objects::kSlots; ++slot) {
    // The slot number is captured by value, so each handler keeps its own: a click on the second
    // slot calls ImageShow(2) long after the loop has ended.
    BindClick(objects::Slot(slot), core([slot](StrategyGuideWidget& g) { g.ImageShow(slot); }));
    BindHover(objects::Slot(slot));
  }
  for (int row = 1; row <= objects::kTocRows; ++row) {
    // Passes the row's place in the visible list, from 1; which chapter that means is left to the
    // core.
    BindClick(objects::TocRow(row),
              core([row](StrategyGuideWidget& g) { g.ButtonChapterMouseDown(row); }));
    BindHover(objects::TocRow(row));
  }
  BindCloseUp();
}

// The handler belongs to the lifetime owner that is current at binding time. The event's value is
// dropped, since the click callbacks take no argument.
void StrategyGuideLook::BindClick(std::string_view object, std::function<void()> click) {
  const platform::OwnerId owner = world().platform().lifetime().Current();
  world().platform().scene().SetHandler(
      object, InputEvent::MouseDown,
      platform::Handler{owner, [click = std::move(click)](const Value&) { click(); }});
}

void StrategyGuideLook::BindHover(std::string_view object) {
  platform::SceneGraph& scene = world().platform().scene();
  const platform::OwnerId owner = world().platform().lifetime().Current();
  World* w = &world();
  // The view is good for the length of this call, while the handlers run later, so each keeps a
  // string of its own.
  const std::string name(object);
  scene.SetHandler(object, InputEvent::MouseEnter,
                   platform::Handler{owner, [w, name](const Value&) {
                                       w->hubs().interface.ButtonMouseEnterAnim(name, std::nullopt);
                                     }});
  scene.SetHandler(object, InputEvent::MouseLeave,
                   platform::Handler{owner, [w, name](const Value&) {
                                       w->hubs().interface.ButtonMouseLeaveAnim(name, std::nullopt);
                                     }});
}

// The close-up waits in storage until the window layer shows it.
void StrategyGuideLook::BindCloseUp() {
  platform::SceneGraph& scene = world().platform().scene();
  const platform::OwnerId owner = world().platform().lifetime().Current();
  World* w = &world();
  scene.Detach(objects::kImageWindow);
  // A click on the window itself closes the close-up, by way of the core.
  BindClick(objects::kImageWindow, [w] {
    if (auto* guide = Core(*w)) guide->ImageHide();
  });
  scene.SetHandler(
      objects::kImageWindow, InputEvent::MouseEnter,
      platform::Handler{owner, [w](const Value&) { overlays::SetCursor(*w, "CURSOR_DOWN"); }});
  scene.SetHandler(
      objects::kImageWindow, InputEvent::MouseLeave,
      platform::Handler{owner, [w](const Value&) { overlays::SetCursor(*w, "CURSOR_DEFAULT"); }});
}

// The room on screen stands still while the guide is open.
void StrategyGuideLook::SetRoomActive(bool active) {
  // With no current room, or one that isn't in the scene, nothing is changed. Visibility is left
  // alone, so a halted room is still drawn.
  const std::optional<std::string> room = world().hubs().common.GetCurrentRoom();
  platform::SceneGraph& scene = world().platform().scene();
  if (room && scene.Exists(*room)) scene.SetNum(*room, Num::active, active ? 1.0 : 0.0);
}

// The list entry made here is taken out by HideAnim through a call that names no interface, so
// shows and hides have to stay paired.
void StrategyGuideLook::ShowAnim(const std::string& event_id) {
  world().hubs().interface.AddIntToList(std::string(objects::kRoot));
  overlays::Animate(world().platform(), kName, Num::alp, 0.0, 1.0, kOpenFadeTime, kFadeKind,
                    overlays::ReportEnd(world(), objects::kRoot, event_id));
  // The room halts as the fade-in starts, not when it ends.
  SetRoomActive(false);
}

void StrategyGuideLook::HideAnim(const std::string& event_id) {
  world().hubs().interface.RemoveIntFromList();
  // The room runs again from the start of the fade-out, while the guide is still partly on screen.
  SetRoomActive(true);
  overlays::Animate(world().platform(), kName, Num::alp, 1.0, 0.0, kOpenFadeTime, kFadeKind,
                    overlays::ReportEnd(world(), objects::kRoot, event_id));
}

// Without a core no fade starts and no end is reported for the id; the same holds for
// PageHideAnim.
void StrategyGuideLook::PageShowAnim(std::string_view panel, const std::string& event_id) {
  if (auto* guide = Core(world()))
    guide->StdPageShowAnimation(panel, overlays::ReportEnd(world(), objects::kRoot, event_id));
}

void StrategyGuideLook::PageHideAnim(std::string_view panel, const std::string& event_id) {
  if (auto* guide = Core(world()))
    guide->StdPageHideAnimation(panel, overlays::ReportEnd(world(), objects::kRoot, event_id));
}

}  // namespace game
