/*
 * Sets up the hub `port` for a world and exposes its functions as named operations. Build claims
 * the scene objects, resets the hub's data, then lets each helper publish its functions there. The
 * operations hold no logic of their own: they check their arguments and mostly forward to whatever
 * function the hub holds at the moment of the call. Build therefore has to run before an operation
 * is used.
 */
#include "game/levels/common/port/port_table.h"

#include <fmt/format.h>

#include "game/levels/common/port/exit_glow_table.h"
#include "game/levels/common/port/video_resize_list.h"
#include "game/levels/common/port/video_widgets.h"
#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

namespace {

// An operation whose first argument names an object; without one it traces.
template <typename Call>
GameModule::Operation TextOperation(World* w, std::string name, Call call) {
  // The closure keeps its own copy of the name for the trace and a plain pointer to the world, so
  // the operation must not be called once the world is gone.
  return [w, name = std::move(name), call = std::move(call)](const Value& args) {
    const std::optional<std::string> text = TextArg(args, 0);
    if (!text) {
      w->log().Write(fmt::format("common_impl.{}: a name is needed", name));
      return;
    }
    call(*text);
  };
}

}  // namespace

// world_ is declared before the helpers, so it is already bound when they receive it. Publishing
// waits for Build.
PortTable::PortTable(World& world)
    : world_(world),
      tap_lockers_(world),
      utilities_(world),
      tap_popups_(world),
      video_resize_(world),
      exit_glow_(world),
      notch_fixes_(world),
      zoom_scale_(world) {}

// The claim comes first, so the blocker and the popup timer hang under the level root before
// helpers that use them are published.
void PortTable::Build() {
  ClaimObjects();
  ResetData();
  tap_lockers_.Publish();
  utilities_.Publish();
  tap_popups_.Publish();
  video_resize_.Publish();
  exit_glow_.Publish();
  notch_fixes_.Publish();
  zoom_scale_.Publish();
}

void PortTable::ClaimObjects() {
  platform::SceneGraph& scene = world_.platform().scene();
  for (std::string_view name : kClaimed) {
    // One missing object costs a trace line only; the remaining names are still claimed.
    if (!scene.Exists(name)) {
      world_.log().Write(fmt::format("port: the common scene data has no '{}'", name));
      continue;
    }
    scene.Attach(name, platform::roots::kLevel);
  }
  // A blocker left on by the scene data would swallow every tap from the start.
  if (scene.Exists(TapLockers::kBlocker))
    scene.SetNum(TapLockers::kBlocker, platform::Num::input, 0.0);
}

// Puts lists and flags back to their first values, so nothing from an earlier load of the rules
// layer carries over.
void PortTable::ResetData() {
  Port& port = world_.hubs().port;
  port.lang_array = {"en"};
  port.list_video_resize = VideoResizeList();
  port.active_popup = false;
  port.skip_mg = false;
  // The hub's lists stand by the place of their chapter in the story.
  platform::Platform& platform = world_.platform();
  // The table is read once here and then asked by chapter name. Places count from 1: list_gates_2
  // takes the glows of whichever chapter stands second, so a changed story order moves the lists
  // without a change here.
  const ExitGlowTable glows = LoadExitGlows(platform.loader(), world_.log(), platform.AssetsRoot());
  const ChapterDirectory& chapters = world_.chapters();
  port.list_gates_1 = glows.Of(chapters.NameAt(1));
  port.list_gates_2 = glows.Of(chapters.NameAt(2));
  port.list_gates_3 = glows.Of(chapters.NameAt(3));
  port.list_gates_4 = glows.Of(chapters.NameAt(4));
  port.TaskPanelActive = false;
}

void PortTable::DefineOperations(const GameModule::OperationDefiner& define) {
  DefineTouchOperations(define);
  DefineGlowOperations(define);
}

// Each reads its arguments as a list; one of the wrong shape is refused with a trace line.
void PortTable::DefineTouchOperations(const GameModule::OperationDefiner& define) {
  World* w = &world_;
  // Carries the world along, so each definition below gives just its name and its call. The name
  // is written twice on purpose: once to register it, once for the trace.
  const auto text_op = [w](std::string name, auto call) {
    return TextOperation(w, std::move(name), std::move(call));
  };
  // A missing number is passed on as empty, and TapLockers then applies its default time.
  define("TapDown", [w](const Value& args) { w->hubs().port.TapDown(NumberArg(args, 0)); });
  // Without a number the value is 0, which turns the blocker off; only 1 turns it on.
  define("TapDownLocker",
         [w](const Value& args) { w->hubs().port.TapDownLocker(IntArg(args, 0).value_or(0)); });
  define("TapDownEnd", [w](const Value&) { w->hubs().port.TapDownEnd(); });
  // The first argument falls back to 0, while the text stays optional and is passed on even when
  // absent.
  define("Scale", [w](const Value& args) {
    w->hubs().port.Scale(IntArg(args, 0).value_or(0), TextArg(args, 1));
  });
  define("VideoResizeInRoom", text_op("VideoResizeInRoom", [w](const std::string& room) {
           w->hubs().port.VideoResizeInRoom(room);
         }));
  define("InventoryPopupInit", text_op("InventoryPopupInit", [w](const std::string& hub) {
           w->hubs().port.InventoryPopupInit(hub);
         }));
  define("InventoryPopupItem", text_op("InventoryPopupItem", [w](const std::string& item) {
           w->hubs().port.InventoryPopupItem(item);
         }));
  define("ShowPopUp", [w](const Value&) { w->hubs().port.ShowPopUp(); });
  define("WidgetSetForVideo", [w](const Value& args) {
    // Only a real boolean is accepted: 0 or 1 is refused with a trace and the widgets stay as they
    // are.
    const std::optional<bool> visible = FlagArg(args, 0, FlagForm::BooleanOnly);
    if (!visible) {
      w->log().Write("common_impl.WidgetSetForVideo: true or false is needed");
      return;
    }
    // Calls the free function directly; this operation does not go through the hub.
    WidgetSetForVideo(*w, *visible);
  });
  define("ShowPopUpHO", text_op("ShowPopUpHO", [w](const std::string& text_id) {
           w->hubs().port.ShowPopUpHO(text_id);
         }));
}

// Same pattern as the touch operations: those that need a room, gate or object name go through
// TextOperation, the two without arguments ignore what they are given.
void PortTable::DefineGlowOperations(const GameModule::OperationDefiner& define) {
  World* w = &world_;
  const auto text_op = [w](std::string name, auto call) {
    return TextOperation(w, std::move(name), std::move(call));
  };
  define("GrmLightOn",
         text_op("GrmLightOn", [w](const std::string& room) { w->hubs().port.GrmLightOn(room); }));
  define("GrmEventLightOn", text_op("GrmEventLightOn", [w](const std::string& gate) {
           w->hubs().port.GrmEventLightOn(gate);
         }));
  define("GrmEventLightOff", text_op("GrmEventLightOff", [w](const std::string& gate) {
           w->hubs().port.GrmEventLightOff(gate);
         }));
  define("fixUI", [w](const Value&) { w->hubs().port.fixUI(); });
  define("fixGrmInput", text_op("fixGrmInput", [w](const std::string& room) {
           w->hubs().port.fixGrmInput(room);
         }));
  define("checkGrmInput", text_op("checkGrmInput", [w](const std::string& obj) {
           w->hubs().port.checkGrmInput(obj);
         }));
  define("DebugEndTimer", [w](const Value&) { w->hubs().port.DebugEndTimer(); });
}

}  // namespace game
