#pragma once
// Calls of modules that another layer owns (the rules layer's hooks, the
// HUD's looks): through their typed calls, or by a name built at run time. A
// module or call that is not there is skipped; the skip is traced once per
// caller, since the same call comes at every move.
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace game {

class GameModule;
class World;

class NeighbourCalls {
 public:
  NeighbourCalls(World& world, std::string caller) : world_(world), caller_(std::move(caller)) {}

  // The module through its calls; null, traced once, when it is not there
  // or does not take them.
  template <class Calls>
  Calls* Reach(std::string_view module) {
    auto* calls = dynamic_cast<Calls*>(Find(module));
    if (!calls) Skipped(std::string(module) + ": " + std::string(Calls::kCalls));
    return calls;
  }
  // False when nothing was called.
  bool Call(std::string_view module, std::string_view op,
            const platform::Value& args = platform::Value::array());
  bool Has(std::string_view module, std::string_view op) const;
  // Traces a skipped step once.
  void Skipped(std::string_view what);

 private:
  GameModule* Find(std::string_view module) const;

  World& world_;
  std::string caller_;
  std::set<std::string, std::less<>> traced_;
};

}  // namespace game
