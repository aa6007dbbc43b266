/*
 * Looks up each row's prerequisites among the chapter's progress names and only logs the unknown
 * ones, changing nothing; a name listed by several rows is logged once for each listing.
 */
#include "game/levels/common/services/walkthrough_check.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/shared/world.h"

namespace game {

void WalkthroughCheck::CheckPrgRules() {
  const ChapterDescription& game = world_.game();
  const std::vector<std::string>& events = game.progress_names;
  for (const ProgressRow& row : game.progress_names_room)
    for (const std::string& name : row.prerequisites) {
      // "" is the marker of a row without prerequisites.
      if (name.empty() || std::find(events.begin(), events.end(), name) != events.end()) continue;
      world_.log().Write(fmt::format("Error: rule {} does not exist", name));
    }
}

}  // namespace game
