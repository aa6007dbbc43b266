/*
 * Keeps a small search counter in step with the saved progress. The found array in the task's
 * progress entry is the source; the count text, the objects removed from the zone and the next
 * hint all follow from it. Init prepares a hidden counter, Show attaches it to a zone and applies
 * the saved finds, and Hide fades it out and detaches it. A running show number ties each fade-out
 * to the show it ends.
 */
#include "game/interface/int_button_mini_ho/mini_ho_widget.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/interface/widgets/overlays/overlay_anim.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

constexpr int kFadeKind = 2;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

MiniHoWidget::MiniHoWidget() : HudWidget(std::string(kName)) {}

// Can run again: the layout is loaded only when absent, and an earlier subscription is dropped
// before a new one is made.
void MiniHoWidget::Init(int pos_z) {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  if (!scene.Exists(kName)) return;
  if (textures_ != platform::kNoSubscription) platform.bus().Unsubscribe(textures_);
  textures_ = platform.bus().Subscribe(std::string(platform::notices::kTexturesReloaded),
                                       [](const Value&) {});
  scene.SetNum(kName, Num::pos_z, pos_z);
  scene.SetNum(kRoot, Num::alp, 0.0);
  hints_.clear();
}

bool MiniHoWidget::Destroy() {
  if (textures_ != platform::kNoSubscription) world().platform().bus().Unsubscribe(textures_);
  // Cleared so that a second Destroy does not unsubscribe the same id again.
  textures_ = platform::kNoSubscription;
  return true;
}

void MiniHoWidget::Trace(std::string_view op, const std::string& what) const {
  world().log().Write(fmt::format("int_button_mini_ho.{}: {}", op, what));
}

// The hub's current progress name wins over the one in the record. The result points into the
// record itself, so a write through it changes the saved progress.
ProgressEntry* MiniHoWidget::FindEntry(const std::string& task) {
  ProfileRecord& record = world().record();
  const std::string current = world().hubs().prg.current.value_or(record.currentprogress);
  const auto set = record.progress.find(current);
  if (set == record.progress.end()) return nullptr;
  const auto it = set->second.events.find(task);
  return it == set->second.events.end() ? nullptr : &it->second;
}

ProgressEntry* MiniHoWidget::Entry(const std::string& task, std::string_view op) {
  ProgressEntry* entry = FindEntry(task);
  if (!entry) Trace(op, fmt::format("the task '{}' has no progress entry", task));
  return entry;
}

// Counts and hints rest on this filtered copy, not on the raw array: ["spr_key", "", 7] yields one
// name and two traces.
std::vector<std::string> MiniHoWidget::Found(const ProgressEntry& entry) const {
  std::vector<std::string> names;
  if (!entry.found || !entry.found->is_array()) return names;
  for (const Value& name : *entry.found) {
    if (name.is_string() && !name.get<std::string>().empty())
      names.push_back(name.get<std::string>());
    else
      Trace("found", "an entry that is not an object name is ignored");
  }
  return names;
}

std::string MiniHoWidget::RoomOnScreen() const {
  const auto* rooms = world().FindAs<RoomModule>(RoomModule::kName);
  return rooms ? rooms->GetCurrent() : std::string();
}

void MiniHoWidget::ShowCount(std::size_t found, int item_count) {
  world().platform().scene().SetParam(kCount, "text", fmt::format("{}/{}", found, item_count));
}

void MiniHoWidget::PlaceCounter(const std::string& zone, const std::optional<platform::Vec2>& pos) {
  platform::SceneGraph& scene = world().platform().scene();
  const platform::Object* zone_object = scene.Find(zone);
  const platform::Vec2 size = zone_object ? scene.DrawnSize(*zone_object) : platform::Vec2{};
  // Without a given place the counter is set from the zone's drawn size: 800 by 600 gives x = -400
  // + 30 = -370 and y = 300 - 40 = 260.
  const platform::Vec2 at = pos ? *pos : platform::Vec2{-size.x / 2 + 30, size.y / 2 - 40};
  scene.SetNum(kCounter, Num::pos_x, at.x);
  scene.SetNum(kCounter, Num::pos_y, at.y);
  // Crop and root go back to zero, so the counter object alone carries the offset.
  for (std::string_view object : {kCrop, kRoot}) {
    scene.SetNum(object, Num::pos_x, 0.0);
    scene.SetNum(object, Num::pos_y, 0.0);
  }
}

// Saved names are outside input: only the zone's own objects (or finds the
// counter holds there) are deleted, never the zone, the room or the HUD.
bool MiniHoWidget::LiesInZone(const std::string& object, const std::string& zone) const {
  const platform::SceneGraph& scene = world().platform().scene();
  // The walk starts at the parent, so the zone never lies in itself, and an object with no such
  // zone above it gives false.
  bool in_counter = object == kName;
  bool in_items = false;
  for (std::string at = scene.ParentName(object); !at.empty(); at = scene.ParentName(at)) {
    if (at == kItems) in_items = true;
    if (at == kName) in_counter = true;
    // Below the counter, only what hangs under the items group passes: an item moved there by
    // StartFindEffect may be deleted, the count text may not.
    if (at == zone) return !in_counter || in_items;
  }
  return false;
}

void MiniHoWidget::DeleteFoundInZone(const std::vector<std::string>& found,
                                     const std::string& zone) {
  platform::SceneGraph& scene = world().platform().scene();
  for (const std::string& name : found) {
    if (!scene.Exists(name)) continue;
    if (!LiesInZone(name, zone)) {
      Trace("Show", fmt::format("'{}' does not lie in {}; not deleted", name, zone));
      continue;
    }
    scene.Delete(name);
  }
}

void MiniHoWidget::Show(const MiniHoShowParams& params) {
  ProgressEntry* entry = Entry(params.task, "Show");
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  const std::string zone = ZoneOf(params.ho_name);
  if (!entry || !scene.Exists(kName)) return;
  // Raised only after the checks above, so a refused show does not cancel the end of a running
  // hide.
  ++shows_;
  scene.Attach(kName, zone);
  scene.SetNum(kName, Num::pos_z, kZ);
  PlaceCounter(zone, params.pos);
  if (!entry->found || !entry->found->is_array()) entry->found = Value::array();
  scene.SetNum(kRoot, Num::alp, 1.0);
  scene.SetNum(kRoot, Num::visible, 1.0);
  scene.SetNum(kRoot, Num::active, 1.0);
  overlays::SetInput(scene, kRoot, false);
  scene.SetParam(kPicture, "res", scene.GetParam(params.picture, "res"));
  const std::vector<std::string> found = Found(*entry);
  ShowCount(found.size(), params.item_count);
  DeleteFoundInZone(found, zone);
  // Must be set before RefreshHint, which picks the next object from this list.
  hints_ = params.obj_array;
  RefreshHint(params.task);
  overlays::Animate(platform, kCounter, Num::alp, 0.0, 1.0, MOVE_ANIM_TIME, kFadeKind);
  // A search saved with all its finds but not marked done, say 5 of 5, completes here. Show takes
  // no lock, so leave_lock keeps an unfinished search from releasing one held elsewhere.
  CheckWin({.task = params.task,
            .ho_name = params.ho_name,
            .item_count = params.item_count,
            .noDialog = params.noDialog,
            .leave_lock = true});
}

bool MiniHoWidget::Hide() {
  platform::Platform& platform = world().platform();
  platform::SceneGraph& scene = platform.scene();
  if (!scene.Exists(kCounter)) return true;
  // Effect names are gathered first and deleted after the walk, so the tree does not change while
  // it is read. An effect's own children are not visited.
  std::vector<std::string> effects;
  std::vector<std::string> open{std::string(kCounter)};
  while (!open.empty()) {
    const std::string at = open.back();
    open.pop_back();
    for (const std::string& child : scene.ChildNames(at)) {
      if (child.starts_with("pfx_"))
        effects.push_back(child);
      else
        open.push_back(child);
    }
  }
  for (const std::string& effect : effects) scene.Delete(effect);
  // If show 3 is being hidden and Show runs again, shows_ becomes 4; the old fade then ends with
  // 3, sees the difference and leaves the counter attached.
  const std::uint64_t show = shows_;
  overlays::Animate(platform, kCounter, Num::alp, 1.0, 0.0, MOVE_ANIM_TIME, kFadeKind,
                    [this, show] {
                      if (show != shows_) return;
                      platform::SceneGraph& s = world().platform().scene();
                      s.SetNum(kRoot, Num::alp, 0.0);
                      overlays::SetSwitches(s, kRoot, false);
                      s.Detach(kName);
                    });
  return true;
}

void MiniHoWidget::RefreshHint(const std::string& task) {
  ProgressEntry* entry = Entry(task, "RefreshHint");
  if (!entry) return;
  CommonImpl& rules = world().hubs().common_impl;
  std::optional<HintRecord> record = rules.FindHintRecord(task);
  if (!record) {
    Trace("RefreshHint", fmt::format("the task '{}' has no hint record", task));
    return;
  }
  const std::vector<std::string> found = Found(*entry);
  // Takes the first name in hint order that is not found: with a, b, c listed and a, c found, the
  // hint becomes b.
  const auto next = std::find_if(hints_.begin(), hints_.end(),
                                 [&](const std::string& name) { return !Contains(found, name); });
  // With everything found, or an empty list, the hint record stays as it was.
  if (next == hints_.end()) return;
  // "get_key" fills get_obj; a task with another first word, such as "use_lamp", fills use_place.
  const bool get = task.substr(0, task.find('_')) == "get";
  (get ? record->get_obj : record->use_place) = *next;
  // The record here is a local copy, so the change counts only once it is handed back.
  rules.AddHintRecord(task, *record);
}

void MiniHoWidget::UpdateLocation(const std::optional<std::string>& task,
                                  const std::string& picture_loc) {
  if (!task || task->empty()) return;
  // Uses FindEntry and not Entry, so a task without progress is passed over with no trace.
  const ProgressEntry* entry = FindEntry(*task);
  if (!entry || !entry->found) return;
  platform::SceneGraph& scene = world().platform().scene();
  for (const std::string& name : Found(*entry)) {
    // The last character of the name picks the part: "room_pic" and "spr_coin3" give "room_pic_3".
    // Found drops empty names, so back() has a character to read.
    const std::string part = picture_loc + "_" + name.back();
    if (scene.Exists(part)) scene.Delete(part);
  }
}

}  // namespace game
