/*
 * Brings the rooms' sparkles and the inventory's plus markers into line with the game mode through
 * named events, and announces performance mode the same way. UpdateGameMode subscribes the
 * handlers on first use, then fires one event per chapter room and one for the inventory; Fire
 * decides between calling and queueing. The handlers read the mode from the profile record when
 * they run, so a queued one follows the mode of that later moment.
 */
#include "game/levels/common/interaction/game_modes.h"

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

namespace {

// Used by UpdatePerformanceMode in place of the chapter's rooms while no room is current or the
// chapter list is empty.
const std::vector<std::string> kMenuRooms = {
    "rm_intro",         "rm_menu",         "rm_extra",   "rm_moregames",   "rm_achievements",
    "rm_collectibles2", "rm_collectibles", "rm_credits", "rm_mysteryroom", "rm_expedition"};

}  // namespace

void GameModes::Publish(const GameModule::OperationDefiner& define) {
  CommonImplInteraction& hub = world_.hubs().common_impl;
  hub.UpdateGameMode = [this](int mode) { UpdateGameMode(mode); };
  hub.UpdatePerformanceMode = [this] { UpdatePerformanceMode(); };
  hub.SaveInterfaceTimers = [] {};
  define("UpdateGameMode", [this](const Value& args) {
    UpdateGameMode(IntArg(args, 0).value_or(world_.record().gamemode));
  });
  define("UpdatePerformanceMode", [this](const Value&) { UpdatePerformanceMode(); });
  define("SaveInterfaceTimers", [](const Value&) {});
}

bool GameModes::SparklesShown() const { return ModeAllows(world_.record(), ModeHelp::sparkles); }

bool GameModes::PlusShown() const { return ModeAllows(world_.record(), ModeHelp::plus_markers); }

// The mode passed in goes only to the achievement count and is not stored here, while the handlers
// read the record, so the record has to hold the new mode before they run.
void GameModes::UpdateGameMode(int mode) {
  // The hard-mode achievement statistics belong to the services layer.
  world_.hubs().common_impl.CountHardMode(mode);
  // Subscribing must come before the events are fired. Without a room list CreateUgmFuncs gives
  // false and the next call tries again; after a success the flag keeps handlers from being added
  // twice until Reset.
  if (!handlers_subscribed_) handlers_subscribed_ = CreateUgmFuncs();
  for (const std::string& module : world_.game().room_names)
    Fire(kModeEvent + GetObjectName(module).value_or(module));
  Fire(kCompositeEvent);
}

// Before the chapter load enters its start room a call would run the
// replayed "instant" handlers ahead of the room's PreOpen; queued instead,
// every handler runs with the room, in the load's own order.
void GameModes::Fire(const std::string& event) {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  if (!room || room->GetCurrent().empty())
    world_.hubs().common.AddSubscribersToQueue(event);
  else
    world_.hubs().cmn.CallEventHandler(event, {});
}

bool GameModes::CreateUgmFuncs() {
  const std::vector<std::string>& rooms = world_.game().room_names;
  if (rooms.empty()) return false;
  Cmn& cmn = world_.hubs().cmn;
  for (const std::string& module : rooms) {
    const std::string room = GetObjectName(module).value_or(module);
    cmn.AddSubscriber(
        kModeEvent + room, [this, module, room] { RoomHandler(module, room); }, module);
  }
  // Unlike the room handlers this one gets no owning module, as the inventory container is named
  // after the chapter and not a room.
  cmn.AddSubscriber(
      kCompositeEvent, [this] { CompositeHandler(); }, std::nullopt);
  return true;
}

void GameModes::RoomHandler(const std::string& module, const std::string& room) {
  platform::SceneGraph& scene = world_.platform().scene();
  const bool shown = SparklesShown();
  // A room without gates has nothing to show or hide.
  const std::string group = "obj_" + room + "_gates";
  if (!scene.Exists(group)) return;
  const std::vector<std::string> gates = scene.ChildNames(group);
  if (gates.empty()) return;
  std::vector<std::pair<std::string, bool>> visibility;
  std::vector<std::string> parents = {module};
  for (const std::string& gate : gates) {
    const std::string kind = GetObjectPrefix(gate).value_or(gate);
    // Gates of this kind keep whatever visibility they have.
    if (kind == "grm") continue;
    visibility.emplace_back(gate, shown);
    if (kind != "gzz") continue;
    // "gzz_" + room + "_" + zone holds its zone's sparkles.
    const std::size_t at = gate.find(room);
    // For room "hall" the gate "gzz_hall_shelf" has the room at 4, so the zone starts at 4 + 4 + 1
    // = 9 and "zz_shelf" joins the parents. The size check keeps substr from starting past the
    // end, which would throw.
    if (at != std::string::npos && at + room.size() + 1 <= gate.size())
      parents.push_back("zz_" + gate.substr(at + room.size() + 1));
  }
  // The gates' own visibility is set after this call, so the values collected above are the ones
  // that stay.
  world_.hubs().common_impl.TurnChildGfx(parents, module, shown);
  for (const auto& [gate, visible] : visibility)
    scene.SetNum(gate, platform::Num::visible, visible ? 1.0 : 0.0);
}

void GameModes::CompositeHandler() {
  ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return;
  const std::string container = set->second.common.chapter + "_inv_deploy";
  world_.hubs().common_impl.TurnChildGfx(std::vector<std::string>{container}, container,
                                         SparklesShown());
  platform::SceneGraph& scene = world_.platform().scene();
  if (!scene.Exists(container)) return;
  std::vector<std::string> windows = scene.ChildNames(container);
  // The open inventory window is added in case it is not among the container's children; listed
  // twice, it just gets the same value twice.
  const std::string open = world_.hubs().interface.GetCurrentInv();
  if (!open.empty()) windows.push_back(open);
  const double plus = PlusShown() ? 1.0 : 0.0;
  for (const std::string& window : windows) {
    const std::string marker = GetObjectName(window).value_or(window) + "_plus";
    if (scene.Exists(marker)) scene.SetNum(marker, platform::Num::visible, plus);
  }
}

void GameModes::UpdatePerformanceMode() {
  const std::vector<std::string>& chapter_rooms = world_.game().room_names;
  const bool moved = world_.hubs().common.GetCurrentRoom().has_value();
  const std::vector<std::string>& rooms =
      moved && !chapter_rooms.empty() ? chapter_rooms : kMenuRooms;
  for (const std::string& module : rooms)
    Fire(kPerformanceEvent + GetObjectName(module).value_or(module));
}

}  // namespace game
