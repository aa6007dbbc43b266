#pragma once
// The tutorial pages shown the first time the player meets a feature.
#include "game/shared/game_module.h"

namespace game {

class World;

class Tutorial {
 public:
  explicit Tutorial(World& world) : world_(world) {}

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

 private:
  World& world_;
};

}  // namespace game
