/*
 * Creates, tracks and removes the hint effects. ShowAnim refuses or marks a target, PlaceOf
 * chooses where the effect belongs, and one of two builders makes it: one for inventory items, one
 * for other objects. The marks in `show_hint` block a second effect on the same target, so each
 * way an effect ends must clear them: ShowAnimEnd does it for one effect, DeleteFx for the whole
 * live list.
 */
#include "game/levels/common/hints/hint_effects.h"

#include <algorithm>

#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/hints/hint_hud.h"
#include "game/levels/common/hints/hint_records.h"
#include "game/levels/common/hints/hint_screen.h"
#include "game/levels/common/hints/name_fragment.h"
#include "game/shared/anim_resources.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Num;
using platform::ObjectKind;

constexpr double kHintZ = 1000.0;
// The inventory effect shows at once, holds and fades out by its end.
constexpr double kInvHold = 2.5;
constexpr double kInvEnd = 2.8;
constexpr std::string_view kCloseButton = "frame_subroom_button";

// Item names: "in", any one character and "_".
bool IsInventoryItem(std::string_view name) {
  // The size test comes first so that index 3 is in range: "inv_key" passes, "inv" is too short.
  return name.size() >= 4 && name.substr(0, 2) == "in" && name[3] == '_';
}

void DeleteIfAny(platform::SceneGraph& scene, const std::string& name) {
  if (scene.Exists(name)) scene.Delete(name);
}

// Input is off so that the mark does not take clicks itself. Scene effects start at alpha 0 and
// are faded in by their track, inventory effects start at 1.
void ShowHintObject(platform::SceneGraph& scene, const std::string& name, double x, double y,
                    double alpha) {
  scene.SetNum(name, Num::pos_x, x);
  scene.SetNum(name, Num::pos_y, y);
  scene.SetNum(name, Num::pos_z, kHintZ);
  scene.SetNum(name, Num::active, 1.0);
  scene.SetNum(name, Num::visible, 1.0);
  scene.SetNum(name, Num::input, 0.0);
  scene.SetNum(name, Num::alp, alpha);
}

}  // namespace

// Returns a pointer into the rules module's state, and turns `show_hint` into an empty object
// first if it holds anything else. Keys are target names, and for scene effects also the place,
// whose value is the target.
platform::Value* HintEffects::Marks() const {
  auto* rules = world_.FindAs<CommonImplModule>("common_impl");
  if (!rules) return nullptr;
  platform::Value& marks = rules->state().show_hint;
  if (!marks.is_object()) marks = platform::Value::object();
  return &marks;
}

HintTable* HintEffects::Table() const { return records_.Table(); }

void HintEffects::Unmark(const std::string& key) {
  if (platform::Value* marks = Marks()) marks->erase(key);
}

// Every hint object stays listed until the list is emptied, so that a room
// change removes each live effect, however many were made.
void HintEffects::AddLive(const std::string& name) {
  HintTable* table = Table();
  if (!table) return;
  if (std::find(table->target.begin(), table->target.end(), name) == table->target.end())
    table->target.push_back(name);
}

// The order of the tests matters: the composite window wins, then a zone that has taken the input
// from the room, then the record, and last the room on screen.
std::string HintEffects::PlaceOf(bool deploy, const std::optional<std::string>& event) const {
  if (deploy) return screen_.CurrentInv();
  const std::string room = screen_.CurrentRoom();
  const std::optional<std::string> zone = screen_.TopZone();
  const std::optional<HintRecord> record = event ? records_.Find(*event) : std::nullopt;
  if (!screen_.TakesInput(room) && zone && screen_.TakesInput(*zone)) {
    // A record for another room keeps that room as the place even though a zone is on top here. A
    // record for this room, or none, gives the zone.
    if (record && record->room != room) return record->room;
    return *zone;
  }
  if (record) {
    // A test on the letters: a zone such as "zz_ghostlystone3" passes it too.
    if (record->zz && (HasFragment(*record->zz, "mg") || HasFragment(*record->zz, "ho")))
      return *record->zz;
    return record->room;
  }
  return room;
}

void HintEffects::ShowAnim(const std::string& target, bool deploy,
                           const std::optional<std::string>& event) {
  platform::Value* marks = Marks();
  if (!marks || marks->contains(target) || !screen_.Exists(target)) return;
  const std::string place = PlaceOf(deploy, event);
  // An animation left from an earlier effect on this target clears all live effects. The new mark
  // has to be written after this, since DeleteFx erases the marks of the targets it removes.
  if (screen_.Exists(std::string(kAnimPrefix) + target)) DeleteFx();
  (*Marks())[target] = 1;
  if (IsInventoryItem(target))
    CreateInvHintPartSys(target, place);
  else
    CreateHintObj(target, place);
}

// The animation is created under the hint object, so that object must exist by now.
void HintEffects::CreateEffectAnim(const std::string& target, const std::string& res,
                                   bool delete_at_end) {
  platform::Platform& p = world_.platform();
  const std::string anim = std::string(kAnimPrefix) + target;
  const std::string hint = std::string(kHintPrefix) + target;
  if (!p.scene().Create(ObjectKind::Anim, anim, hint)) return;
  ApplyAnimResource(p, anim, res);
  ShowHintObject(p.scene(), anim, 0.0, 0.0, 1.0);
  // Undoes the depth that ShowHintObject has just set, because the parent hint object already
  // carries it.
  p.scene().SetNum(anim, Num::pos_z, 0.0);
  std::function<void()> end;
  // The animation may already be gone when it ends, so the deletion tests for it first.
  if (delete_at_end) end = [&p, anim] { DeleteIfAny(p.scene(), anim); };
  p.anims().Play(anim, "DoAnim", std::move(end));
}

void HintEffects::CreateHintObj(const std::string& target, const std::string& place) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  // The table is not tested for null here: ShowAnim has already returned if the rules module,
  // which holds both marks and table, is absent.
  const HintSettings& s = Table()->settings;
  const bool close_button = HasFragment(target, kCloseButton);
  // The shorter zoom-zone flight applies only to targets inside the zone, not to its close button.
  const double fly =
      HintScreen::KindOf(place) == "zz" && !close_button ? s.time_fly_zz : s.time_fly;
  if (!place.empty()) (*Marks())[place] = target;
  // A zone's close button is marked in the frame of the top zone; a place
  // with no object of its own lends the target's parent.
  std::string parent = place;
  if (const std::optional<std::string> zone = screen_.TopZone(); close_button && zone)
    parent = *zone;
  if (!scene.Exists(parent)) parent = scene.ParentName(target);
  const auto at = scene.PlacementIn(target, parent);
  const std::string hint = std::string(kHintPrefix) + target;
  DeleteIfAny(scene, hint);
  // Without a placement or a new object no track would run to its end, so the marks are cleared at
  // once and the target can be hinted again.
  if (!at || !scene.Create(ObjectKind::Obj, hint, parent)) {
    ShowAnimEnd(target, place);
    return;
  }
  ShowHintObject(scene, hint, at->x, at->y, 0.0);
  CreateEffectAnim(target, s.res, true);
  AddLive(hint);
  // With the default settings in a room, v = 1.0 + 3.0 * 0.5 = 2.5: alpha rises until 0.4, holds
  // until 2.5 and is 0 at 2.9. In a zoom zone v is 2.3 and the end 2.7.
  const double v = fly + s.time_circle * s.circle_cnt;
  p.tracks().Play(
      hint, platform::TrackTarget::Of(Num::alp),
      {{0.0, 0, {0.0}}, {s.tme_show, 0, {1.0}}, {v, 0, {1.0}}, {v + s.tme_hide, 0, {0.0}}}, false,
      [this, target, place] { ShowAnimEnd(target, place); });
}

void HintEffects::CreateInvHintPartSys(const std::string& target, const std::string& place) {
  platform::Platform& p = world_.platform();
  platform::SceneGraph& scene = p.scene();
  hud_.InventoryOpen();
  const std::string hint = std::string(kHintPrefix) + target;
  AddLive(hint);
  hud_.InventoryShowObject(target);
  DeleteIfAny(scene, hint);
  // The item itself is the parent, so position 0, 0 puts the hint on it and no placement is
  // needed.
  if (!scene.Create(ObjectKind::Obj, hint, target)) {
    ShowAnimEnd(target, place);
    return;
  }
  ShowHintObject(scene, hint, 0.0, 0.0, 1.0);
  CreateEffectAnim(target, Table()->settings.res_inv, false);
  const std::string timer = std::string(kTimerPrefix) + target;
  DeleteIfAny(scene, timer);
  // The timer hangs under the interface, not under the hint object, so deleting the hint does not
  // remove it and HideInventoryEnd has to.
  const std::string top = scene.Exists(InterfaceWidget_Top_Name)
                              ? std::string(InterfaceWidget_Top_Name)
                              : std::string(platform::roots::kInterface);
  scene.Create(ObjectKind::Timer, timer, top);
  p.tracks().Play(hint, platform::TrackTarget::Of(Num::alp),
                  {{0.0, 0, {1.0}}, {kInvHold, 0, {1.0}}, {kInvEnd, 0, {0.0}}}, false);
  // Fires at the moment the track brings alpha to 0, and does the cleanup that a scene effect gets
  // from its track's end callback.
  p.timers().Start(timer, kInvEnd, [this, target, place] {
    HideInventoryEnd(target);
    ShowAnimEnd(target, place);
  });
}

// Serves both as the normal end and as the cleanup after a failed creation. The name stays in the
// live list, which is harmless because DeleteFx tests that an object exists.
void HintEffects::ShowAnimEnd(const std::string& target, const std::string& place) {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string hint = std::string(kHintPrefix) + target;
  DeleteIfAny(scene, hint);
  Unmark(target);
  if (!place.empty()) Unmark(place);
}

void HintEffects::HideInventoryEnd(const std::string& target) {
  platform::SceneGraph& scene = world_.platform().scene();
  const std::string timer = std::string(kTimerPrefix) + target;
  DeleteIfAny(scene, timer);
}

// The marks go with their objects everywhere, in a hidden-object scene's
// finding phase too: a mark left there would keep its object from ever
// being hinted again, since no end step would come to clear it.
void HintEffects::DeleteFx() {
  HintTable* table = Table();
  if (!table) return;
  platform::SceneGraph& scene = world_.platform().scene();
  // The list is moved out before the loop. A moved-from vector has no guaranteed content, so the
  // clear makes it empty for certain.
  const std::vector<std::string> live = std::move(table->target);
  table->target.clear();
  for (const std::string& name : live) {
    DeleteIfAny(scene, name);
    if (name.size() <= kHintPrefix.size()) continue;
    // Cuts off the 9 characters of the prefix: "obj_hint_inv_key" gives "inv_key", the key of the
    // mark and the tail of the timer's name.
    const std::string target = name.substr(kHintPrefix.size());
    Unmark(target);
    if (HasFragment(name, "inv_")) HideInventoryEnd(target);
  }
}

}  // namespace game
