#pragma once
// Game modules by path ("assets/levels/level1/mod_level1"). The game fills
// the registry from explicit registration lists; nothing registers itself.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

// Base of every game module.
class Module {
 public:
  virtual ~Module() = default;
};

class ModuleRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Module>()>;

  explicit ModuleRegistry(Log& log) : log_(log) {}

  // Refuses (with a trace line) an empty or dotted path, an empty factory
  // and a path registered already.
  bool Register(std::string path, Factory factory);
  // Both accept the dotted form "a.b.c" for "a/b/c".
  bool Exists(std::string_view path) const;
  // Null (and a trace line) for an unknown path or a factory that fails.
  std::unique_ptr<Module> Create(std::string_view path) const;
  // Registered paths, sorted.
  std::vector<std::string> Paths() const;

 private:
  static std::string Normalise(std::string_view path);

  Log& log_;
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace platform
