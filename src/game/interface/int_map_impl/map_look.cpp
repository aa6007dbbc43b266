/*
 * Keeps the map's table of rooms and takes the reports that change it, either as direct calls or
 * as named operations whose arguments are checked first. Init rebuilds the table from kMapRooms,
 * forgets the player's place and binds the input. Lock, task and collect reports only change
 * flags, which ApplyMarkers draws at the next opening; a visit or a change of part touches the
 * scene at once.
 */
#include "game/interface/int_map_impl/map_look.h"

#include <fmt/format.h>

#include "game/interface/int_map_impl/map_scene.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/operation_args.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

MapLook::MapLook() : HudLook(std::string(kName)) { DefineSetters(); }

// The shared objects and the screens that the layout draws.
ContentDeclaration MapLook::DeclaredContent() const {
  ContentDeclaration declared;
  declared.objects = DeclaredNames(
      {kName, kGeneral, kPlayerMarker, kPopup, kPopupText, kPopupTitle, kClose, kBackdrop});
  for (int screen = 1; screen <= kMapScreensDrawn; ++screen) {
    const std::vector<std::string> lookups = MapScreenLookups(screen);
    declared.objects.insert(declared.objects.end(), lookups.begin(), lookups.end());
  }
  // These ids must match the ones MarkerMEnter builds for the popup's text: room "tower" gives
  // "pop_tower".
  for (const MapRoomRow& row : kMapRooms)
    if (row.screen <= kMapScreensDrawn) declared.texts.push_back("pop_" + std::string(row.room));
  return declared;
}

void MapLook::DefineSetters() {
  // Adapts a setter that takes a room and a flag to the operation interface. If either argument
  // cannot be read, the call does nothing, so a setter never runs with a made-up default.
  auto room_and_flag = [this](void (MapLook::*setter)(std::string_view, bool)) {
    return [this, setter](const Value& args) {
      const std::optional<std::string> room = TextArg(args, 0);
      const std::optional<bool> on = FlagArg(args, 1);
      if (room && on) (this->*setter)(*room, *on);
    };
  };
  DefineOperation("LockMapRoom", room_and_flag(&MapLook::LockMapRoom));
  DefineOperation("ActiveTaskRoom", room_and_flag(&MapLook::ActiveTaskRoom));
  DefineOperation("ActiveCollectRoom", room_and_flag(&MapLook::ActiveCollectRoom));
  DefineOperation("VisitMapRoom", [this](const Value& args) {
    if (const std::optional<std::string> room = TextArg(args, 0)) VisitMapRoom(*room);
  });
  DefineOperation("SetMapRoomVisited", [this](const Value& args) {
    if (const std::optional<std::string> room = TextArg(args, 0)) SetMapRoomVisited(*room);
  });
  DefineOperation("UpdateMapTime", [this](const Value& args) {
    if (const std::optional<int> part = IntArg(args, 0)) UpdateMapTime(*part);
  });
}

void MapLook::Init() {
  platform::Platform& platform = world().platform();
  // The layout is loaded only while its root object is absent; a later Init reuses the objects and
  // resets just the state below.
  if (!platform.scene().Exists(kName)) LoadWidgetLayout(world(), kPath, platform::roots::kStorage);
  rooms_.clear();
  for (const MapRoomRow& row : kMapRooms) rooms_[std::string(row.room)] = {.screen = row.screen};
  player_room_.reset();
  shown_room_.reset();
  cloud_timers_.clear();
  // Has to follow the filling of rooms_, because BindRooms walks that table to find the popups,
  // and the loading of the layout, because objects that do not exist are skipped.
  BindInput();
  screen_ = 1;
  part_ = 1;
}

MapRoomState* MapLook::FindRoom(std::string_view room) {
  auto it = rooms_.find(room);
  return it == rooms_.end() ? nullptr : &it->second;
}

// Every screen is drawn, so an object missing from one is a fault of its data.
map_scene::MapScene MapLook::OnScreen() {
  return {.scene = world().platform().scene(), .traced = true};
}

map_scene::MapScene MapLook::Quiet() { return {.scene = world().platform().scene()}; }

const MapRoomState* MapLook::Room(std::string_view room) const {
  auto it = rooms_.find(room);
  return it == rooms_.end() ? nullptr : &it->second;
}

void MapLook::VisitMapRoom(std::string_view room) {
  // An unknown name returns before player_room_ changes, so the player's last known place is kept.
  if (!FindRoom(room)) return;
  player_room_ = std::string(room);
  SetMapRoomVisited(room);
}

// Takes effect at once, also while the map is closed.
void MapLook::SetMapRoomVisited(std::string_view room) {
  MapRoomState* state = FindRoom(room);
  if (!state) return;
  state->visit = true;
  const map_scene::MapScene at = OnScreen();
  const MapRoomObjects o(state->screen, room);
  map_scene::Show(at, o.group, true);
  map_scene::Set(at, o.picture, Num::visible, 1.0);
}

void MapLook::LockMapRoom(std::string_view room, bool lock) {
  if (MapRoomState* state = FindRoom(room)) state->lock = lock;
}

void MapLook::ActiveTaskRoom(std::string_view room, bool active) {
  if (MapRoomState* state = FindRoom(room)) state->activ = active;
}

void MapLook::ActiveCollectRoom(std::string_view room, bool active) {
  if (MapRoomState* state = FindRoom(room)) state->collect2 = active;
}

// Hides the possible parts of the current screen, then shows the chosen one at full alpha, which
// also undoes a fade that left it transparent. With screen_ 4 and part 2, the names ending in
// _part1 to _part3 are hidden quietly and "obj_map_screen_4_part2" is shown through the traced
// scene.
void MapLook::UpdateMapTime(int part) {
  part_ = part;
  // Most screens have fewer than three parts.
  for (int n = 1; n <= 3; ++n)
    map_scene::SetAll(Quiet(), MapPartObject(screen_, n), {Num::visible, Num::input}, false);
  const map_scene::MapScene at = OnScreen();
  const std::string shown = MapPartObject(screen_, part);
  map_scene::Show(at, shown, true);
  map_scene::Set(at, shown, Num::alp, 1.0);
}

}  // namespace game
