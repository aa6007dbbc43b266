// Which markers a room shows at the map's opening; a later rule wins.
#include "game/interface/int_map_impl/map_look.h"
#include "game/interface/int_map_impl/map_scene.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

namespace {

// Hardcore, and the custom mode without its task switch, show no task markers.
bool TaskMarkersHidden(const ProfileRecord& record) {
  // A record without a mode compares unequal to both values, so its task markers stay shown.
  const std::optional<GameMode> mode = GameModeOf(record);
  return mode == GameMode::hardcore || (mode == GameMode::custom && !record.gamemode_custom.tasks);
}

}  // namespace

void MapLook::ApplyMarkers() {
  for (const auto& [room, state] : rooms_) CheckMapRoom(room, state);
}

// Writes the markers in passes, each overwriting the one before. A room not visited has its whole
// group hidden and goes no further. For a visited room with activ and lock both set, the light is
// first shown, then hidden by the lock pass; the blocked marker is visible and the popup takes no
// input, so the room cannot be clicked.
void MapLook::CheckMapRoom(std::string_view room, const MapRoomState& state) {
  const map_scene::MapScene scene = OnScreen();
  const MapRoomObjects o(state.screen, room);
  if (!state.visit) {
    map_scene::SetAll(scene, o.marker_group, {Num::visible, Num::input}, false);
    return;
  }
  map_scene::SetAll(scene, o.marker_group, {Num::visible, Num::active}, true);
  map_scene::Set(scene, o.marker_collect2, Num::visible, state.collect2 ? 1.0 : 0.0);
  map_scene::Set(scene, o.marker_light, Num::visible, state.activ ? 1.0 : 0.0);
  map_scene::Set(scene, o.marker, Num::visible, state.activ ? 0.0 : 1.0);
  map_scene::Set(scene, o.marker_blocked, Num::visible, state.lock ? 1.0 : 0.0);
  map_scene::Set(scene, o.popup, Num::input, state.lock ? 0.0 : 1.0);
  if (state.lock)
    for (const std::string* marker : {&o.marker, &o.marker_light, &o.marker_collect2})
      map_scene::Set(scene, *marker, Num::visible, 0.0);
  // The blocked marker and the popup's input keep what the lock gave them, so an unlocked room can
  // still be travelled to without its task markers.
  if (TaskMarkersHidden(world().record())) {
    for (const std::string* marker : {&o.marker, &o.marker_light, &o.marker_collect2})
      map_scene::Set(scene, *marker, Num::visible, 0.0);
    map_scene::Set(scene, o.marker, Num::input, 0.0);
    map_scene::Set(scene, o.marker_light, Num::input, 0.0);
  }
}

}  // namespace game
