/*
 * Registers the menu chapter and its twelve rooms under their asset paths, so that the registry
 * can build them on request. Each entry pairs a type's kPath with a factory for that type.
 */
#include "game/levels/menu/menu_modules.h"

#include <memory>
#include <string>

#include "game/levels/menu/menu_chapter.h"
#include "game/levels/menu/rm_achievements/achievements_room.h"
#include "game/levels/menu/rm_collectibles/collectibles_room.h"
#include "game/levels/menu/rm_collectibles2/jigsaw_room.h"
#include "game/levels/menu/rm_credits/credits.h"
#include "game/levels/menu/rm_extra/extra_room.h"
#include "game/levels/menu/rm_intro/intro.h"
#include "game/levels/menu/rm_menu/menu.h"
#include "game/levels/menu/rm_moregames/moregames_room.h"
#include "game/levels/menu/rm_obb/obb_room.h"
#include "game/levels/menu/rm_sequel/sequel_room.h"
#include "game/levels/menu/rm_mysteryroom/mysteryroom_room.h"
#include "game/levels/menu/rm_expedition/expedition_room.h"

namespace game {

namespace {

// T must have a kPath that converts to a string and a constructor without arguments. The factory
// captures nothing and makes a new object on each call, owned by the caller.
template <typename T>
void Add(platform::ModuleRegistry& registry) {
  registry.Register(std::string(T::kPath), [] { return std::make_unique<T>(); });
}

}  // namespace

// The load order is not set here but by MenuChapter::kRooms; a new room needs an entry in both
// lists.
void RegisterMenuModules(platform::ModuleRegistry& registry) {
  Add<menu::MenuChapter>(registry);
  Add<menu::IntroRoom>(registry);
  Add<menu::MainMenuRoom>(registry);
  Add<menu::CreditsRoom>(registry);
  Add<extra::ExtraRoom>(registry);
  Add<achievements::AchievementsRoom>(registry);
  Add<collectibles::CollectiblesRoom>(registry);
  Add<jigsaw::JigsawRoom>(registry);
  Add<moregames::MoreGamesRoom>(registry);
  Add<obb::ObbRoom>(registry);
  Add<sequel::SequelRoom>(registry);
  Add<mysteryroom::MysteryRoom>(registry);
  Add<expedition::ExpeditionRoom>(registry);
}

}  // namespace game
