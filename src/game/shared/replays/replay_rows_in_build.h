#pragma once
// The catalogue's rows that this build can load: a replay room keeps only the
// rows whose module is registered and writes one trace line for each other.
#include <string_view>
#include <vector>

#include "game/shared/replays/replay_catalogue.h"
#include "platform/log.h"
#include "platform/module_registry.h"

namespace game {

struct RowsInBuildContext {
  const platform::ModuleRegistry& registry;
  platform::Log& log;
  std::string_view room;  // names the trace lines: "rm_mysteryroom"
};

std::vector<ReplaySceneRow> ScenesInBuild(const std::vector<ReplaySceneRow>& rows,
                                          const RowsInBuildContext& context);
std::vector<ExpeditionRoomRow> RoomsInBuild(const std::vector<ExpeditionRoomRow>& rows,
                                            const RowsInBuildContext& context);

}  // namespace game
