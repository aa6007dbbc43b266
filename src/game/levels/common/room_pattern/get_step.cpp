// The get step: set done, fire, the pick-up sound, then the row's extras.
// Its handlers: the item into the inventory (a part: its picture first, its
// count after), the zone's leftovers, the room view and the zone's completion.
#include <fmt/format.h>

#include "game/levels/common/counted_part.h"
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace names = room_names;

GetSpec ZoneGet(const std::string& zone, const std::string& item, EndState room_end) {
  return {.event = "get_" + item,
          .zone = zone,
          .pickup = "spr_" + zone.substr(3) + "_" + item,
          .room_end = std::move(room_end)};
}

GetSpec CopiedGet(const std::string& zone, const std::string& item, std::string copy) {
  GetSpec get = ZoneGet(zone, item, {});
  get.copy = copy.empty() ? item : std::move(copy);
  return get;
}

namespace {

std::string ItemOf(const GetSpec& get) {
  if (!get.item.empty()) return get.item;
  return get.part ? "inv_" + names::PartSlot(names::Bare(get.event)) : names::ItemOf(get.event);
}

HintRecord GetHint(const GetSpec& get, const std::string& room) {
  HintRecord hint;
  hint.type = "get";
  hint.get_obj = get.pickup;
  hint.room = room;
  if (!get.zone.empty()) {
    hint.zz = get.zone;
    hint.zz_gate = names::ZoneGate(room, get.zone);
  }
  return hint;
}

}  // namespace

void RoomBase::RegisterGet(const GetSpec& get) {
  hubs().common_impl.AddHintRecord(get.event, GetHint(get, Name()));
  Subscribe(
      get.event,
      [this, &get] {
        const std::string from = get.fly_from.empty() ? get.pickup : get.fly_from;
        if (!get.counted.empty())
          return AddCountedPart(world(), {.slot = get.counted, .fly_from = from});
        const std::string item = ItemOf(get);
        // The part shows in the item before it flies in; a world without
        // the bar (the expedition) has no item to show it in.
        platform::SceneGraph& scene = world().platform().scene();
        if (get.part && scene.Exists(names::PartPicture(get.event)))
          scene.SetNum(names::PartPicture(get.event), platform::Num::alp, 1.0);
        if (!get.slot_picture.empty() && scene.Exists(item))
          scene.SetParam(item, "res", platform::Value(get.slot_picture));
        hubs().interface.InventoryItemAdd(item, {.object = from});
        if (get.part || get.counted_in_slot) hubs().common_impl.CountInv(names::Bare(item));
      },
      std::nullopt);
  if (!get.zone.empty())
    Subscribe(
        get.event, [this, &get] { ApplyEndState(world(), get.zone_end); }, get.zone);
  Subscribe(
      get.event,
      [this, &get] {
        ApplyEndState(world(), get.room_end);
        if (!get.zone.empty()) AskCheck(get.zone);
      },
      Name());
}

void RoomBase::RunGet(const std::string& event) {
  for (const GetSpec& get : Spec().gets) {
    if (get.event != event) continue;
    Act().Fire(get.event);
    Act().Sound(std::string(names::kPickUpSound));
    if (!get.linked.empty() && !Done(get.linked)) RunGet(get.linked);
    RunSteps(get.then);
    return;
  }
  world().log().Write(fmt::format("{}: no get step '{}'", Name(), event));
}

}  // namespace game
