#pragma once
// Chapter 2 on the game's own assets: its registered modules, and
// stand-ins for the rooms, scenes and mini-games not registered yet (a
// room's stand-in holds the gates of the scenes and games it leads to).
#include <string>
#include <vector>

#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/level2/level2_table.h"
#include "support/chapter_rig.h"

namespace testing_support {

inline std::vector<StandInRow> Level2StandIns() {
  struct Scene {
    const char* name;
    std::vector<std::string> gates;
  };
  const std::vector<Scene> scenes = {
      {"ho_honest", {}},
      {"ho_hosubmission", {}},
      {"ho_hoancientinscription", {}},
      {"mg_mgpharmacistapprentice", {}},
      {"mg_mgrestriction", {}},
      {"mg_mgmovement", {}},
      {"rm_villagesquare", {"gho_villagesquare_hoancientinscription"}},
      {"rm_pharmacy", {"gmg_pharmacy_mgpharmacistapprentice"}},
      {"rm_theresasroom", {"gho_theresasroom_hosubmission"}},
      {"rm_forest2", {"gmg_forest2_mgrestriction"}},
      {"rm_crypt2", {"gmg_crypt2_mgmovement"}},
      {"rm_treehouse", {"gho_treehouse_honest"}},
  };
  std::vector<StandInRow> rows;
  for (const Scene& s : scenes) {
    const std::string name = s.name;
    const std::string short_name = name.substr(name.find('_') + 1);
    rows.push_back({"assets/levels/level2/" + name + "/mod_" + short_name, name, s.gates});
  }
  return rows;
}

inline void RegisterLevel2Modules(platform::ModuleRegistry& registry) {
  game::RegisterChapterModules(registry, game::level2::Level2Spec());
}

inline ChapterRigSetup Level2RigSetup() {
  return {.assets_root = HOG_SOURCE_ASSETS,
          .content = [](platform::ModuleRegistry& r,
                        ChapterJournal&) { RegisterLevel2Modules(r); },
          .stand_ins = Level2StandIns(),
          .chapter = "level2"};
}

}  // namespace testing_support
