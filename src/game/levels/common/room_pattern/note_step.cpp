// A zoomable note: the rules layer binds the picture and its big picture.
#include "game/levels/common/room_pattern/room_base.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

void RoomBase::BindNote(const NoteSpec& note) { hubs().cmn.NoteSet(note.picture, note.text); }

}  // namespace game
