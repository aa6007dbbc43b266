/*
 * Decides what dropping an inventory item does and runs the first reaction that fits. UseItem
 * collects the item's open hint records and tries each as a trip through a gate and then as a step
 * on the spot; after them come the extra reactions of the chapter's inventory module, and last the
 * wrong use. An open inventory window changes the test: the record must name that window and the
 * item must overlap the place. Hint records and extra reactions are copied before they run, so a
 * reaction may change the tables they came from.
 */
#include "game/toolkit/item_use_dispatcher.h"

#include <algorithm>

#include "game/levels/common/common_impl_module.h"
#include "game/toolkit/gates.h"
#include "game/toolkit/lock_and_trace.h"
#include "game/toolkit/requirements.h"
#include "game/toolkit/string_helpers.h"
#include "game/shared/protocols.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

using platform::Value;

std::optional<std::string> Text(const Value& record, const char* key) {
  const auto it = record.find(key);
  // A missing key and a value that is not text give the same empty result, so a malformed record
  // fails the comparisons instead of throwing.
  if (it == record.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::string Kind(const std::string& name) { return Prefix(name, std::nullopt).value_or(""); }

}  // namespace

void ItemUseDispatcher::UseItem(const std::string& obj) {
  // While blocked, no record is even looked at and the drop goes straight to the wrong use.
  if (!Blocked()) {
    for (const UseRecord& r : OpenRecordsOf(obj))
      if (TryGate(obj, r) || TryStep(obj, r)) return;
    if (TryExtra(obj)) return;
  }
  Wrong(obj);
}

// The zone switcher's own flag stands for a zone opening or closing.
bool ItemUseDispatcher::Blocked() {
  if (use_item_lock_) return true;
  const auto* subroom = world_.FindAs<SubroomModule>(SubroomModule::kName);
  return subroom && subroom->IsAnim();
}

// Records of the item whose step is still open, in walkthrough order, so
// that of two matching records the earlier step runs; records the
// walkthrough does not list follow in name order.
std::vector<ItemUseDispatcher::UseRecord> ItemUseDispatcher::OpenRecordsOf(
    const std::string& item) {
  std::vector<UseRecord> out;
  auto* rules = world_.FindAs<CommonImplModule>("common_impl");
  if (!rules) return out;
  for (const auto& [event, record] : rules->hint().records) {
    if (!record.is_object() || Text(record, "type") != "use" || Text(record, "inv_obj") != item)
      continue;
    // A step whose event is already met is finished, so its record no longer competes for the
    // drop.
    if (requirements_.IsMet(event)) continue;
    out.push_back({event, Text(record, "room").value_or(""), Text(record, "use_place").value_or(""),
                   Text(record, "zz"), Text(record, "zz_gate")});
  }
  const auto& order = world_.game().progress_names;
  // An event the walkthrough lacks ranks as the list's length: with three names, listed events get
  // 0 to 2 and the others 3. The stable sort keeps equal ranks in table order.
  const auto rank = [&order](const UseRecord& r) {
    return std::find(order.begin(), order.end(), r.event) - order.begin();
  };
  std::stable_sort(out.begin(), out.end(),
                   [&rank](const UseRecord& a, const UseRecord& b) { return rank(a) < rank(b); });
  return out;
}

bool ItemUseDispatcher::TryGate(const std::string& item, const UseRecord& r) {
  // Travel needs no inventory window open, a gate in the record and the content's travel lock off.
  if (!OpenWindow().empty() || !r.zz_gate || UseItemGotoZzLock) return false;
  if (!Hit(item, *r.zz_gate, false)) return false;
  // The place lies in a zone that is closed now: its own input flag says
  // whether the step can still be done there.
  const platform::Object* place = world_.platform().scene().Find(r.use_place);
  if (!place || !place->Flag(platform::Num::input)) return false;
  // Not taking the item is the "not dropped" mark: the inventory bar flies
  // it back to its slot on its own.
  const std::string kind = r.zz ? Kind(*r.zz) : std::string();
  if (kind == "zz")
    world_.hubs().cmn.GotoSubRoom(*r.zz, std::nullopt);
  else if (kind == "mg")
    world_.hubs().cmn.GotoRoom(*r.zz, {});
  return true;
}

bool ItemUseDispatcher::TryStep(const std::string& item, const UseRecord& r) {
  const std::string window = OpenWindow();
  bool hit = false;
  if (window.empty()) {
    // The zone condition has three states: empty without a zone, false for an "mg_" target and
    // true for other zones.
    const std::optional<bool> in_zone =
        !r.zz ? std::nullopt : std::optional<bool>(!r.zz->starts_with("mg_"));
    hit = Hit(item, r.use_place, in_zone) || Hit(item, r.use_place, true, std::string(kFrameLook));
  } else {
    // A record without a zone never equals the window's name, so it cannot match while a window is
    // open.
    hit = r.zz == window && gates_.ObjIntersectCheck(item, r.use_place);
  }
  if (!hit) return false;
  RunStep(item, r);
  return true;
}

void ItemUseDispatcher::RunStep(const std::string& item, const UseRecord& r) {
  // A mini-game owns its own steps; steps in an ordinary zone belong to the module of the room.
  const std::string module = r.zz && r.zz->starts_with("mg_") ? *r.zz : r.room;
  // Set before the call, so the operation already sees its own event as the last one.
  UseItemLastPrg = r.event;
  const GameModule* owner = nullptr;
  if (module == kComplexInv)
    owner = LevelInv();
  else
    owner = world_.Find(module);
  // A missing module or operation is only traced. The drop still counts as used, and UseItem does
  // not go on to the wrong use.
  if (!owner || !owner->CallOperation(r.event, Value::array({item})))
    LdTrace(world_, {"Error in ld_impl.UseItem: no use operation", module, r.event});
  PauseItem(item);
}

bool ItemUseDispatcher::TryExtra(const std::string& item) {
  LevelInventoryModule* inv = LevelInv();
  if (!inv) return false;
  const auto it = inv->use_add.find(item);
  if (it == inv->use_add.end()) return false;
  // A copy: a reaction may change the table.
  const std::vector<UseAddEntry> entries = it->second;
  // Just the first matching entry runs; the order of the list decides between overlapping places.
  for (const UseAddEntry& entry : entries) {
    if (!ExtraMatches(item, entry)) continue;
    RunExtra(item, entry);
    return true;
  }
  return false;
}

bool ItemUseDispatcher::ExtraMatches(const std::string& item, const UseAddEntry& entry) {
  const std::string window = OpenWindow();
  if (!window.empty()) return entry.zz == window && gates_.ObjIntersectCheck(item, entry.place);
  // The place is tried first under the current zone state, then as one drawn over the zone frame.
  return Hit(item, entry.place, ZoneOpen()) ||
         Hit(item, entry.place, true, std::string(kFrameLook));
}

void ItemUseDispatcher::RunExtra(const std::string& item, const UseAddEntry& entry) {
  if (const auto* text = std::get_if<std::string>(&entry.reaction)) {
    // The helper's own wrong-use reaction runs only when a helper widget
    // publishes one; none does.
    world_.hubs().ld.ShowBbt(*text, {});
  } else if (const auto* fn = std::get_if<std::function<void()>>(&entry.reaction); fn && *fn) {
    const std::function<void()> run = *fn;
    run();
  } else {
    LdTrace(world_, {"Error in ld_impl.UseItem: wrong reaction in use_add of level_inv", item,
                     entry.place});
  }
  PauseItem(item);
}

void ItemUseDispatcher::Wrong(const std::string& item) {
  PauseItem(item);
  world_.hubs().ld.sound.SoundSfx(std::string(kWrongSound), {.fade = -1.0});
  gates_.UseItemWrong(item);
}

void ItemUseDispatcher::PauseItem(const std::string& item) {
  platform::Platform& p = world_.platform();
  if (const platform::Object* o = p.scene().Find(item); o && o->Flag(platform::Num::looped))
    p.videos().Pause(item);
  // If the name divides into "inv" and "key", the effect switched off is "fx_key". A name of one
  // piece has no such effect.
  const auto pieces = Divide(item, std::nullopt);
  if (pieces.size() < 2) return;
  const std::string fx = "fx_" + pieces[1];
  if (const platform::Object* o = p.scene().Find(fx); o && o->Flag(platform::Num::active))
    p.scene().SetNum(fx, platform::Num::active, 0.0);
}

LevelInventoryModule* ItemUseDispatcher::LevelInv() {
  const ProfileRecord& record = world_.record();
  // The module's name comes from the chapter of the current progress set: chapter "forest" gives
  // "forest_inv". Without that set there is no module, and callers must expect null.
  const auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return nullptr;
  return world_.FindAs<LevelInventoryModule>(set->second.common.chapter + "_inv");
}

std::string ItemUseDispatcher::OpenWindow() { return world_.hubs().interface.GetCurrentInv(); }

bool ItemUseDispatcher::ZoneOpen() {
  const auto& zones = world_.hubs().cmn.list_zz;
  // The list may be unset as well as empty; both mean that no zone is open.
  return zones && !zones->empty();
}

bool ItemUseDispatcher::Hit(const std::string& item, const std::string& place,
                            std::optional<bool> in_zone, std::optional<std::string> parent) {
  // A record without a use place gets an empty name, which must never count as a hit.
  if (place.empty()) return false;
  // Without the zone frame's look there are no places drawn over it.
  if (parent && !world_.platform().scene().Exists(*parent)) return false;
  return gates_.ApplyCheck(item, place, {.in_zone = in_zone, .parent = std::move(parent)});
}

}  // namespace game::toolkit
