#pragma once
// Hidden-object scenes and mini-games in play, item use and composite items.
#include "game/shared/game_module.h"

namespace game {

class World;

class RunRules {
 public:
  explicit RunRules(World& world) : world_(world) {}

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

 private:
  World& world_;
};

}  // namespace game
