#include "game/levels/level1/level1_modules.h"

#include <memory>
#include <string>

#include "game/levels/level1/ho_hofamilyhistory/hofamilyhistory.h"
#include "game/levels/level1/ho_homediumagatha/homediumagatha.h"
#include "game/levels/level1/ho_hospiritsvictim/hospiritsvictim.h"
#include "game/levels/level1/level1_chapter.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/mg_mglock/mglock_module.h"
#include "game/levels/level1/mg_mgstash/mgstash_module.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_module.h"
#include "game/levels/level1/rm_abandonedhall/abandonedhall.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"

namespace game {

void RegisterLevel1Modules(platform::ModuleRegistry& registry) {
  registry.Register(std::string(level1::Level1InvModule::kPath),
                    [] { return std::make_unique<level1::Level1InvModule>(); });
  registry.Register(std::string(level1::Level1Chapter::kPath),
                    [] { return std::make_unique<level1::Level1Chapter>(); });
  // The mini-games.
  registry.Register(std::string(level1::MglockModule::kPath),
                    [] { return std::make_unique<level1::MglockModule>(); });
  registry.Register(std::string(level1::MgstashModule::kPath),
                    [] { return std::make_unique<level1::MgstashModule>(); });
  registry.Register(std::string(level1::MgturningmechanismModule::kPath),
                    [] { return std::make_unique<level1::MgturningmechanismModule>(); });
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
}

}  // namespace game
