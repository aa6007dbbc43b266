/*
 * Filters both catalogue lists down to the scenes in the build and looks entries up by a position
 * that starts at 1.
 */
#include "game/levels/menu/rm_mysteryroom/replay_lists.h"

#include "game/levels/menu/rm_mysteryroom/mysteryroom_names.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_record.h"
#include "game/shared/replays/replay_rows_in_build.h"
#include "game/shared/world.h"

namespace game::mysteryroom {

const ReplaySceneRow* ReplayLists::At(std::string_view kind, int index) const {
  const std::vector<ReplaySceneRow>& rows = Of(kind);
  if (index < 1 || index > static_cast<int>(rows.size())) return nullptr;
  // With three rows, 3 reads rows[2], while 0 and 4 give null. The pointer leads into the list
  // itself, so it holds only while that list is unchanged.
  return &rows[static_cast<std::size_t>(index - 1)];
}

ReplayLists BuildReplayLists(World& world) {
  const RowsInBuildContext context{
      .registry = world.platform().modules(), .log = world.log(), .room = kRoom};
  ReplayLists lists;
  lists.mg = ScenesInBuild(world.replays().MiniGames(), context);
  lists.ho = ScenesInBuild(world.replays().Scenes(), context);
  for (const auto* rows : {&lists.mg, &lists.ho})
    for (const ReplaySceneRow& row : *rows) lists.win_events.push_back(WinEvent(row.module));
  return lists;
}

}  // namespace game::mysteryroom
