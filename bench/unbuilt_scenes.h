#pragma once
// Empty scene modules in the places of a chapter's rooms, scenes and
// mini-games that are not built yet, so its start runs to a room: each is
// its root object and no more. A built module keeps its place.
#include <memory>
#include <string>

#include "game/levels/common/chapter/chapter_table.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/module_registry.h"

namespace bench_support {

class UnbuiltScene : public game::SceneModule {
 public:
  explicit UnbuiltScene(std::string name) : SceneModule(std::move(name)) {}
  bool Init() override { return true; }

 protected:
  void Loaded() override {
    platform::SceneGraph& scene = world().platform().scene();
    if (!scene.Exists(Name()))
      scene.Create(platform::ObjectKind::Obj, Name(), platform::roots::kLevel);
  }
};

inline void RegisterUnbuiltScenes(platform::ModuleRegistry& registry,
                                  const game::ChapterSpec& spec) {
  for (const game::SceneModuleRow& row : spec.scenes) {
    if (row.factory) continue;
    const std::string name = game::SceneModuleName(row);
    registry.Register(game::SceneModulePath(spec, row),
                      [name] { return std::make_unique<UnbuiltScene>(name); });
  }
}

// Whether the chapter has a module not built yet.
inline bool HasUnbuiltScenes(const game::ChapterSpec& spec) {
  for (const game::SceneModuleRow& row : spec.scenes)
    if (!row.factory) return true;
  return false;
}

}  // namespace bench_support
