#include "game/module_list.h"

#include <memory>

namespace game {

namespace {

template <typename T>
void Add(platform::ModuleRegistry& registry, std::string_view path) {
  registry.Register(std::string(path), [] { return std::make_unique<T>(); });
}

}  // namespace

void RegisterModules(platform::ModuleRegistry& registry) {
  (void)registry;
}

}  // namespace game
