#pragma once
// Hint records, the hint search and the hint effects.
#include "game/shared/game_module.h"

namespace game {

class World;

class HintRules {
 public:
  explicit HintRules(World& world) : world_(world) {}

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

 private:
  World& world_;
};

}  // namespace game
