#pragma once
// Calls of named operations of modules that another layer owns (the rules
// layer's hooks, the HUD's lock layers). A module or operation that is not
// there is skipped; the skip is traced once per caller, since the same call
// comes at every move.
#include <set>
#include <string>
#include <string_view>

#include "platform/value.h"

namespace game {

class World;

class NeighbourCalls {
 public:
  NeighbourCalls(World& world, std::string caller) : world_(world), caller_(std::move(caller)) {}

  // False when nothing was called.
  bool Call(std::string_view module, std::string_view op,
            const platform::Value& args = platform::Value::array());
  bool Has(std::string_view module, std::string_view op) const;
  // Traces a skipped step once.
  void Skipped(std::string_view what);

 private:
  World& world_;
  std::string caller_;
  std::set<std::string, std::less<>> traced_;
};

}  // namespace game
