// The use step, one named operation per use event that the item's drop
// calls: on its place (and prerequisites done) the item leaves, the use
// animation plays under the lock and the end sets the event; on the zone's
// gate the zone opens and nothing is spent; anything else is refused.
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace names = room_names;

namespace {

std::string Where(const UseSpec& use, const std::string& room) {
  return use.zone.empty() ? room : use.zone;
}
std::string ItemOf(const UseSpec& use) {
  return use.item.empty() ? names::ItemOf(use.event) : use.item;
}
std::string PlaceOf(const UseSpec& use, const std::string& room) {
  return use.place.empty() ? names::UsePlace(Where(use, room), ItemOf(use)) : use.place;
}

HintRecord UseHint(const UseSpec& use, const std::string& room) {
  HintRecord hint;
  hint.type = "use";
  hint.inv_obj = ItemOf(use);
  hint.use_place = PlaceOf(use, room);
  hint.room = room;
  if (!use.zone.empty()) {
    hint.zz = use.zone;
    hint.zz_gate = names::ZoneGate(room, use.zone);
  }
  return hint;
}

}  // namespace

UseSpec HeldUse(UseSpec use, int frame) {
  EndState end = {AtFrame(names::UseAnim(use.zone, use.event), frame)};
  end.insert(end.end(), use.zone_end.begin(), use.zone_end.end());
  use.zone_end = std::move(end);
  return use;
}

UseSpec ZoneUse(UseSpec use, int frame) {
  const std::string reaction = names::ReactionAnim(use.zone, ItemOf(use));
  if (use.hide.empty()) use.hide = {reaction};
  use.zone_end.push_back(Delete(reaction));
  return HeldUse(std::move(use), frame);
}

void RoomBase::RegisterUse(const UseSpec& use) {
  hubs().common_impl.AddHintRecord(use.event, UseHint(use, Name()));
  const StepFn inventory = [this, &use] {
    if (!use.keep_item) hubs().interface.InventoryItemRemove(ItemOf(use));
  };
  const StepFn zone = [this, &use] { ApplyEndState(world(), use.zone_end); };
  const StepFn room = [this, &use] {
    ApplyEndState(world(), use.room_end);
    if (!use.zone.empty()) AskCheck(use.zone);
  };
  Subscribe(use.event, inventory, std::nullopt);
  if (!use.zone.empty()) Subscribe(use.event, zone, use.zone);
  Subscribe(use.event, room, Name());
  Subscribe(names::InvStep(use.event), inventory, Name());
  if (!use.zone.empty()) Subscribe(names::ZoneStep(use.event), zone, use.zone);
  Subscribe(names::RoomStep(use.event), room, Name());
  DefinePredicate(use.event, [this, &use](const platform::Value&) { return TryUse(use); });
}

// A joint's zone end for a use done elsewhere waits for the joint's zone:
// queued there by the use's room step in play, by the event in a replay.
void RoomBase::RegisterJointZoneEnd(const JointZoneEnd& part) {
  const StepFn apply = [this, &part] { ApplyEndState(world(), part.end); };
  Subscribe(part.event, apply, part.zone);
  Subscribe(names::RoomStep(part.event), apply, part.zone);
}

bool RoomBase::TryUse(const UseSpec& use) {
  // A kept item is offered to every use it has; one done is not asked again
  // (its place may be gone).
  if (Done(use.event)) return false;
  CommonCore& common = hubs().common;
  const std::string item = ItemOf(use);
  const bool in_zone = !use.zone.empty();
  const bool parents = hubs().cmn.IsParentEventsDone(use.event);
  if (common.ApplyObj(item, PlaceOf(use, Name()), {.in_zone = in_zone}) && parents) {
    RunSteps(use.first);
    hubs().cmn.CallEventHandler(names::InvStep(use.event), {});
    Act().Lock(true);
    platform::SceneGraph& scene = world().platform().scene();
    // An earlier step may have taken one away already (the crown's second part).
    for (const std::string& anim : use.hide)
      if (scene.Exists(anim)) scene.SetNum(anim, platform::Num::alp, 0.0);
    RunSteps(use.before);
    const StepFn end = [this, &use] { EndUse(use); };
    if (!use.animate.empty()) {
      RunSteps(use.animate, end);
      return true;
    }
    const std::string anim =
        use.anim.empty() ? names::UseAnim(Where(use, Name()), use.event) : use.anim;
    Act().Play(anim, end, use.sound.value_or(names::UseSound(use.event, Name())));
    return true;
  }
  if (!use.refuse_place.empty() && common.ApplyObj(item, use.refuse_place, {.in_zone = in_zone})) {
    Act().Say(use.refuse_text);
    return true;
  }
  if (!in_zone || !parents) return false;
  if (!common.ApplyObj(item, names::ZoneGate(Name(), use.zone), {.in_zone = false})) return false;
  hubs().interface.ObjDoNotDrop();
  const ZoneSpec* zone = Zone(use.zone);
  ZoneOpenOptions options;
  if (zone) {
    options.frame = zone->frame;
    options.button_position = zone->close_button;
  }
  hubs().cmn.GotoSubRoom(use.zone, options);
  return true;
}

void RoomBase::EndUse(const UseSpec& use) {
  const bool under_lock = use.end == UseEnd::DoneUnderLock;
  if (!under_lock) Act().Lock(false);
  hubs().cmn.SetEventDone(use.event);
  hubs().cmn.CallEventHandler(names::RoomStep(use.event), {});
  if (!use.zone.empty())
    hubs().cmn.CallEventHandler(names::ZoneStep(use.event), {.owner = use.zone});
  if (!under_lock) {
    RunSteps(use.then);
    return;
  }
  RunSteps(use.locked, [this, &use] {
    Act().Lock(false);
    RunSteps(use.then);
  });
}

}  // namespace game
