#pragma once
// The rows a room's own rows imply, added by the runner once the room has
// described itself: each use place's deletion and reaction, each pick-up's
// room copy deleted, the handlers that wait for their event, the
// collectible's binding and handler, the handlers of a mini-game's rewards,
// a dialogue's event and speaker by the naming rule, and the map locks of
// the rooms a first entry closes.
namespace game {

struct RoomSpec;

void DeriveRows(RoomSpec& spec);

}  // namespace game
