/*
 * Replays story rooms inside the menu world. Enter loads a room's module at most once and travels
 * to it, then LoadHandlers takes over for the room on screen: it writes that room's events into
 * the expedition's own progress set, swaps the room's gates for a single strip and calls the
 * events' handlers. The strip's press leads to ExitRoom, which travels back. The event lists come
 * from the table passed in by reference, so that table must outlive the visit.
 */
#include "game/levels/menu/rm_expedition/expedition_visit.h"

#include <fmt/format.h>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/common/content/replay_guard.h"
#include "game/levels/menu/rm_expedition/expedition_names.h"
#include "game/shared/common/common_module.h"
#include "game/shared/interface/object_handlers.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::expedition {

using platform::InputEvent;
using platform::Num;
using platform::Value;

namespace {

void ShowGuide(World& world, bool shown) {
  MenuActions(world).SwitchWidget(InterfaceWidget_BtnGuide,
                                  {.shown = shown, .fade = true, .fade_seconds = kWidgetFade});
}

std::string OnScreen(World& world) {
  const auto* rooms = world.FindAs<RoomModule>(RoomModule::kName);
  return rooms ? rooms->GetCurrent() : std::string();
}

}  // namespace

// A module name is remembered only after its scene was found and its Init ran, so a failed load is
// tried again on the next Enter, while a loaded room returns early and its Init does not run
// twice.
bool ExpeditionVisit::Load(const ExpeditionRoomRow& room) {
  if (Loaded(room.module)) return true;
  const std::string path =
      ReplayCatalogue::ModulePath(room.folder, room.module);
  auto* scene = dynamic_cast<SceneModule*>(world_.LoadModule(path));
  if (!scene) {
    world_.log().Write(
        fmt::format("{}: room '{}' has no scene module", kRoom, platform::ForTrace(room.module)));
    return false;
  }
  platform::SceneGraph& graph = world_.platform().scene();
  // The scene object is hung under the hub before Init, so Init already works on a room that sits
  // in its place in the tree.
  if (graph.Exists(room.module)) graph.Attach(room.module, RoomModule::kHub);
  scene->Init();
  loaded_.insert(room.module);
  return true;
}

void ExpeditionVisit::Enter(const ExpeditionRoomRow& room) {
  // A room that fails to load leaves everything as it was: no travel, no change of the menu flag,
  // no guide button.
  if (!Load(room)) return;
  // From now on the room changes of this menu world are recorded.
  MenuActions(world_).SetInMenu(false);
  MenuActions(world_).Travel(room.module);
  ShowGuide(world_, true);
}

// The event's name decides the case: one containing "collect_item" counts only if that collectible
// was found, one containing "collect2" only if its numbered piece was found, and any other event
// always counts.
bool ExpeditionVisit::Takes(const std::string& event) const {
  const MenuActions act(world_);
  if (event.find("collect_item") != std::string::npos) return act.CollectibleFound(event);
  if (event.find("collect2") != std::string::npos) return act.PieceFound(PieceNumber(event));
  return true;
}

// Each event the room or an "instant" handler answers is written anew:
// done, or not yet where its collectible is still to be found.
std::vector<std::string> ExpeditionVisit::TakeEvents(const std::string& room) {
  std::vector<std::string> taken;
  const auto events = events_.find(room);
  auto* common = world_.FindAs<CommonModule>(CommonModule::kName);
  // Without an event list or the common module the result is empty, so LoadHandlers calls no
  // handler but still replaces the gates.
  if (events == events_.end() || !common) {
    world_.log().Write(
        fmt::format("{}: no events of '{}' to replay", kRoom, platform::ForTrace(room)));
    return taken;
  }
  ProgressSet& exp = world_.record().progress[std::string(kProgressType)];
  for (const std::string& event : events->second) {
    bool answered = false;
    for (const SubscriberEntry* entry : common->bus().Entries(event))
      answered = answered || entry->room == room || entry->room == kInstantOwner;
    // An event that only other rooms subscribe to is passed over, and its entry in the progress
    // set stays untouched.
    if (!answered) continue;
    ProgressEntry& written = exp.events[event];
    // The reset comes before the check, so a mark left by an earlier visit cannot make an unfound
    // collectible look done.
    written = ProgressEntry{};
    if (!Takes(event)) continue;
    written.done = 1;
    written.start = 1;
    taken.push_back(event);
  }
  return taken;
}

void ExpeditionVisit::LoadHandlers() {
  const std::string room = OnScreen(world_);
  // The menu world has no inventory: what would fly there only goes.
  const ReplayGuard guard(world_, {});
  // All marks are written before the first handler runs, so a handler that asks about a later
  // event already reads its final state. The handlers then run in the order of the walkthrough
  // rows.
  const std::vector<std::string> taken = TakeEvents(room);
  ChangeGate(room);
  for (const std::string& event : taken) MenuActions(world_).Call(event);
}

void ExpeditionVisit::ChangeGate(const std::string& room) {
  platform::SceneGraph& graph = world_.platform().scene();
  const std::string gates = Gates(room);
  // The strip is created as a child of the gate group, so a room without that group gets no strip
  // either.
  if (!graph.Exists(gates)) {
    world_.log().Write(fmt::format("{}: room '{}' has no gate group '{}'", kRoom,
                                   platform::ForTrace(room), platform::ForTrace(gates)));
    return;
  }
  // Children with "gzz_" anywhere in their name survive; the others go, and with them the room's
  // own exits.
  for (const std::string& child : graph.ChildNames(gates))
    if (child.find("gzz_") == std::string::npos) graph.Delete(child);
  MakeStrip(room);
}

void ExpeditionVisit::MakeStrip(const std::string& room) {
  platform::SceneGraph& graph = world_.platform().scene();
  const std::string strip = Strip(room);
  const std::string focus = StripFocus(room);
  // The focus sprite is tried only once its parent strip exists. If either creation fails, no
  // handlers are set.
  if (!graph.Create(platform::ObjectKind::Obj, strip, Gates(room)) ||
      !graph.Create(platform::ObjectKind::Spr, focus, strip))
    return;
  // The input rectangle runs from -171 to -171 + 1366 = 1195 across and from -142 to 0 down. With
  // the strip at 768 it covers the band from 626 to 768.
  graph.SetParams(strip, Value{{"pos_y", 768.0},
                               {"input", 1.0},
                               {"inputrect_init", 1.0},
                               {"inputrect_x", -171.0},
                               {"inputrect_y", -142.0},
                               {"inputrect_w", 1366.0},
                               {"inputrect_h", 142.0}});
  graph.SetParam(focus, "res", Value(std::string(kStripFocusPicture)));
  // The offsets are the middle of the strip's rectangle: (-171 + 1195) / 2 = 512 and -142 / 2 =
  // -71. The sprite starts invisible and takes no input itself.
  graph.SetParams(focus, Value{{"drawoff_x", 512.0},
                               {"drawoff_y", -71.0},
                               {"input", 0.0},
                               {"alp", 0.0},
                               {"blend", 2.0}});
  World* w = &world_;
  // The handler holds this visit's address and its own copy of the room name, so the visit must
  // live as long as the strip can be pressed.
  SetObjectHandler(world_, strip, InputEvent::MouseDown, [this, w, room] {
    ExitRoom();
    if (const GameModule* mystery = w->Find(kMysteryRoom))
      mystery->CallOperation("UnloadGraphicForTimer", Value::array({room}));
  });
  SetObjectHandler(world_, strip, InputEvent::MouseEnter, [w, strip] {
    MenuActions(*w).GateEnter("CURSOR_DOWN", std::string(kStripPopup), strip);
  });
  SetObjectHandler(world_, strip, InputEvent::MouseLeave,
                   [w, strip] { MenuActions(*w).GateLeave(strip); });
}

void ExpeditionVisit::ExitRoom() {
  MenuActions(world_).TravelWith(std::string(kRoom), {.fade = true, .no_record = true});
  ShowGuide(world_, false);
}

}  // namespace game::expedition
