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
  std::string folder = {};  // the chapter's folder under levels/
};

// A story room the expedition revisits, with the collectibles found there.
struct ExpeditionRoomRow {
  std::string module = {};      // "rm_mediumsstudy"
  int level = 0;                // the chapter's place in the catalogue
  std::string item_event = {};  // the collectible item's event, empty when none
  std::vector<std::string> piece_events = {};
  std::string folder = {};  // the chapter's folder under levels/
};

struct ReplayChapter {
  int order = 0;            // place in the catalogue: 1 for chapter 1
  std::string folder = {};  // under levels/; its walkthrough file is read from there
  std::vector<ReplaySceneRow> mini_games = {};
  std::vector<ReplaySceneRow> scenes = {};
  std::vector<ExpeditionRoomRow> rooms = {};
};

class ReplayCatalogue {
 public:
  // Refuses a chapter whose order or folder is taken already. A room row
  // without a folder takes the chapter's.
  bool AddChapter(ReplayChapter chapter);

  // In chapter order, and each chapter's rows in its own order.
  const std::vector<ReplayChapter>& Chapters() const { return chapters_; }
  std::vector<ReplaySceneRow> MiniGames() const;
  std::vector<ReplaySceneRow> Scenes() const;
  std::vector<ExpeditionRoomRow> Rooms() const;

  // "assets/levels/<folder>/<module>/mod_<name>", the name being the module
  // less its kind prefix.
  static std::string ModulePath(std::string_view folder, std::string_view module);

 private:
  std::vector<ReplayChapter> chapters_;
};

}  // namespace game
