#pragma once
// The list lines of a chapter's hidden-object scenes and small searches, as
// its modules declare them: the text ids of task lines ("tsk_") and of item
// panel entries ("itm_"), module by module.
#include <memory>
#include <string>
#include <vector>

#include "game/shared/game_module.h"
#include "platform/log.h"
#include "platform/module_registry.h"
#include "support/chapter/catalogue_chapters.h"

namespace testing_support {

struct DeclaredList {
  std::string module;            // its path
  std::vector<std::string> ids;  // its list lines' text ids, in its order
  // A hidden-object scene's own module ("ho_"), else a room's search.
  bool Scene() const { return module.find("/ho_") != std::string::npos; }
};

inline std::vector<DeclaredList> DeclaredListsOf(const platform::ModuleRegistry& registry,
                                                 const std::string& chapter) {
  std::vector<DeclaredList> lists;
  const std::string own = "assets/levels/" + chapter + "/";
  for (const std::string& path : registry.Paths()) {
    if (!path.starts_with(own)) continue;
    const std::unique_ptr<platform::Module> made = registry.Create(path);
    const auto* module = dynamic_cast<const game::GameModule*>(made.get());
    if (!module) continue;
    DeclaredList list{.module = path, .ids = {}};
    for (const std::string& id : module->DeclaredContent().texts)
      if (id.starts_with("tsk_") || id.starts_with("itm_")) list.ids.push_back(id);
    if (!list.ids.empty()) lists.push_back(std::move(list));
  }
  return lists;
}

inline std::vector<DeclaredList> DeclaredListsOf(const CatalogueChapter& chapter) {
  platform::Log log;
  platform::ModuleRegistry registry(log);
  chapter.Register(registry);
  return DeclaredListsOf(registry, chapter.Name());
}

}  // namespace testing_support
