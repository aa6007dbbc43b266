#pragma once
// The mystery room's two lists, read from the replay catalogue at Init and
// kept to the modules in the build, and the win events of both, mini-games
// first.
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/replays/replay_catalogue.h"

namespace game {
class World;
}

namespace game::mysteryroom {

inline constexpr std::string_view kMiniGames = "mg";
inline constexpr std::string_view kScenes = "ho";

struct ReplayLists {
  std::vector<ReplaySceneRow> mg;
  std::vector<ReplaySceneRow> ho;
  std::vector<std::string> win_events;

  const std::vector<ReplaySceneRow>& Of(std::string_view kind) const {
    return kind == kScenes ? ho : mg;
  }
  int Length(std::string_view kind) const { return static_cast<int>(Of(kind).size()); }
  // The 1-based entry; null when the list has none there.
  const ReplaySceneRow* At(std::string_view kind, int index) const;
};

ReplayLists BuildReplayLists(World& world);

}  // namespace game::mysteryroom
