/*
 * Filters catalogue rows against the module registry: each row's folder and module are turned into
 * a module path, and the row is copied to the result when that path is registered. The input list
 * stays untouched and the kept rows hold their order.
 */
#include "game/shared/replays/replay_rows_in_build.h"

#include <fmt/format.h>

namespace game {

namespace {

// The path must be spelled exactly as ModulePath builds it, since it is the key looked up in the
// registry. A miss costs the row, not the list.
bool InBuild(const RowsInBuildContext& context, std::string_view module, const std::string& path) {
  if (context.registry.Exists(path)) return true;
  context.log.Write(fmt::format("{}: replay row '{}' left out, no module {}", context.room,
                                platform::ForTrace(module), platform::ForTrace(path)));
  return false;
}

}  // namespace

std::vector<ReplaySceneRow> ScenesInBuild(const std::vector<ReplaySceneRow>& rows,
                                          const RowsInBuildContext& context) {
  std::vector<ReplaySceneRow> kept;
  for (const ReplaySceneRow& row : rows)
    if (InBuild(context, row.module, ReplayCatalogue::ModulePath(row.folder, row.module)))
      kept.push_back(row);
  return kept;
}

std::vector<ExpeditionRoomRow> RoomsInBuild(const std::vector<ExpeditionRoomRow>& rows,
                                            const RowsInBuildContext& context) {
  std::vector<ExpeditionRoomRow> kept;
  for (const ExpeditionRoomRow& row : rows) {
    const std::string path =
        ReplayCatalogue::ModulePath(row.folder, row.module);
    if (InBuild(context, row.module, path)) kept.push_back(row);
  }
  return kept;
}

}  // namespace game
