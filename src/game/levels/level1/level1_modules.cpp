/*
 * Makes chapter 1 known to the rest of the game in two ways. The first function ties each module's
 * asset path to a factory, so a module is built only when its factory is called. The second
 * describes the same mini-games, scenes and rooms to the replay catalogue by name, without
 * building anything. The two lists are kept by hand, so a new room or game needs a row in each,
 * besides its row in the chapter table.
 */
#include "game/levels/level1/level1_modules.h"

#include <memory>
#include <string>

#include "game/levels/level1/ho_hofamilyhistory/hofamilyhistory.h"
#include "game/levels/level1/ho_homediumagatha/homediumagatha.h"
#include "game/levels/level1/ho_hospiritsvictim/hospiritsvictim.h"
#include "game/levels/level1/level1_chapter.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/mg_mglock/mglock.h"
#include "game/levels/level1/mg_mgstash/mgstash.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism.h"
#include "game/levels/level1/rm_abandonedhall/abandonedhall.h"
#include "game/levels/level1/rm_basementcorridor/basementcorridor.h"
#include "game/levels/level1/rm_castlekitchen/castlekitchen.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/levels/level1/rm_torturechamber/torturechamber.h"

namespace game {

// The factories capture nothing and return a new module at each call, owned by the caller through
// the unique_ptr. They can therefore outlive this function, and no state is shared between two
// modules made from one path.
void RegisterLevel1Modules(platform::ModuleRegistry& registry) {
  // The path constants are string_views, which do not convert to std::string by themselves, hence
  // the explicit conversion in each row.
  registry.Register(std::string(level1::Level1InvModule::kPath),
                    [] { return std::make_unique<level1::Level1InvModule>(); });
  registry.Register(std::string(level1::Level1Chapter::kPath),
                    [] { return std::make_unique<level1::Level1Chapter>(); });
  // The mini-games.
  registry.Register(std::string(level1::kMglockPath),
                    [] { return std::make_unique<level1::Mglock>(); });
  // The mini-games take their paths from constants in the namespace, not from a class member:
  // Mglock, for one, is an alias of the MiniGame template and has no body of its own to hold a
  // kPath.
  registry.Register(std::string(level1::kMgstashPath),
                    [] { return std::make_unique<level1::Mgstash>(); });
  registry.Register(std::string(level1::kMgturningmechanismPath),
                    [] { return std::make_unique<level1::Mgturningmechanism>(); });
  // The hidden-object scenes.
  registry.Register(std::string(level1::HoHomediumagatha::kPath),
                    [] { return std::make_unique<level1::HoHomediumagatha>(); });
  registry.Register(std::string(level1::HoHospiritsvictim::kPath),
                    [] { return std::make_unique<level1::HoHospiritsvictim>(); });
  registry.Register(std::string(level1::HoHofamilyhistory::kPath),
                    [] { return std::make_unique<level1::HoHofamilyhistory>(); });
  registry.Register(std::string(level1::MediumsStudy::kPath),
                    [] { return std::make_unique<level1::MediumsStudy>(); });
  registry.Register(std::string(level1::AbandonedHall::kPath),
                    [] { return std::make_unique<level1::AbandonedHall>(); });
  registry.Register(std::string(level1::SpiritsRoom::kPath),
                    [] { return std::make_unique<level1::SpiritsRoom>(); });
  registry.Register(std::string(level1::CastleKitchen::kPath),
                    [] { return std::make_unique<level1::CastleKitchen>(); });
  registry.Register(std::string(level1::BasementCorridor::kPath),
                    [] { return std::make_unique<level1::BasementCorridor>(); });
  // The torture chamber.
  registry.Register(std::string(level1::TortureChamber::kPath),
                    [] { return std::make_unique<level1::TortureChamber>(); });
}

// The hidden-object scenes are named by path; a build without them loses
// those rows at the replay rooms' start, with a trace line each.
void AddLevel1Replays(ReplayCatalogue& replays) {
  // Names here carry their kind as a prefix, such as mg_mglock, where the chapter table has a bare
  // mglock and a separate kind. The rooms stand in the same order as in that table, and their
  // get_collect2_obj events run with them from 1 to 6. The get_collect_item events belong to three
  // rooms only: the castle kitchen, the spirits' room and the torture chamber.
  replays.AddChapter({
      .order = 1,
      .folder = "level1",
      .mini_games = {{"mg_mglock", "level1"},
                     {"mg_mgstash", "level1"},
                     {"mg_mgturningmechanism", "level1"}},
      .scenes = {{"ho_homediumagatha", "level1"},
                 {"ho_hospiritsvictim", "level1"},
                 {"ho_hofamilyhistory", "level1"}},
      .rooms = {{"rm_mediumsstudy", 1, "", {"get_collect2_obj_1"}},
                {"rm_abandonedhall", 1, "", {"get_collect2_obj_2"}},
                {"rm_castlekitchen", 1, "get_collect_item_1_1", {"get_collect2_obj_3"}},
                {"rm_spiritsroom", 1, "get_collect_item_1_2", {"get_collect2_obj_4"}},
                {"rm_basementcorridor", 1, "", {"get_collect2_obj_5"}},
                {"rm_torturechamber", 1, "get_collect_item_1_3", {"get_collect2_obj_6"}}},
  });
}

}  // namespace game
