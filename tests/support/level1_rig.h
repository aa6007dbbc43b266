#pragma once
// Chapter 1 on the game's own assets: its registered modules, and
// stand-ins for the rooms, scenes and mini-games not registered yet (a
// room's stand-in holds the gates of the scenes and games it leads to).
#include <string>
#include <vector>

#include "support/level1_registration.h"
#include "support/chapter_rig.h"

namespace testing_support {

inline std::vector<StandInRow> Level1StandIns() {
  struct Scene {
    const char* name;
    std::vector<std::string> gates;
  };
  const std::vector<Scene> scenes = {
      {"rm_mediumsstudy", {"gho_mediumsstudy_homediumagatha"}},
      {"ho_homediumagatha", {}},
      {"rm_abandonedhall", {"gho_abandonedhall_hospiritsvictim", "gmg_abandonedhall_mglock"}},
      {"ho_hospiritsvictim", {}},
      {"mg_mglock", {}},
      {"rm_castlekitchen", {}},
      {"rm_spiritsroom", {"gmg_spiritsroom_mgstash"}},
      {"mg_mgstash", {}},
      {"rm_basementcorridor", {"gho_basementcorridor_hofamilyhistory"}},
      {"ho_hofamilyhistory", {}},
      {"rm_torturechamber", {"gmg_torturechamber_mgturningmechanism"}},
      {"mg_mgturningmechanism", {}},
  };
  std::vector<StandInRow> rows;
  for (const Scene& s : scenes) {
    const std::string name = s.name;
    const std::string short_name = name.substr(name.find('_') + 1);
    rows.push_back({"assets/levels/level1/" + name + "/mod_" + short_name, name, s.gates});
  }
  return rows;
}

inline ChapterRigSetup Level1RigSetup() {
  return {.assets_root = HOG_SOURCE_ASSETS,
          .content = [](platform::ModuleRegistry& r,
                        ChapterJournal&) { RegisterLevel1Modules(r); },
          .stand_ins = Level1StandIns()};
}

}  // namespace testing_support
