// The puzzle piece: the collectibles service takes it; the room handler
// clears the piece and asks its zone's completion check with its number.
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/shared/world.h"

namespace game {

namespace names = room_names;

void RoomBase::RegisterPiece(const PieceSpec& piece) {
  Subscribe(
      names::PieceEvent(piece.number),
      [this, &piece] {
        // Taken in play, the collectibles' effect has removed it already;
        // only a replay at load finds it still there.
        platform::SceneGraph& scene = world().platform().scene();
        if (scene.Exists(names::PieceObject(piece.zone)))
          scene.Delete(names::PieceObject(piece.zone));
        ApplyEndState(world(), piece.room_end);
        AskCheck(piece.zone);
      },
      Name());
}

}  // namespace game
