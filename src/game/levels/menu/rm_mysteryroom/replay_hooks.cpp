/*
 * Works out which scene is on screen from the room module and derives from that name the win
 * event, the progress entry and the exit gate. LoadHandlerMg and ChangeGateHo both end in
 * ChangeGate, which gives the existing gate new handlers; a click then goes back through GotoBack
 * and starts the timer that frees the scene's graphics. When a record, exit room or gate is not
 * found, the code logs it and leaves the gate alone.
 */
#include "game/levels/menu/rm_mysteryroom/replay_hooks.h"

#include <fmt/format.h>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/common/content/replay_guard.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_names.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_record.h"
#include "game/levels/menu/rm_mysteryroom/replay_lists.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::mysteryroom {

using platform::InputEvent;
using platform::Value;

namespace {

void HideWidget(World& world, std::string_view widget) {
  MenuActions(world).SwitchWidget(widget,
                                  {.shown = false, .fade = true, .fade_seconds = kWidgetFade});
}

std::string WithoutRoomPrefix(const std::string& room) {
  return room.starts_with("rm_") ? room.substr(3) : room;
}

}  // namespace

std::string ReplayHooks::SceneOnScreen() const {
  const auto* rooms = world_.FindAs<RoomModule>(RoomModule::kName);
  return rooms ? rooms->GetCurrent() : std::string();
}

void ReplayHooks::LoadHandlerMg() {
  const std::string module = SceneOnScreen();
  // Whatever the set-up registers runs at once ("instant"); the menu world
  // has no inventory, so a reward only leaves the scene.
  const ReplayGuard guard(world_, {.instant = true});
  const MenuActions act(world_);
  const std::string win = WinEvent(module);
  // A record counts only if its zz is the module on screen; otherwise it is treated as if there
  // were none.
  const std::optional<HintRecord> record = act.FindHint(win);
  if (!record || record->zz != module) {
    world_.log().Write(
        fmt::format("{}: no win record of '{}' to replay", kRoom, platform::ForTrace(module)));
    return;
  }
  act.Call(win);
  ChangeGate(module, record->room, kMiniGames);
}

void ReplayHooks::ChangeGateHo() {
  const std::string module = SceneOnScreen();
  const auto& relations = world_.game().relations;
  std::string room;
  if (relations) {
    // The loader puts an empty object here before a scene's Init, so an exit room is found only if
    // it was written since. A missing or non-string value leaves room empty.
    const auto it = relations->find(module);
    if (it != relations->end() && it->second.is_object()) {
      const Value exit = it->second.value("exitroom", Value());
      if (exit.is_string()) room = exit.get<std::string>();
    }
  }
  if (room.empty()) {
    world_.log().Write(fmt::format("{}: '{}' names no exit room; its gate stays", kRoom,
                                   platform::ForTrace(module)));
    return;
  }
  ChangeGate(module, room, kScenes);
}

void ReplayHooks::Reset() {
  const std::string module = SceneOnScreen();
  ProgressSet& scr = world_.record().progress[std::string(kProgressType)];
  const auto win = scr.events.find(WinEvent(module));
  // Only a win is cleared: with no entry, or with done other than 1, the scene stays open and its
  // progress is kept.
  if (win == scr.events.end() || win->second.done != 1) return;
  win->second = ProgressEntry{};
  GotoBack(std::nullopt);
}

void ReplayHooks::GotoBack(const std::optional<std::string>& kind) {
  HideWidget(world_, kind && *kind == kScenes ? InterfaceWidget_BtnHint : InterfaceWidget_BtnSkip);
  HideWidget(world_, InterfaceWidget_BtnGuide);
  MenuActions(world_).TravelWith(std::string(kRoom), {.fade = false, .no_record = true});
}

void ReplayHooks::ChangeGate(const std::string& scene, const std::string& story_room,
                             std::string_view kind) {
  // A scene whose SceneName is attic and the story room rm_hall give grm_attic_hall.
  const std::string gate = "grm_" + SceneName(scene) + "_" + WithoutRoomPrefix(story_room);
  platform::SceneGraph& graph = world_.platform().scene();
  if (!graph.Exists(gate)) {
    world_.log().Write(
        fmt::format("{}: no exit gate '{}' to turn", kRoom, platform::ForTrace(gate)));
    return;
  }
  World* w = &world_;
  // The click handler outlives this call, so it needs its own copy of the kind, not the view. It
  // also holds this, so the hooks must live as long as the gate can be clicked.
  const std::string k(kind);
  SetObjectHandler(world_, gate, InputEvent::MouseDown, [this, k, scene] {
    GotoBack(k);
    UnloadGraphicForTimer(scene);
  });
  SetObjectHandler(world_, gate, InputEvent::MouseEnter, [w, gate] {
    MenuActions(*w).GateEnter("CURSOR_DOWN", std::string(kGatePopup), gate);
  });
  SetObjectHandler(world_, gate, InputEvent::MouseLeave,
                   [w, gate] { MenuActions(*w).GateLeave(gate); });
  graph.SetNum(gate, platform::Num::input, 1.0);
}

void ReplayHooks::UnloadGraphicForTimer(const std::string& name) {
  World* w = &world_;
  // Holds the world and a copy of the name but not this, so the timer does not depend on the
  // hooks.
  MenuActions(world_).PortTimer(kUnloadDelay, [w, name] {
    platform::NativeBridge& bridge = w->platform().bridge();
    bridge.Call("unloadGraphics", Value{{"object", name}});
    bridge.Call("releaseUnusedResources", Value::object());
  });
}

}  // namespace game::mysteryroom
