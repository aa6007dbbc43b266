#include "game/levels/level1/level1_modules.h"

#include <memory>
#include <string>

#include "game/levels/level1/level1_chapter.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/mg_mglock/mglock_module.h"
#include "game/levels/level1/mg_mgstash/mgstash_module.h"
#include "game/levels/level1/mg_mgturningmechanism/mgturningmechanism_module.h"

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
}

}  // namespace game
