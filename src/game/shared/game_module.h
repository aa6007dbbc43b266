#pragma once
// The base of every module of the game: its global name, the world it lives
// in, and its table of operations called by a name built at run time (one
// use operation per use event, a composite result's grant, named starters),
// so "present or absent" is a lookup, not a guess.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/content_declaration.h"
#include "platform/module_registry.h"
#include "platform/value.h"

namespace game {

class World;

class GameModule : public platform::Module {
 public:
  using Operation = std::function<void(const platform::Value& args)>;
  // A named operation that answers (a use operation: whether it took the drop).
  using Predicate = std::function<bool(const platform::Value& args)>;
  // Hands a module's parts the way to enter operations in its table.
  using OperationDefiner = std::function<void(std::string name, Operation op)>;

  explicit GameModule(std::string name) : name_(std::move(name)) {}
  ~GameModule() override = default;
  GameModule(const GameModule&) = delete;
  GameModule& operator=(const GameModule&) = delete;

  const std::string& Name() const { return name_; }
  World& world() const { return *world_; }
  bool Bound() const { return world_ != nullptr; }

  // The names its tables and name constants hold, for the content check.
  // Answered without a world: the check asks modules that are not loaded.
  virtual ContentDeclaration DeclaredContent() const { return {}; }

  bool HasOperation(std::string_view name) const { return operations_.find(name) != operations_.end(); }
  // Calls a named operation (with a null record when no args are given);
  // false (nothing called) when the module has none.
  bool CallOperation(std::string_view name) const;
  bool CallOperation(std::string_view name, const platform::Value& args) const;
  bool HasPredicate(std::string_view name) const {
    return predicates_.find(name) != predicates_.end();
  }
  // Its answer; none (nothing called) when the module has no such predicate.
  std::optional<bool> CallPredicate(std::string_view name) const;
  std::optional<bool> CallPredicate(std::string_view name, const platform::Value& args) const;

 protected:
  void DefineOperation(std::string name, Operation op) { operations_[std::move(name)] = std::move(op); }
  void DefinePredicate(std::string name, Predicate op) {
    predicates_[std::move(name)] = std::move(op);
  }
  // Runs once the module belongs to a world, right after it is loaded (the
  // state a module sets "when it is loaded").
  virtual void Loaded() {}

 private:
  friend class World;
  void Bind(World* world) {
    world_ = world;
    Loaded();
  }

  std::string name_;
  World* world_ = nullptr;
  std::map<std::string, Operation, std::less<>> operations_;
  std::map<std::string, Predicate, std::less<>> predicates_;
};

}  // namespace game
