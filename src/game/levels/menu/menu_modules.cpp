#include "game/levels/menu/menu_modules.h"

#include <memory>
#include <string>

#include "game/levels/menu/rm_achievements/achievements_room.h"
#include "game/levels/menu/rm_collectibles/collectibles_room.h"
#include "game/levels/menu/rm_collectibles2/jigsaw_room.h"
#include "game/levels/menu/rm_extra/extra_room.h"
#include "game/levels/menu/rm_moregames/moregames_room.h"
#include "game/levels/menu/rm_obb/obb_room.h"
#include "game/levels/menu/rm_sequel/sequel_room.h"

namespace game {

void RegisterMenuModules(platform::ModuleRegistry& registry) {
  registry.Register(std::string(extra::ExtraRoom::kPath),
                    [] { return std::make_unique<extra::ExtraRoom>(); });
  registry.Register(std::string(achievements::AchievementsRoom::kPath),
                    [] { return std::make_unique<achievements::AchievementsRoom>(); });
  registry.Register(std::string(collectibles::CollectiblesRoom::kPath),
                    [] { return std::make_unique<collectibles::CollectiblesRoom>(); });
  registry.Register(std::string(jigsaw::JigsawRoom::kPath),
                    [] { return std::make_unique<jigsaw::JigsawRoom>(); });
  registry.Register(std::string(moregames::MoreGamesRoom::kPath),
                    [] { return std::make_unique<moregames::MoreGamesRoom>(); });
  registry.Register(std::string(obb::ObbRoom::kPath),
                    [] { return std::make_unique<obb::ObbRoom>(); });
  registry.Register(std::string(sequel::SequelRoom::kPath),
                    [] { return std::make_unique<sequel::SequelRoom>(); });
}

}  // namespace game
