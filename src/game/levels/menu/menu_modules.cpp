#include "game/levels/menu/menu_modules.h"

#include <memory>
#include <string>

#include "game/levels/menu/menu_chapter.h"
#include "game/levels/menu/rm_credits/credits.h"
#include "game/levels/menu/rm_intro/intro.h"
#include "game/levels/menu/rm_menu/menu.h"

namespace game {

namespace {

template <typename T>
void Add(platform::ModuleRegistry& registry) {
  registry.Register(std::string(T::kPath), [] { return std::make_unique<T>(); });
}

}  // namespace

void RegisterMenuModules(platform::ModuleRegistry& registry) {
  Add<menu::MenuChapter>(registry);
  Add<menu::IntroRoom>(registry);
  Add<menu::MainMenuRoom>(registry);
  Add<menu::CreditsRoom>(registry);
}

}  // namespace game
