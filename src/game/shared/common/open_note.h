#pragma once
// The zoomable note that the rules layer may hold open: the framework refuses
// drops under it and closes it when the room or the last zone is left.
namespace game {

struct Hubs;

// Without the rules layer no note can be open.
bool NoteIsOpen(Hubs& hubs);
// Closes an open note at once, without its animation.
void CloseOpenNote(Hubs& hubs);

}  // namespace game
