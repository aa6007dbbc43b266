/*
 * Finds the next walkthrough step the player can perform, working from hint records, gates and the
 * state of scene objects. SmartHint_Init walks the progress names in order, files each recorded
 * step under its zone or room, and links places through zones and gates. A request then takes the
 * first active step of a place, or, among the places under a room, the one with the lowest
 * walkthrough position. The tables are shared with their owner and must be built first.
 * SmartHint_GetNearestPrg also refreshes them before searching, which the other searches leave to
 * their caller.
 */
#include "game/toolkit/smart_hint_search.h"

#include <algorithm>
#include <array>

#include "game/shared/hubs.h"
#include "game/toolkit/place_relations.h"
#include "game/toolkit/string_helpers.h"
#include "game/shared/hubs/common_impl_hints.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;

// A name without "_" comes back whole, because substr then runs to the end.
std::string FirstPiece(const std::string& name) { return name.substr(0, name.find('_')); }

// "grm_hall_study" leads to "rm_study".
std::optional<std::string> GateTarget(const std::string& gate) {
  const std::vector<std::string> pieces = Divide(gate, std::nullopt);
  // Three pieces are needed for the target, and two letters in the first so that something is left
  // once the leading one is dropped.
  if (pieces.size() < 3 || pieces[0].size() < 2) return std::nullopt;
  return pieces[0].substr(1) + "_" + pieces[2];
}

// Keeps the order of first insertion, which the searches later follow.
void AppendUnique(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

std::optional<HintRecord> SmartHintSearch::Record(const std::string& event) {
  return world_.hubs().common_impl.FindHintRecord(event);
}

bool SmartHintSearch::Done(const std::string& event) {
  return world_.hubs().cmn.IsEventDone(event);
}

// Gives an empty name when there is no room module, which the searches then handle as a place
// without steps.
std::string SmartHintSearch::RoomOnScreen() const {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

// smart_hint takes the steps still open when the tables are built, smart_hint_full takes done ones
// too. Both stay in walkthrough order because SmartHint_Init adds them in that order.
void SmartHintSearch::AddStep(const std::string& place, const std::string& event, bool done) {
  if (!done) tables_.smart_hint[place].push_back(event);
  tables_.smart_hint_full[place].push_back(event);
}

// Links both ways: the place names its holder, and the room lists the place once.
void SmartHintSearch::Connect(const std::string& place, const std::string& room) {
  tables_.smart_hint_connections[place].holder = room;
  AppendUnique(tables_.smart_hint_connections[room].places, place);
}

// Needs record.zz to be set, which SmartHint_Init checks. The first record with a known room
// settles where a zone hangs; later records of the same zone change nothing.
void SmartHintSearch::ConnectZone(const HintRecord& record) {
  const std::string& zz = *record.zz;
  const std::vector<std::string>& rooms = world_.game().room_names;
  if (tables_.smart_hint_connections.contains(zz) ||
      std::find(rooms.begin(), rooms.end(), record.room) == rooms.end())
    return;
  const std::optional<std::string> owner = relations_.Owner(zz);
  if (!owner) {
    Connect(zz, record.room);
    return;
  }
  if (!tables_.smart_hint_connections.contains(*owner)) Connect(*owner, record.room);
  // A nested zone is listed under the room as well, since the room search does not descend through
  // zones. With zz_lid owned by zz_box in rm_hall, rm_hall lists both, while the holder of zz_lid
  // is zz_box.
  AppendUnique(tables_.smart_hint_connections[record.room].places, zz);
  tables_.smart_hint_connections[zz].holder = *owner;
}

// The parent comes from gate sets scanned for earlier events, so a zoomable room that no scanned
// holder leads to yet is not linked by this event. Once linked, the parent's search also descends
// into the room.
void SmartHintSearch::ConnectZoomable(const std::string& room, const std::string& event) {
  if (!relations_.IsZoomable(room)) return;
  const std::optional<std::string> parent = tables_.RoomParent(room);
  if (!parent) return;
  tables_.smart_hint_full[*parent].push_back(event);
  AppendUnique(tables_.smart_hint_connections[*parent].places, room);
}

std::optional<std::string> SmartHintSearch::HolderOf(const std::string& event,
                                                     const HintRecord* record) {
  if (record) return record->room;
  if (!event.starts_with("opn_")) return std::nullopt;
  // An opening event without a record still names its room: "opn_study" gives "rm_study", provided
  // that object exists in the scene.
  const std::string room = "rm_" + event.substr(4);
  if (world_.platform().scene().Exists(room)) return room;
  return std::nullopt;
}

void SmartHintSearch::ScanGates(const std::optional<std::string>& holder) {
  if (!holder || tables_.smart_hint_connections_full.contains(*holder)) return;
  tables_.holder_order.push_back(*holder);
  // The entry is created before the gates are read, so a holder without gates also counts as
  // scanned and a gate leading back to the holder itself is dropped.
  std::vector<std::string>& set = tables_.smart_hint_connections_full[*holder];
  for (const std::string& gate : SmartHint_GetObjGates(*holder)) {
    const std::optional<std::string> target = GateTarget(gate);
    // Targets already scanned are left out, which keeps the links one-way. If rm_hall was scanned
    // first and lists rm_study, the gate from rm_study back to rm_hall adds nothing, so following
    // the links can't run in a circle.
    if (target && !tables_.smart_hint_connections_full.contains(*target))
      AppendUnique(set, *target);
  }
}

void SmartHintSearch::SmartHint_Init() {
  tables_.Clear();
  tables_.built = true;
  const std::vector<std::string>& names = world_.game().progress_names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& event = names[i];
    // Positions count from 1, so the first progress name gets 1 and a lower number means earlier
    // in the walkthrough.
    tables_.smart_hint_prg_id[event] = static_cast<int>(i + 1);
    const std::optional<HintRecord> record = Record(event);
    // A zone takes precedence over the room: a step with a zone is filed under the zone alone, and
    // the room reaches it through its list of places.
    if (record && record->zz && !record->zz->empty()) {
      AddStep(*record->zz, event, Done(event));
      ConnectZone(*record);
    } else if (record) {
      AddStep(record->room, event, Done(event));
      ConnectZoomable(record->room, event);
    }
    ScanGates(HolderOf(event, record ? &*record : nullptr));
  }
  // Runs last so that whatever binds here sees complete tables.
  if (bind_) bind_();
}

// Drops finished steps from the front of each list, up to the first open one. With a done, b open
// and c done, the list a, b, c becomes b, c; c goes once b is done. Dropped steps come back only
// through a new SmartHint_Init.
void SmartHintSearch::SmartHint_Refresh() {
  for (auto it = tables_.smart_hint.begin(); it != tables_.smart_hint.end();) {
    std::vector<std::string>& list = it->second;
    const auto first_open =
        std::find_if(list.begin(), list.end(), [this](const std::string& e) { return !Done(e); });
    list.erase(list.begin(), first_open);
    // An emptied list loses its entry, so a lookup finds no list instead of an empty one; erase
    // returns the next place to visit.
    it = list.empty() ? tables_.smart_hint.erase(it) : std::next(it);
  }
}

// An absent name or a missing object counts as not taking input, so callers can pass optional
// record fields directly.
bool SmartHintSearch::TakesInput(const std::optional<std::string>& obj) const {
  const platform::SceneGraph& scene = world_.platform().scene();
  return obj && scene.Exists(*obj) && scene.GetNum(*obj, Num::input) != 0.0;
}

// Decides by the record's type. A "use" step needs both its place and a usable inventory item,
// while "click" and "win" steps also count as active once their event has started, even if the
// place takes no input.
bool SmartHintSearch::IsActivePrg(const std::string& event) {
  if (Done(event)) return false;
  const std::optional<HintRecord> r = Record(event);
  if (!r) return false;
  if (r->type == "get") return TakesInput(r->get_obj);
  if (r->type == "use")
    return TakesInput(r->use_place) && r->inv_obj && SmartHint_IsInvItemUsable(*r->inv_obj);
  if (r->type == "click") return TakesInput(r->clk_place) || world_.hubs().cmn.IsEventStart(event);
  if (r->type == "win") return TakesInput(r->use_place) || world_.hubs().cmn.IsEventStart(event);
  return false;
}

bool SmartHintSearch::SmartHint_IsInvItemUsable(const std::string& item) {
  const platform::SceneGraph& scene = world_.platform().scene();
  if (item == "obj_helper_cursor_drag")
    return world_.Find("int_helper") && scene.Exists(item) &&
           scene.GetNum(item, Num::visible) != 0.0;
  if (!scene.Exists(item)) return false;
  const ProfileRecord& record = world_.record();
  // In this progress mode the item has to sit directly in the panel slot; the inventory bar is not
  // consulted.
  if (record.currentprogress == "scr") return scene.ParentName(item) == "spr_panelscr_slot";
  // "inv_key" is looked up under "hub_int_inventory_key"; a name without the "inv_" prefix is
  // appended unchanged.
  const std::string holder =
      "hub_int_inventory_" + (item.starts_with("inv_") ? item.substr(4) : item);
  if (!scene.Exists(holder)) return false;
  bool in_bar = false;
  // Climbs the parents until the inventory bar is found or the top is reached, where the parent
  // name is empty.
  for (std::string at = scene.ParentName(holder); !at.empty() && !in_bar; at = scene.ParentName(at))
    in_bar = at == "obj_int_inventory";
  return in_bar && scene.GetNum(item, Num::drag) != 0.0;
}

// The gate of the first listed step stands for the whole place, so this depends on
// SmartHint_Refresh having removed finished steps from the front.
bool SmartHintSearch::FirstGateOpen(const std::vector<std::string>& list) {
  if (list.empty()) return false;
  const std::optional<HintRecord> first = Record(list.front());
  return first && TakesInput(first->zz_gate);
}

// The list is in walkthrough order, so the first active step is also the earliest.
SmartHintSearch::Answer SmartHintSearch::FirstActive(const std::string& place) {
  const std::vector<std::string>* list = tables_.List(tables_.smart_hint, place);
  if (!list) return std::nullopt;
  for (const std::string& event : *list)
    if (IsActivePrg(event)) return event;
  return std::nullopt;
}

// An open window is searched without the gate check that InSubRoom makes.
SmartHintSearch::Answer SmartHintSearch::InDeploy(const std::string& window) {
  return FirstActive(window);
}

SmartHintSearch::Answer SmartHintSearch::InSubRoom(const std::string& zone) {
  const std::vector<std::string>* list = tables_.List(tables_.smart_hint, zone);
  if (!list || !FirstGateOpen(*list)) return std::nullopt;
  return FirstActive(zone);
}

// Offers the scene's win step when a single step is left in the list and the gate of the win
// record takes input.
SmartHintSearch::Answer SmartHintSearch::WinOfScene(const std::string& place,
                                                    const std::vector<std::string>& list) {
  const std::string win = "win_" + Rest(place);
  const std::optional<HintRecord> record = Record(win);
  if (record && TakesInput(record->zz_gate) && list.size() == 1) return win;
  return std::nullopt;
}

SmartHintSearch::Answer SmartHintSearch::SmartHint_GetNearestPrg_InMgHo(const std::string& place) {
  const std::vector<std::string>* found = tables_.List(tables_.smart_hint, place);
  if (!found || !FirstGateOpen(*found)) return std::nullopt;
  const std::vector<std::string> list = *found;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& event = list[i];
    const std::optional<HintRecord> r = Record(event);
    if (r && r->type == "win") {
      // A started win is the answer at once. One not yet started counts only at the head of the
      // list, with both its place and its gate taking input; otherwise the loop moves on, and
      // WinOfScene has the last word.
      if (Done(event)) continue;
      if (world_.hubs().cmn.IsEventStart(event)) return event;
      if (i == 0 && TakesInput(r->use_place) && TakesInput(r->zz_gate)) return event;
    } else if (IsActivePrg(event)) {
      return event;
    }
  }
  return WinOfScene(place, list);
}

// An absent or unknown step gets kNoStep, which the strict comparison in the room search can't
// accept as better.
int SmartHintSearch::Position(const Answer& event) const {
  if (!event) return kNoStep;
  const auto it = tables_.smart_hint_prg_id.find(*event);
  return it == tables_.smart_hint_prg_id.end() ? kNoStep : it->second;
}

// The room's own active step wins outright, even if a place under the room holds an earlier one.
// Failing that, the places compete by position: answers at 12 and 7 give the one at 7.
SmartHintSearch::Answer SmartHintSearch::SmartHint_GetNearestPrg_InRoom(const std::string& room) {
  if (Answer own = FirstActive(room)) return own;
  const PlaceConnection* connection = tables_.Connection(room);
  if (!connection) return std::nullopt;
  const std::vector<std::string> places = connection->places;
  Answer best;
  int best_position = kNoStep;
  for (const std::string& place : places) {
    Answer answer;
    if (place.starts_with("zz"))
      answer = InSubRoom(place);
    else if (place.starts_with("rm"))
      answer = place != room && relations_.IsZoomable(place) ? SmartHint_GetNearestPrg_InRoom(place)
                                                             : std::nullopt;
    else
      answer = SmartHint_GetNearestPrg_InMgHo(place);
    if (const int position = Position(answer); position < best_position) {
      best_position = position;
      best = answer;
    }
  }
  return best;
}

SmartHintSearch::Answer SmartHintSearch::SmartHint_GetNearestPrg_InRmMgHo(
    std::optional<std::string> place) {
  const std::string at = place.value_or(RoomOnScreen());
  if (at.starts_with("rm")) return SmartHint_GetNearestPrg_InRoom(at);
  return SmartHint_GetNearestPrg_InMgHo(at);
}

SmartHintSearch::Answer SmartHintSearch::SmartHint_GetNearestPrg() {
  if (!tables_.built) return std::nullopt;
  // Has to come before the searches, which read the front and the length of the lists.
  SmartHint_Refresh();
  Hubs& hubs = world_.hubs();
  const std::string window = hubs.interface.GetCurrentInv();
  if (!window.empty()) {
    // The window's steps may be filed under its own name or under that name with "deploy_" in
    // front. If none is active, the search falls back to the place on screen.
    Answer answer = InDeploy(tables_.smart_hint.contains(window) ? window : "deploy_" + window);
    return answer ? answer : SmartHint_GetNearestPrg_InRmMgHo(std::nullopt);
  }
  if (const std::optional<std::string> zone = hubs.common.GetCurrentSubRoom()) {
    Answer answer = InSubRoom(*zone);
    return answer ? answer : SmartHint_GetNearestPrg_InRmMgHo(std::nullopt);
  }
  return SmartHint_GetNearestPrg_InRmMgHo(std::nullopt);
}

SmartHintSearch::Answer SmartHintSearch::SmartHint_GetNearestPrg_Full(
    const NearestPrgOptions& where) {
  const std::string start = where.room.value_or(RoomOnScreen());
  const std::string back = where.from.value_or(start);
  if (Answer here = SmartHint_GetNearestPrg_InRoom(start)) return here;
  const std::vector<std::string> rooms = SmartHint_GetConnectedActiveRooms(start, back);
  // Direct neighbours are all tried before going deeper, so a step one gate away beats one two
  // gates away.
  for (const std::string& next : rooms)
    if (next != back)
      if (Answer answer = SmartHint_GetNearestPrg_InRoom(next)) return answer;
  // Each deeper search passes the current room as the one it came from. The recursion ends because
  // ScanGates records no link to a holder scanned earlier.
  for (const std::string& next : rooms)
    if (next != back)
      if (Answer answer = SmartHint_GetNearestPrg_Full({.room = next, .from = start}))
        return answer;
  return std::nullopt;
}

// The holder's own children, and those of its gate group when it has one.
std::vector<std::string> SmartHintSearch::SmartHint_GetObjGates(const std::string& obj) {
  static constexpr std::array<std::string_view, 4> kKinds = {"grm", "gho", "gmg", "gzz"};
  const platform::SceneGraph& scene = world_.platform().scene();
  std::vector<std::string> gates;
  if (!scene.Exists(obj)) return gates;
  std::vector<std::string> children = scene.ChildNames(obj);
  // For "rm_hall" the group is "obj_hall_gates"; its children follow the holder's own in the
  // result.
  const std::string group = "obj_" + Rest(obj) + "_gates";
  if (scene.Exists(group)) {
    const std::vector<std::string> grouped = scene.ChildNames(group);
    children.insert(children.end(), grouped.begin(), grouped.end());
  }
  for (const std::string& child : children)
    if (std::find(kKinds.begin(), kKinds.end(), FirstPiece(child)) != kKinds.end())
      AppendUnique(gates, child);
  return gates;
}

std::vector<std::string> SmartHintSearch::SmartHint_GetConnectedRooms(const std::string& room,
                                                                      const std::string& except) {
  std::vector<std::string> rooms;
  const std::vector<std::string>* set = tables_.List(tables_.smart_hint_connections_full, room);
  if (!set) return rooms;
  for (const std::string& place : *set)
    if (place.starts_with("rm") && place != except) rooms.push_back(place);
  return rooms;
}

// A recorded link is not enough: the gate object must take input now. From rm_hall to rm_study
// that is "grm_hall_study".
std::vector<std::string> SmartHintSearch::SmartHint_GetConnectedActiveRooms(
    const std::string& room, const std::string& except) {
  std::vector<std::string> active;
  for (const std::string& target : SmartHint_GetConnectedRooms(room, except))
    if (TakesInput("grm_" + Rest(room) + "_" + Rest(target))) active.push_back(target);
  return active;
}

// Takes the first reachable room whose "opn_" event is not done, in the order the gates were
// found.
SmartHintSearch::Answer SmartHintSearch::SmartHint_GetConnectedActiveNotOpenedRoom(
    const std::string& room, const std::string& except) {
  for (const std::string& target : SmartHint_GetConnectedActiveRooms(room, except))
    if (!Done("opn_" + Rest(target))) return target;
  return std::nullopt;
}

// Nested zones are included, because ConnectZone lists them under the room too.
std::vector<std::string> SmartHintSearch::SmartHint_GetZzListInRoom(const std::string& room) {
  std::vector<std::string> zones;
  const PlaceConnection* connection = tables_.Connection(room);
  if (!connection) return zones;
  for (const std::string& place : connection->places)
    if (place.starts_with("zz")) zones.push_back(place);
  return zones;
}

}  // namespace game::toolkit
