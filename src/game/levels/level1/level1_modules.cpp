#include "game/levels/level1/level1_modules.h"

#include <memory>
#include <string>

#include "game/levels/level1/level1_chapter.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"
#include "game/levels/level1/rm_mediumsstudy/mediumsstudy.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"

namespace game {

void RegisterLevel1Modules(platform::ModuleRegistry& registry) {
  registry.Register(std::string(level1::Level1InvModule::kPath),
                    [] { return std::make_unique<level1::Level1InvModule>(); });
  registry.Register(std::string(level1::Level1Chapter::kPath),
                    [] { return std::make_unique<level1::Level1Chapter>(); });
  registry.Register(std::string(level1::MediumsStudy::kPath),
                    [] { return std::make_unique<level1::MediumsStudy>(); });
  registry.Register(std::string(level1::SpiritsRoom::kPath),
                    [] { return std::make_unique<level1::SpiritsRoom>(); });
}

}  // namespace game
