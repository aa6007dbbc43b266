/*
 * Moves the player between rooms and zoom zones and keeps the record of where they are. Other
 * modules reach it through the functions Publish puts on the common hub, or by operation name with
 * loosely typed arguments. Entering a room switches the room module, updates the saved progress,
 * runs the handlers waiting for that room and reports the move. Zones form a stack in `list_zz`,
 * whose last item is the top zone. Rules-layer hooks are optional: one that is missing or returns
 * false is noted as skipped, and the move goes on.
 */
#include "game/shared/common/navigation.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/common/rules_hooks.h"
#include "game/shared/hubs.h"
#include "game/shared/operation_args.h"
#include "game/shared/room/room_module.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

namespace {

constexpr std::string_view kRules = "common_impl";
constexpr std::string_view kLocationChange = "location_change";

// Text shorter than the prefix does not match, so the empty name of "no room" counts as neither a
// room nor a zone.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

Navigation::Navigation(World& world) : world_(world), calls_(world, "common") {}

// Looked up at every use and null when the world has no such module, so callers test it each time.
RulesHooks* Navigation::Rules() const { return world_.FindAs<RulesHooks>(kRules); }

void Navigation::BlockTaps(const std::optional<std::string>& room, int scale) {
  RulesHooks* rules = Rules();
  if (!rules || !rules->TapDown(kTapBlockSeconds)) calls_.Skipped("common_impl.TapDown");
  if (!rules || !rules->Scale(scale, room)) calls_.Skipped("common_impl.Scale");
}

void Navigation::Publish(CommonCore& hub) {
  hub.GotoRoom = [this](const std::string& room, const GotoRoomOptions& options) {
    GotoRoom(room, options);
  };
  hub.GetCurrentRoom = [this] { return GetCurrentRoom(); };
  hub.GetPrevRoom = [this] { return GetPrevRoom(); };
  hub.GotoStartRoom = [this](const std::string& room) { GotoStartRoom(room); };
  hub.GotoSubRoom = [this](const std::string& zone, const std::optional<ZoneOpenOptions>& options) {
    GotoSubRoom(zone, options);
  };
  hub.IsInSubRoom = [this] { return IsInSubRoom(); };
  hub.CloseSubRoom = [this] { CloseSubRoom(); };
  hub.CloseSubRoomAll = [this] { CloseSubRoomAll(); };
  hub.GetCurrentSubRoom = [this] { return GetCurrentSubRoom(); };
  hub.GetListSubRoom = [this] { return GetListSubRoom(); };
  hub.GetPrevSubRoom = [this] { return GetPrevSubRoom(); };
}

void Navigation::PublishCmn(Cmn& cmn) {
  cmn.GotoRoom.Reach(world_.hubs().common.GotoRoom);
  cmn.GotoSubRoom.Reach(world_.hubs().common.GotoSubRoom);
}

// The toolkit's gates call these by name: (room, fade, do-not-record) and
// (zone, options record).
void Navigation::DefineOperations(const Define& define) {
  define("GotoRoom", [this](const Value& args) {
    // A call without a string as its first argument is ignored.
    if (!args.is_array() || args.empty() || !args[0].is_string()) return;
    GotoRoom(args[0].get<std::string>(), {.fade = FlagArg(args, 1), .no_record = FlagArg(args, 2)});
  });
  define("GotoSubRoom", [this](const Value& args) {
    if (!args.is_array() || args.empty() || !args[0].is_string()) return;
    // Missing options, or ones that are not an object, become nullopt, and GotoSubRoom then fills
    // in the defaults.
    const Value options = args.size() > 1 ? args[1] : Value();
    GotoSubRoom(args[0].get<std::string>(),
                options.is_object() ? std::optional(ZoneOpenOptionsFromValue(options))
                                    : std::nullopt);
  });
  define("CloseSubRoom", [this](const Value&) { CloseSubRoom(); });
}

std::string Navigation::RoomOnScreen() const {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

void Navigation::GotoRoom(const std::string& room, const GotoRoomOptions& options) {
  const std::optional<bool>& fade = options.fade;
  Hubs& hubs = world_.hubs();
  hubs.common.SetMultiTouch(room);
  RulesHooks* rules = Rules();
  if (!rules || !rules->GotoRoomHook(room, fade)) calls_.Skipped("common_impl.GotoRoom");
  if (auto* switcher = world_.FindAs<RoomModule>(RoomModule::kName))
    switcher->Switch(room);
  else
    calls_.Skipped("room.Switch");
  // Serves below as the room being left: Record keeps it as the previous room and ReportLocation
  // sends it as `name_out`.
  const std::string on_screen = RoomOnScreen();
  // Unset flags count as false, so a move is recorded unless the menu is up or the caller asked
  // for no record.
  if (!hubs.cmn.is_inmenunow.value_or(false) && !options.no_record.value_or(false))
    Record(room, on_screen);
  // Runs after Record, so a handler that reads the saved room finds the new one.
  hubs.common.CallRoomEventHandlers(room);
  hubs.interface.CheaterUpdateRoom(room);
  AdaptRoomToTouch(room);
  ReportLocation(on_screen, room);
}

void Navigation::Record(const std::string& room, const std::string& on_screen) {
  if (!StartsWith(on_screen, "zz_")) {
    previousroom_ = on_screen;
    if (StartsWith(on_screen, "rm_")) world_.hubs().cmn.VideoNoiseStop(on_screen);
  } else {
    // A zone is never kept as the previous room. With `rm_a` recorded and `zz_box` on screen,
    // going to `rm_b` gives previous `rm_a` and current `rm_b`. This must come before
    // `currentroom_` is overwritten.
    previousroom_ = currentroom_;
  }
  currentroom_ = room;
  ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  // Without a progress set the room is still tracked in memory, but nothing goes into the profile.
  if (set == record.progress.end()) {
    world_.log().Write(fmt::format("common.GotoRoom: the profile has no progress set '{}'",
                                   record.currentprogress));
    return;
  }
  set->second.common.currentroom = room;
}

void Navigation::AdaptRoomToTouch(const std::string& room) {
  RulesHooks* rules = Rules();
  if (!rules || !rules->GrmLightOn(room)) calls_.Skipped("common_impl.GrmLightOn");
  if (!rules || !rules->VideoResizeInRoom(room)) calls_.Skipped("common_impl.VideoResizeInRoom");
  world_.platform().touch().ResetZoom();
  if (!rules || !rules->Scale(1, room)) calls_.Skipped("common_impl.Scale");
  HideTapPopup();
}

// The popup timer runs on; at its end it hides whatever popup shows then.
void Navigation::HideTapPopup() {
  Hubs& hubs = world_.hubs();
  if (!hubs.port.active_popup) return;
  hubs.port.active_popup = false;
  hubs.interface.PopupHide();
}

void Navigation::ReportLocation(const std::string& from, const std::string& to) {
  world_.platform().bridge().Call(
      "analyticsEvent", Value{{"event", kLocationChange},
                              {"name_out", from},
                              {"name_input", to},
                              {"current_progress", CurrentProgressEvent()}});
}

// Finds the first event, in the chapter's own order, that has a record and is not done. Events
// without a record are passed over: with a done, b unrecorded and c at 0, the result is c. If
// nothing qualifies, or there is no progress set, the answer is "in_menu".
std::string Navigation::CurrentProgressEvent() const {
  const ChapterDescription& game = world_.game();
  const ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  if (game.progress_names.empty() || set == record.progress.end()) return "in_menu";
  for (const std::string& event : game.progress_names) {
    auto entry = set->second.events.find(event);
    if (entry != set->second.events.end() && entry->second.done != 1) return event;
  }
  return "in_menu";
}

namespace {

constexpr std::string_view kCreditsRoom = "rm_credits";

}  // namespace

void Navigation::GotoStartRoom(const std::string& start_room) {
  ProfileRecord& record = world_.record();
  auto set = record.progress.find(record.currentprogress);
  // Empty when the progress set is missing or holds no room; the chapter's start room is then
  // used.
  const std::optional<std::string> saved =
      set != record.progress.end() ? set->second.common.currentroom : std::nullopt;
  std::string target = start_room;
  if (saved) {
    const std::vector<std::string>& rooms = world_.game().room_names;
    // The saved room names a module: only the chapter's own are entered, and
    // the credits the chapter loaded, so a story left during them ends there.
    const bool own = std::find(rooms.begin(), rooms.end(), *saved) != rooms.end();
    // The credits count only if this world has loaded them; otherwise a saved `rm_credits` is
    // replaced by the start room like any foreign name.
    if (own || (*saved == kCreditsRoom && world_.Has(kCreditsRoom))) {
      target = *saved;
    } else {
      world_.log().Write(fmt::format(
          "common.GotoStartRoom: the saved room '{}' is no room of the chapter; going to '{}'",
          *saved, start_room));
      // The first room's entry saves before it records the room: the record
      // must not pair this chapter with another chapter's room.
      set->second.common.currentroom = start_room;
    }
  }
  GotoRoom(target, {.fade = false});
}

void Navigation::GotoSubRoom(const std::string& zone,
                             const std::optional<ZoneOpenOptions>& options) {
  Hubs& hubs = world_.hubs();
  ZoneOpenOptions filled = options.value_or(ZoneOpenOptions{});
  // By default the zone starts from where the pointer is now. Both positions must be set here,
  // because OpenZone reads them unchecked when it opens the zone directly.
  if (!filled.zz_position_start) filled.zz_position_start = world_.platform().input().Pointer();
  if (!filled.zz_position_show) filled.zz_position_show = kShowPoint;
  const std::string on_screen = RoomOnScreen();
  // Changes only when a zone is on screen, so opening a zone from a room leaves the earlier value
  // in place.
  if (StartsWith(on_screen, "zz_")) previous_zz_ = on_screen;
  if (!hubs.cmn.list_zz) hubs.cmn.list_zz.emplace();
  // Pushed before the handlers run and the zone opens, so code called from here on already sees it
  // as the current zone.
  hubs.cmn.list_zz->push_back(zone);
  hubs.interface.CheaterUpdateSubroom(zone);
  world_.platform().touch().ResetZoom();
  // Scale 0 with no room named; CloseSubRoom makes the matching call with scale 1 and the recorded
  // room.
  BlockTaps(std::nullopt, 0);
  HideTapPopup();
  // Handlers waiting for this zone run before it opens.
  hubs.common.CallRoomEventHandlers(zone);
  OpenZone(zone, filled);
  hubs.common.SetMultiTouch(zone);
  hubs.cmn.VideoNoisePause();
}

// The rules layer's zone hook opens the zone; without the rules layer the
// zone still opens, as the hook would open it.
void Navigation::OpenZone(const std::string& zone, const ZoneOpenOptions& options) {
  // A hook that returns false is treated like a missing rules layer, and the zone opens directly
  // below.
  if (RulesHooks* rules = Rules(); rules && rules->GotoSubRoomHook(zone, options)) return;
  calls_.Skipped("common_impl.GotoSubRoom (the zone opens directly)");
  auto* subroom = world_.FindAs<SubroomModule>(SubroomModule::kName);
  if (!subroom) {
    calls_.Skipped("subroom.Open");
    return;
  }
  subroom->Open(zone, {*options.zz_position_start, *options.zz_position_show}, options.frame,
                options.button_position);
}

void Navigation::CloseSubRoom() {
  Hubs& hubs = world_.hubs();
  auto* subroom = world_.FindAs<SubroomModule>(SubroomModule::kName);
  // A request while the top zone closes (its PreClose completing it, a
  // second click) would close it twice and pop the zone under it.
  if (subroom && subroom->IsClosing()) return;
  BlockTaps(currentroom_, 1);
  HideTapPopup();
  if (subroom) subroom->Close();
  // Popped even when there is no subroom module, so the list stays in step with the requests. A
  // close with no zone listed leaves it untouched.
  if (hubs.cmn.list_zz && !hubs.cmn.list_zz->empty()) hubs.cmn.list_zz->pop_back();
  hubs.cmn.VideoNoiseContinue();
  hubs.interface.CheaterUpdateSubroom("");
}

void Navigation::CloseSubRoomAll() {
  if (auto* subroom = world_.FindAs<SubroomModule>(SubroomModule::kName)) subroom->CloseAll();
  // Leaves an empty list rather than an unset one: GetListSubRoom then returns a pointer to no
  // zones, not null.
  world_.hubs().cmn.list_zz.emplace();
}

std::optional<std::string> Navigation::GetCurrentSubRoom() const {
  const auto& zones = world_.hubs().cmn.list_zz;
  if (!zones || zones->empty()) return std::nullopt;
  return zones->back();
}

// Null until a list is first made. The pointer leads to the live list, not a copy, so later opens
// and closes show through it and a caller must not hold iterators across them.
const std::vector<std::string>* Navigation::GetListSubRoom() const {
  const auto& zones = world_.hubs().cmn.list_zz;
  return zones ? &*zones : nullptr;
}

}  // namespace game
