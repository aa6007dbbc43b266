#pragma once
// Popups, the input lock, notes, black-bar texts, wrong-use reactions, navigation
// shortcuts, gate hover, game modes, performance mode, map markers and zone completion.
#include "game/shared/game_module.h"

namespace game {

class World;

class InteractionRules {
 public:
  explicit InteractionRules(World& world) : world_(world) {}

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

 private:
  World& world_;
};

}  // namespace game
