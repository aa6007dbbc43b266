#pragma once
// For the length of a replay hook in the menu world, which has no
// inventory: what a scene grants only leaves the scene (its flying object
// goes) and what it takes is ignored; with `instant`, whatever the set-up
// subscribes runs for every owner ("instant"). The hub entries go back when
// the guard ends, on every way out of the hook.
#include <memory>

namespace game {

class World;

class ReplayGuard {
 public:
  struct Options {
    bool instant = false;
  };
  ReplayGuard(World& world, Options options);
  ~ReplayGuard();
  ReplayGuard(const ReplayGuard&) = delete;
  ReplayGuard& operator=(const ReplayGuard&) = delete;

 private:
  struct Entries;
  std::unique_ptr<Entries> entries_;
};

}  // namespace game
