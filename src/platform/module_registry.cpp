/*
 * Keeps a map from slash-separated paths to factories and builds a fresh module on request.
 * Registration takes only the slash form, while lookups turn dots into slashes first, so both
 * spellings reach one entry. Refusals and failed creations are logged and answered with false or
 * null, not thrown.
 */
#include "platform/module_registry.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "platform/log.h"

namespace platform {

std::string ModuleRegistry::Normalise(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '.', '/');
  return out;
}

// The first registration of a path wins; a second one leaves the stored factory untouched. A key
// such as "a.b" would also be unreachable, since lookups search for "a/b".
bool ModuleRegistry::Register(std::string path, Factory factory) {
  if (path.empty() || !factory) {
    log_.Write(fmt::format("modules: register '{}': empty path or factory", path));
    return false;
  }
  // A dotted path could never be told from the dotted form of another.
  if (path.find('.') != std::string::npos) {
    log_.Write(fmt::format("modules: register '{}': a path holds no dots", path));
    return false;
  }
  if (factories_.count(path) != 0) {
    log_.Write(fmt::format("modules: register '{}': registered already", path));
    return false;
  }
  factories_.emplace(std::move(path), std::move(factory));
  return true;
}

bool ModuleRegistry::Exists(std::string_view path) const {
  return factories_.find(Normalise(path)) != factories_.end();
}

std::unique_ptr<Module> ModuleRegistry::Create(std::string_view path) const {
  auto it = factories_.find(Normalise(path));
  if (it == factories_.end()) {
    log_.Write(fmt::format("modules: create: unknown module '{}'", path));
    return nullptr;
  }
  std::unique_ptr<Module> made;
  // The factory is the game's own code, so whatever it throws, standard exception or not, ends
  // here as a log line and null.
  try {
    made = it->second();
  } catch (const std::exception& e) {
    log_.Write(fmt::format("modules: create '{}' failed: {}", path, e.what()));
    return nullptr;
  } catch (...) {
    log_.Write(fmt::format("modules: create '{}' failed", path));
    return nullptr;
  }
  if (!made) log_.Write(fmt::format("modules: create '{}': the factory made nothing", path));
  return made;
}

// The order comes from the map, which sorts by path.
std::vector<std::string> ModuleRegistry::Paths() const {
  std::vector<std::string> out;
  out.reserve(factories_.size());
  for (const auto& [path, factory] : factories_) out.push_back(path);
  return out;
}

}  // namespace platform
