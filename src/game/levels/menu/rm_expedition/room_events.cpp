/*
 * Collects the walkthrough events of all registered chapters into one list per place; a place that
 * occurs in several chapters gets a single list, with the earlier chapter's rows first.
 */
#include "game/levels/menu/rm_expedition/room_events.h"

#include "game/levels/common/walkthrough_file.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::expedition {

RoomEvents BuildRoomEvents(World& world) {
  RoomEvents rooms;
  platform::Platform& p = world.platform();
  for (const ReplayChapter& chapter : world.replays().Chapters()) {
    const WalkthroughTable table = LoadWalkthroughFile(
        p.loader(), p.log(), {p.AssetsRoot(), WalkthroughFileOf(chapter.folder)});
    for (const ProgressRow& row : table.rows)
      if (!row.place.starts_with("inv_")) rooms[row.place].push_back(row.event);
  }
  return rooms;
}

}  // namespace game::expedition
