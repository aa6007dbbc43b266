#pragma once
// TEMPORARY until the chapter's table lands: chapter 3's games in a table
// of their own.
#include "game/levels/common/chapter/chapter_table.h"
#include "game/levels/level3/mg_mgfight3/mgfight3.h"
#include "game/levels/level3/mg_mgpotion/mgpotion.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement.h"
#include "game/shared/protocols.h"
#include "support/chapter/rig_chapter.h"
#include "support/scenes/mini_game_rig.h"

namespace testing_support {

class GamesStandInInventory : public game::LevelInventoryModule {
 public:
  GamesStandInInventory() : LevelInventoryModule("level3_inv") {}
};

inline const game::ChapterSpec& Level3GamesChapter(std::string_view module) {
  const game::ChapterSpec& built = GameChapterHolding(module);
  if (!built.name.empty()) return built;
  static const game::ChapterSpec local = {
      .name = "level3",
      .progress_type = "std",
      .start_room = "rm_plunderershall",
      .inventory = {"level3_inv", game::MakeModule<GamesStandInInventory>},
      .scenes = {{game::SceneKind::MiniGame, "mgsymbolsmovement",
                  game::MakeModule<game::level3::Mgsymbolsmovement>},
                 {game::SceneKind::MiniGame, "mgpotion", game::MakeModule<game::level3::Mgpotion>},
                 {game::SceneKind::MiniGame, "mgfight3", game::MakeModule<game::level3::Mgfight3>}}};
  return local;
}

// The rooms that hold the games' gates, each game's exit leading to one.
inline std::vector<MiniGameOwner> Level3GameOwners() {
  return {{"rm_plunderershall", "mgsymbolsmovement"},
          {"rm_rheasroom", "mgpotion"},
          {"rm_skysquare", "mgfight3"}};
}

// The games' wins and what they give, as the rows of the chapter's walk.
inline std::vector<MiniGameRow> Level3GameRows() {
  return {{"win_mgsymbolsmovement", "rm_plunderershall"},
          {"win_mgpotion", "rm_rheasroom"},
          {"get_materialitypotion", "rm_rheasroom"},
          {"get_connectingrings", "rm_rheasroom"},
          {"win_mgfight3", "rm_skysquare"},
          {"get_hostesssamulet", "rm_skysquare"}};
}

}  // namespace testing_support
