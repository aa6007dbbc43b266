#pragma once
// What the two replay modes of the menu offer, chapter by chapter: the
// mini-games and hidden-object scenes that the mystery room replays alone,
// and the story rooms that the expedition walks through again. The install
// fills it beside the module registry, so it outlives every world; each
// chapter's registration list adds its own block.
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A mini-game or hidden-object scene of a chapter.
struct ReplaySceneRow {
  std::string module = {};  // "mg_mglock"
  std::string folder = {};  // "level1"
};

// A story room the expedition revisits, with the collectibles found there.
struct ExpeditionRoomRow {
  std::string module = {};      // "rm_mediumsstudy"
  int level = 0;                // 1..3, 4 for the bonus chapter
  std::string item_event = {};  // the collectible item's event, empty when none
  std::vector<std::string> piece_events = {};
};

struct ReplayChapter {
  int order = 0;            // place in the catalogue: 1 for chapter 1
  std::string folder = {};  // "level1"; its walkthrough file is read from there
  std::vector<ReplaySceneRow> mini_games = {};
  std::vector<ReplaySceneRow> scenes = {};
  std::vector<ExpeditionRoomRow> rooms = {};
};

class ReplayCatalogue {
 public:
  // Refuses a chapter whose order or folder is taken already.
  bool AddChapter(ReplayChapter chapter);

  // In chapter order, and each chapter's rows in its own order.
  const std::vector<ReplayChapter>& Chapters() const { return chapters_; }
  std::vector<ReplaySceneRow> MiniGames() const;
  std::vector<ReplaySceneRow> Scenes() const;
  std::vector<ExpeditionRoomRow> Rooms() const;

  // "assets/levels/<folder>/<module>/mod_<name>", the name being the module
  // less its kind prefix.
  static std::string ModulePath(std::string_view folder, std::string_view module);
  // The expedition rooms' chapter folders: 4 is the bonus chapter.
  static std::string LevelFolder(int level);

 private:
  std::vector<ReplayChapter> chapters_;
};

}  // namespace game
