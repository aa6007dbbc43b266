// The gate tree of the chapter and the one-move-per-step travel along it.
#include "game/shared/cheater/bot/bot_controller.h"

#ifdef HOG_CHEATS

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game::bot {

void BotController::BuildGateGraph() {
  platform::SceneGraph& scene = world().platform().scene();
  run_.graph.Build({.room_names = world().game().room_names,
                    .order = GetProgressNames(),
                    .exists = [&scene](const std::string& o) { return scene.Exists(o); }});
}

// Returns true when the step went into a move, a failed try or a stop, and false only when the bot
// is already at the place, so PlayWithHint acts on the record only after false. Views are left
// from the inside out: an open inventory item, then a sub-room, then the room.
bool BotController::TryGoTo(const std::string& place) {
  Hubs& hubs = world().hubs();
  const std::string inv = hubs.interface.GetCurrentInv ? hubs.interface.GetCurrentInv() : "";
  if (!inv.empty()) {
    if (inv == place) return false;
    TryObjClick("spr_int_deploy_inv_close");
    return true;
  }
  // A hidden-object scene's close-up views are the scene's own: the bot
  // stays in them to take what they hold.
  if (place.rfind("ho_", 0) == 0 && hubs.common.GetCurrentRoom() == place) return false;
  if (std::optional<std::string> zone = hubs.common.GetCurrentSubRoom(); zone && !zone->empty()) {
    if (*zone == place) return false;
    TryObjClick("obj_int_frame_subroom_button");
    return true;
  }
  if (hubs.common.GetCurrentRoom() == place) return false;
  // Drops the 7 characters of the prefix, so deploy_inv_x is reached by a click on inv_x.
  if (place.rfind("deploy_", 0) == 0) return TravelByItem(place, place.substr(7));
  if (std::optional<std::string> next = NextProgressName()) {
    std::optional<HintRecord> hint = Hint(*next);
    // The next event's record, not the place asked for, decides whether the way leads through an
    // inventory item.
    if (hint && hint->zz_gate && hint->zz_gate->rfind("inv_", 0) == 0)
      return TravelByItem(place, *hint->zz_gate);
  }
  return TravelByGate(place);
}

bool BotController::TravelByItem(const std::string& place, const std::string& item) {
  // A false answer uses up this step, and the click on the item is left to a later one.
  if (!InvObjShow(item)) return true;
  if (TryObjClick(item)) return true;
  const std::string event = NextProgressName().value_or("");
  world().log().Write("Error:: can't reach '" + place + "'. There is no '" + item +
                      "' in inventory >> " + event);
  BotStop({RunOutcome::Stuck, "item missing: '" + item + "' to reach " + place});
  return true;
}

bool BotController::TravelByGate(const std::string& place) {
  const std::string now = world().hubs().common.GetCurrentRoom().value_or("");
  std::optional<std::string> next = run_.graph.Connected(now, place);
  if (!next) {
    const std::string event = NextProgressName().value_or("");
    world().log().Write("Error:: can't reach " + place + " from " + now + " >> " + event);
    BotStop({RunOutcome::Stuck, "no route from " + now + " to " + place});
    return true;
  }
  const std::string gate = MakeGate(now, *next);
  // A failed click is only noted and still counts as a move, so a later step tries again until
  // StepBody's repeat check finds the event stuck and appends the note to its reason.
  if (!TryObjClick(gate, run_.graph.IsParentRoom(now, *next)))
    run_.last_failure = "the gate " + gate + " took no click";
  return true;
}

}  // namespace game::bot

#endif  // HOG_CHEATS
