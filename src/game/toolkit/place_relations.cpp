/*
 * Answers how rooms, zones and gates belong together, and drives zone completion, room zoom and
 * tinting. Relations come from the prebuilt tables, the room and subroom modules, the object tree
 * and the pieces of the names themselves. Completion starts from a progress name, finds its zone
 * through the hint records, checks that zone's events, then hides or removes the gate and leaves
 * the place. Checked zones and tinted children are remembered between calls.
 */
#include "game/toolkit/place_relations.h"

#include <array>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/owner_lookup.h"
#include "game/toolkit/string_helpers.h"
#include "game/toolkit/table_helpers.h"
#include "game/toolkit/toolkit_notes.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Num;
using platform::TrackPlayer;
using platform::TrackTarget;
using platform::Value;

// Gives "" for an index past the end, so names with too few pieces do not fail here but yield
// shorter results.
std::string Piece(const std::string& name, std::size_t i) {
  const std::vector<std::string> pieces = Divide(name, std::nullopt);
  return i < pieces.size() ? pieces[i] : std::string();
}

std::string LastPiece(const std::string& name) {
  const std::vector<std::string> pieces = Divide(name, std::nullopt);
  return pieces.empty() ? std::string() : pieces.back();
}

// The record must be a JSON object; a missing or non-string field reads as "".
std::string Text(const Value& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// Moves and scales the room so that the target lands on the point (512, 384) less the offsets, or
// plays the way back. When an object or its placement is missing it returns early, and func_end is
// not called.
void PlaceRelations::Zoom(const RoomZoomParams& z) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  if (!scene.Exists(z.room_obj) || !scene.Exists(z.target_obj)) {
    LdTrace(world_, {"Error in ld.Room.Zoom: object not exist", z.room_obj, z.target_obj});
    return;
  }
  // Zooming out must end with the room at 0, 0. The reset comes before the position is read below,
  // because that reading becomes the end point of the move.
  if (!z.inout) {
    scene.SetNum(z.room_obj, Num::pos_x, 0.0);
    scene.SetNum(z.room_obj, Num::pos_y, 0.0);
  }
  const auto target = scene.PlacementIn(z.target_obj, z.room_obj);
  if (!target) return;
  const double cx = 512.0 - z.x_offset;
  const double cy = 384.0 - z.y_offset;
  const std::array<double, 2> now = {scene.GetNum(z.room_obj, Num::pos_x),
                                     scene.GetNum(z.room_obj, Num::pos_y)};
  // With the room at 0, target x 700, scale 2 and no offset, x becomes 0 - 1400 + 512 = -888; the
  // scaled target then sits at -888 + 1400 = 512.
  const std::array<double, 2> zoomed = {now[0] - target->x * z.sc + cx,
                                        now[1] - target->y * z.sc + cy};
  const std::array<double, 2> from = z.inout ? now : zoomed;
  const std::array<double, 2> to = z.inout ? zoomed : now;
  const double scale_from = z.inout ? 1.0 : z.sc;
  const double scale_to = z.inout ? z.sc : 1.0;
  // Both tracks finish after half of animtime, so func_end comes then and not after the full time.
  const double half = z.animtime / 2.0;
  // The position track carries func_end because it plays even when scaling is turned off.
  p.tracks().Play(z.room_obj, TrackTarget::Pos(),
                  {{0.0, 0, {from[0], from[1], 0.0}}, {half, 2, {to[0], to[1], 0.0}}}, false,
                  z.func_end);
  if (z.not_scale) return;
  p.tracks().Play(z.room_obj, TrackTarget::ScalePair(),
                  {{0.0, 0, {scale_from, scale_from, 0.0}}, {half, 2, {scale_to, scale_to, 0.0}}},
                  false);
}

// A room without a scene module, or one that gives no flags, counts as not zoomable. Only the
// first flag of the pair is used.
bool PlaceRelations::IsZoomable(const std::string& room) {
  auto* scene = world_.FindAs<SceneModule>(room);
  if (!scene) return false;
  const std::optional<std::pair<bool, bool>> zoomable = scene->IsZoomable();
  return zoomable && zoomable->first;
}

std::string PlaceRelations::Current() {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

std::optional<std::string> PlaceRelations::Parent(const std::string& place) {
  // Until the tables are built the parent is unknown, and ParentGate and GateAwailable then answer
  // nothing too.
  if (!tables_.built) return std::nullopt;
  return tables_.RoomParent(place);
}

std::optional<std::string> PlaceRelations::ParentGate(const std::string& place) {
  const std::optional<std::string> parent = Parent(place);
  if (!parent) return std::nullopt;
  // A place with pieces "rm", "hall" under a parent with pieces "rm", "yard" has the gate
  // "grm_yard_hall".
  return "g" + Piece(place, 0) + "_" + Piece(*parent, 1) + "_" + Piece(place, 1);
}

bool PlaceRelations::Opened(const std::string& place) {
  if (place.find('_') == std::string::npos) return false;
  return world_.hubs().ld.CheckRequirements(Value("opn_" + Rest(place)), false) != 0;
}

// Three answers: absent when the gate has no name or no object in the scene, otherwise whether its
// input is switched on.
std::optional<bool> PlaceRelations::GateAwailable(const std::string& place) {
  const std::optional<std::string> gate = ParentGate(place);
  const platform::SceneGraph& scene = world_.platform().scene();
  if (!gate || !scene.Exists(*gate)) return std::nullopt;
  return scene.GetNum(*gate, Num::input) != 0.0;
}

std::optional<std::string> PlaceRelations::SubCurrent() {
  return world_.hubs().common.GetCurrentSubRoom();
}

std::optional<std::string> PlaceRelations::Owner(const std::string& zone) {
  const auto* subroom = world_.FindAs<SubroomModule>(SubroomModule::kName);
  return subroom ? subroom->GetSubRoomOwner(zone) : std::nullopt;
}

// Sources are tried in a fixed order: the subroom module's owner, the holder in the connection
// table, then the nearest place above the zone in the object tree. Without an argument the current
// zone is used.
std::optional<std::string> PlaceRelations::SubParent(std::optional<std::string> zone) {
  if (!zone) zone = SubCurrent();
  if (!zone) return std::nullopt;
  if (std::optional<std::string> owner = Owner(*zone)) return owner;
  if (const PlaceConnection* c = tables_.Connection(*zone); c && c->holder) return c->holder;
  return ObjGetOwnerZzRmMgHo(world_.platform().scene(), *zone);
}

std::optional<std::string> PlaceRelations::Gate(std::optional<std::string> zone) {
  if (!zone) zone = SubCurrent();
  if (!zone) return std::nullopt;
  const std::optional<std::string> parent = SubParent(zone);
  if (!parent) return std::nullopt;
  // Takes the last pieces, unlike ParentGate: a parent ending in "hall" and a zone ending in
  // "drawer" give "gzz_hall_drawer".
  return "gzz_" + LastPiece(*parent) + "_" + LastPiece(*zone);
}

std::optional<std::string> PlaceRelations::OwnerGate(std::optional<std::string> zone) {
  if (!zone) zone = SubCurrent();
  if (!zone) return std::nullopt;
  const std::optional<std::string> owner = Owner(*zone);
  // For a zone with an owner this is the owner's gate; without one it is the zone's own.
  return Gate(owner ? owner : zone);
}

std::optional<bool> PlaceRelations::IsZz(const std::string& name) {
  if (name.empty()) return std::nullopt;
  return name.starts_with("zz");
}

void PlaceRelations::CloseSubRoom() {
  Hubs& hubs = world_.hubs();
  hubs.common.CloseSubRoom();
  hubs.common_impl.FrameSubroom_Click();
  hubs.interface.CheaterUpdateSubroom("");
}

// With is_zone set, the progress text already is the zone's name and passes through; otherwise the
// hint record supplies it, and an empty zone counts as none.
std::optional<std::string> PlaceRelations::ZoneOf(const std::string& progress, bool is_zone) {
  if (is_zone) return progress;
  const std::optional<HintRecord> record = world_.hubs().common_impl.FindHintRecord(progress);
  if (!record || !record->zz || record->zz->empty()) return std::nullopt;
  return record->zz;
}

std::vector<std::string> PlaceRelations::ZoneEvents(const std::string& zone,
                                                    const std::optional<std::string>& type,
                                                    bool no) {
  std::vector<std::string> events;
  auto* rules = world_.FindAs<CommonImplModule>("common_impl");
  if (!rules) return events;
  for (const auto& [event, record] : rules->hint().records) {
    if (!record.is_object() || Text(record, "zz") != zone) continue;
    // Skips a record when its match result equals `no`. For type "use", `no` = false keeps the
    // "use" records and `no` = true keeps the others; without a type all of the zone's records
    // stay.
    if (type && (Text(record, "type") == *type) == no) continue;
    events.push_back(event);
  }
  return events;
}

bool PlaceRelations::AllDone(const std::vector<std::string>& events) {
  Value list = Value::array();
  for (const std::string& e : events) list.push_back(e);
  return world_.hubs().ld.CheckRequirements(list, false) != 0;
}

// Tells whether a zone's events are all done. With a type in the filter, `progress` is read as a
// zone name and the events are gathered afresh each time; without one the result is cached per
// zone.
bool PlaceRelations::ZzCompleteCheck(const std::string& progress,
                                     const CompleteCheckOptions& filter) {
  const std::optional<std::string>& typep = filter.type;
  const std::optional<std::string> zone = ZoneOf(progress, typep.has_value());
  if (!zone) {
    LdTrace(world_, {"Error: You try to check not zoomable progress " + progress +
                     " (ld_impl:public.ZzCompleteCheck)"});
    return false;
  }
  // Comes before the cache, so a zone already found complete still answers false while a note is
  // held for it.
  if (notes_.NoteHoldCount(*zone) > 0) return false;
  if (typep) return AllDone(ZoneEvents(*zone, typep, filter.invert));
  // An entry holds the zone's event list until all are done and then turns into true. The list is
  // gathered only on the first check that gets this far, so hint records added later are not
  // picked up, and a completed zone is not checked again.
  auto it = zz_complete_checked_.find(*zone);
  if (it == zz_complete_checked_.end())
    it = zz_complete_checked_.emplace(*zone, ZoneEvents(*zone, std::nullopt, false)).first;
  if (std::holds_alternative<bool>(it->second)) return true;
  if (!AllDone(std::get<std::vector<std::string>>(it->second))) return false;
  it->second = true;
  return true;
}

// 1 while a level loads or the developer console is executing progress; Complete then leaves out
// its screen changes.
int PlaceRelations::Loading() {
  if (world_.platform().device().LevelLoading()) return 1;
  const auto* console = world_.FindAs<DeveloperConsole>("cheater");
  return console && console->IsProgressExecutingNow() ? 1 : 0;
}

// Finishes a zone once its untyped check passes. The gate is always dealt with for "zz" and "inv",
// but closing the zone, hiding the inventory item or changing room happens only when nothing is
// loading. An empty result means not complete, no zone record or a wrong prefix.
SubRoomCompletion PlaceRelations::Complete(const std::string& progress,
                                           std::optional<std::string> room_after_mg) {
  if (!ZzCompleteCheck(progress, {})) return {};
  const std::optional<HintRecord> record = world_.hubs().common_impl.FindHintRecord(progress);
  if (!record || !record->zz) return {};
  const std::string kind = Piece(*record->zz, 0);
  if (kind != "zz" && kind != "inv" && kind != "mg") {
    LdTrace(world_,
            {"Error: in ld_impl.SubRoom.Complete. Wrong prefix of zz (allowed zz inv mg)", kind});
    return {};
  }
  const int loading = Loading();
  Hubs& hubs = world_.hubs();
  const std::string gate = record->zz_gate.value_or("");
  if (kind == "zz") {
    // Both flags are cleared so that the gate neither shows nor takes clicks.
    world_.platform().scene().SetParams(gate, {{"visible", 0}, {"input", 0}});
    if (!loading) CloseSubRoom();
  } else if (kind == "inv") {
    hubs.interface.InventoryItemRemove(gate);
    if (!loading) hubs.interface.DeployInvHide();
  } else if (!loading) {
    // The caller's room wins over the one in the hint record.
    hubs.cmn.GotoRoom(room_after_mg.value_or(record->room), {});
  }
  return {true, loading};
}

bool PlaceRelations::ZzIsStarted(const std::string& zone) {
  const std::vector<std::string>* list = tables_.List(tables_.smart_hint_full, zone);
  if (!list) return false;
  Hubs& hubs = world_.hubs();
  // One event that is done or started is enough; a zone with no list counts as not started.
  for (const std::string& event : *list)
    if (hubs.common_impl.IsEventDone(event) || hubs.common_impl.IsEventStart(event)) return true;
  return false;
}

// Fades the three colour channels to kTint, or back to 1.0 when `on` is false. Effects named "gfx"
// or "pfx" and listed exceptions keep their colour. Exceptions are checked on both calls, so the
// same list should be given when switching the tint off.
void PlaceRelations::TintChildren(const std::vector<std::string>& children, bool on,
                                  const Value& exceptions) {
  const double v = on ? kTint : 1.0;
  const platform::SceneGraph& scene = world_.platform().scene();
  for (const std::string& child : children) {
    const std::string kind = Piece(child, 0);
    // The list may come from an earlier call, so a child can be gone by now.
    if (kind == "gfx" || kind == "pfx" || !scene.Exists(child)) continue;
    if (exceptions.is_array() && Contains(exceptions, Value(child), false) == Value(true)) continue;
    world_.hubs().ld.Anim.Set(child, Value{{"color_r", v}, {"color_g", v}, {"color_b", v}},
                              Value(kTintTime), {});
  }
}

void PlaceRelations::Tint(const std::string& zz, bool on, const Value& exceptions) {
  const std::string zone = "zz_" + zz;
  const platform::SceneGraph& scene = world_.platform().scene();
  // The list is refreshed while the zone exists. When it does not, the miss is traced and the
  // children remembered from the last call are used, or none on a first call.
  std::vector<std::string>& list = tint_lists_["tint_list_for_" + zz];
  if (scene.Exists(zone))
    list = scene.ChildNames(zone);
  else
    LdTrace(world_, {"Error: in ld.SubRoom.Tint, zz not exist"});
  TintChildren(list, on, exceptions);
}

// Prefers the children of the overlay object and falls back to those of `zz` itself. Here `zz` is
// the full object name, whereas Tint adds the "zz_" prefix. With neither object present the
// remembered list is used without a trace.
void PlaceRelations::OverlayTint(const std::string& zz, bool on, const Value& exceptions) {
  const platform::SceneGraph& scene = world_.platform().scene();
  const std::string overlay = "obj_" + zz + "_overlay";
  std::vector<std::string>& list = tint_lists_["overlay_tint_list_for_" + zz];
  if (scene.Exists(overlay))
    list = scene.ChildNames(overlay);
  else if (scene.Exists(zz))
    list = scene.ChildNames(zz);
  TintChildren(list, on, exceptions);
}

}  // namespace game::toolkit
