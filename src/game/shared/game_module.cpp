/*
 * Looks up a module's named operations and predicates and runs them; the short overloads pass a
 * null value on to the full ones.
 */
#include "game/shared/game_module.h"

#include <nlohmann/json.hpp>

namespace game {

bool GameModule::CallOperation(std::string_view name) const {
  return CallOperation(name, platform::Value());
}

bool GameModule::CallOperation(std::string_view name, const platform::Value& args) const {
  auto it = operations_.find(name);
  if (it == operations_.end()) return false;
  const Operation op = it->second;  // the operation may redefine itself
  op(args);
  return true;
}

std::optional<bool> GameModule::CallPredicate(std::string_view name) const {
  return CallPredicate(name, platform::Value());
}

std::optional<bool> GameModule::CallPredicate(std::string_view name,
                                              const platform::Value& args) const {
  auto it = predicates_.find(name);
  // No predicate answers nullopt, which callers must keep apart from a predicate that ran and
  // answered false; testing the optional alone mixes up "present" and "true".
  if (it == predicates_.end()) return std::nullopt;
  const Predicate op = it->second;  // the predicate may redefine itself
  return op(args);
}

}  // namespace game
