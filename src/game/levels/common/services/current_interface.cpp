/*
 * Makes the HUD and the room or zoom zone beneath it step aside for an overlay, then return. Both
 * directions switch the HUD first and then choose: an open zone is faded together with its frame
 * and layer, while a plain room or mini-game stays in view and only has its input switched.
 * Nothing is remembered between the two calls, so showing works on whatever room and zone are
 * current at that moment.
 */
#include "game/levels/common/services/current_interface.h"

#include "game/levels/common/services/interface_visibility.h"
#include "game/shared/hubs.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::TrackTarget;

// Without a room module the name is empty, which GiveInput skips.
std::string CurrentInterface::RoomOnScreen() const {
  const auto* room = world_.FindAs<RoomModule>(RoomModule::kName);
  return room ? room->GetCurrent() : std::string();
}

std::string CurrentInterface::KindOf(const std::string& name) const {
  return world_.hubs().common.GetObjectPrefix(name).value_or(std::string());
}

std::optional<std::string> CurrentInterface::ZoneTarget(const std::string& room) const {
  if (KindOf(room) == "mg") return std::nullopt;
  return world_.hubs().common.GetCurrentSubRoom();
}

void CurrentInterface::HideCurrentInterface() {
  visibility_.InterfaceSetVisible(false);
  const std::string room = RoomOnScreen();
  if (const std::optional<std::string> zone = ZoneTarget(room)) {
    HideZone(*zone);
    return;
  }
  GiveInput(room, false);
}

void CurrentInterface::ShowCurrentInterface() {
  world_.hubs().common_impl.Lock(true);
  visibility_.InterfaceSetVisible(true);
  const std::string room = RoomOnScreen();
  const std::string kind = KindOf(room);
  if (kind == "rm") {
    if (const std::optional<std::string> zone = world_.hubs().common.GetCurrentSubRoom()) {
      ShowZone(*zone);
      return;
    }
  }
  // Other kinds, an empty one included, get only the HUD back here.
  if (kind != "rm" && kind != "mg") return;
  GiveInput(room, true);
  world_.platform().scene().SetNum(room, Num::active, 1.0);
}

void CurrentInterface::HideZone(const std::string& zone) {
  platform::SceneGraph& scene = world_.platform().scene();
  for (const std::string& object : {zone, std::string(kFrame), std::string(kZoneLayer)}) {
    GiveInput(object, false);
    std::function<void()> at_end;
    // The zone stays active until its alpha reaches 0, or it would not be live for its own fade.
    // The frame and the layer are faded but keep their active flag.
    if (object == zone) at_end = [&scene, zone] { scene.SetNum(zone, Num::active, 0.0); };
    Fade(object, 1.0, 0.0, std::move(at_end));
  }
}

void CurrentInterface::ShowZone(const std::string& zone) {
  // Undoes what the end of HideZone's fade did, before the new fade starts.
  world_.platform().scene().SetNum(zone, Num::active, 1.0);
  for (const std::string& object : {zone, std::string(kFrame), std::string(kZoneLayer)}) {
    GiveInput(object, true);
    Fade(object, 0.0, 1.0, nullptr);
  }
}

// The frame is a widget that a chapter may not load: absent objects are skipped.
void CurrentInterface::GiveInput(const std::string& object, bool on) {
  platform::SceneGraph& scene = world_.platform().scene();
  if (object.empty() || !scene.Exists(object)) return;
  scene.SetNum(object, Num::input, on ? 1.0 : 0.0);
}

void CurrentInterface::Fade(const std::string& object, double from, double to,
                            std::function<void()> at_end) {
  platform::Platform& p = world_.platform();
  // For an absent object `at_end` is not run either.
  if (!p.scene().Exists(object)) return;
  // The track starts from `from`, not from the present alpha, so a fade begun in the middle of
  // another jumps to its first value.
  p.tracks().Play(object, TrackTarget::Of(Num::alp), {{0.0, 0, {from}}, {kFadeSeconds, 0, {to}}},
                  false, std::move(at_end));
}

}  // namespace game
