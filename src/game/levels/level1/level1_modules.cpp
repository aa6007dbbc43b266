#include "game/levels/level1/level1_modules.h"

#include <memory>
#include <string>

#include "game/levels/level1/ho_hofamilyhistory/hofamilyhistory.h"
#include "game/levels/level1/ho_homediumagatha/homediumagatha.h"
#include "game/levels/level1/ho_hospiritsvictim/hospiritsvictim.h"
#include "game/levels/level1/level1_inv/level1_inv_module.h"

namespace game {

void RegisterLevel1Modules(platform::ModuleRegistry& registry) {
  registry.Register(std::string(level1::Level1InvModule::kPath),
                    [] { return std::make_unique<level1::Level1InvModule>(); });
  // The hidden-object scenes.
  registry.Register(std::string(level1::HoHomediumagatha::kPath),
                    [] { return std::make_unique<level1::HoHomediumagatha>(); });
  registry.Register(std::string(level1::HoHospiritsvictim::kPath),
                    [] { return std::make_unique<level1::HoHospiritsvictim>(); });
  registry.Register(std::string(level1::HoHofamilyhistory::kPath),
                    [] { return std::make_unique<level1::HoHofamilyhistory>(); });
}

}  // namespace game
