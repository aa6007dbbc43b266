/*
 * Holds the chapters sorted by order as they are added and answers each query by joining the rows
 * of one kind across them. A query builds a new vector, so a result taken earlier does not follow
 * later additions.
 */
#include "game/shared/replays/replay_catalogue.h"

#include <algorithm>

#include <fmt/format.h>

namespace game {

namespace {

// The member pointer picks the row list, so one loop serves mini-games, scenes and rooms.
template <typename Row>
std::vector<Row> Gather(const std::vector<ReplayChapter>& chapters,
                        std::vector<Row> ReplayChapter::*rows) {
  std::vector<Row> all;
  for (const ReplayChapter& chapter : chapters)
    all.insert(all.end(), (chapter.*rows).begin(), (chapter.*rows).end());
  return all;
}

}  // namespace

bool ReplayCatalogue::AddChapter(ReplayChapter chapter) {
  const bool taken = std::any_of(chapters_.begin(), chapters_.end(), [&](const ReplayChapter& c) {
    return c.order == chapter.order || c.folder == chapter.folder;
  });
  // A refusal, also for an empty folder, leaves the catalogue as it was.
  if (taken || chapter.folder.empty()) return false;
  // A chapter's rooms stand in its folder.
  for (ExpeditionRoomRow& room : chapter.rooms)
    if (room.folder.empty()) room.folder = chapter.folder;
  // Goes before the first higher order: with 1 and 3 held, 2 lands between them.
  const auto at = std::find_if(chapters_.begin(), chapters_.end(),
                               [&](const ReplayChapter& c) { return c.order > chapter.order; });
  chapters_.insert(at, std::move(chapter));
  return true;
}

std::vector<ReplaySceneRow> ReplayCatalogue::MiniGames() const {
  return Gather(chapters_, &ReplayChapter::mini_games);
}

std::vector<ReplaySceneRow> ReplayCatalogue::Scenes() const {
  return Gather(chapters_, &ReplayChapter::scenes);
}

std::vector<ExpeditionRoomRow> ReplayCatalogue::Rooms() const {
  return Gather(chapters_, &ReplayChapter::rooms);
}

std::string ReplayCatalogue::ModulePath(std::string_view folder, std::string_view module) {
  // Cuts at the first underscore only: "mg_mglock" gives "mod_mglock", and a module without one
  // keeps its whole name.
  const std::size_t prefix = module.find('_');
  const std::string_view name =
      prefix == std::string_view::npos ? module : module.substr(prefix + 1);
  return fmt::format("assets/levels/{}/{}/mod_{}", folder, module, name);
}

}  // namespace game
