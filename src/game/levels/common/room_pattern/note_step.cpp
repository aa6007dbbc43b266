// A zoomable note: the rules layer binds the picture and its big picture.
// A note with close steps is the toolkit's, whose hook runs them as the
// note starts to close.
#include "game/levels/common/room_pattern/room_base.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

void RoomBase::BindNote(const NoteSpec& note) {
  if (note.on_close.empty() && note.on_open.empty())
    return hubs().cmn.NoteSet(note.picture, note.text);
  NoteHooks hooks;
  if (!note.on_open.empty()) hooks.func_preopen = Later(note.on_open);
  if (!note.on_close.empty()) hooks.func_preclose = Later(note.on_close);
  hubs().ld.NoteInit(note.picture, {.reaction = std::move(hooks)});
  // Rooms are bound before the progress type is known: the expedition's
  // replay is refused at the click, and the note takes no input from then on.
  platform::Platform& p = world().platform();
  const std::optional<platform::Handler> open =
      p.scene().GetHandler(note.picture, platform::InputEvent::MouseDown);
  if (!open) return;
  p.scene().SetHandler(
      note.picture, platform::InputEvent::MouseDown,
      platform::Handler{p.lifetime().Current(),
                        [this, open, picture = note.picture](const platform::Value& sender) {
                          if (IsExpedition()) {
                            world().platform().scene().SetNum(picture, platform::Num::input, 0.0);
                            return;
                          }
                          if (open->fn) open->fn(sender);
                        }});
}

}  // namespace game
