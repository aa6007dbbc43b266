#pragma once
// The dialog registry of `common`, message boxes, the menu entry actions and
// the profile, play-choice, difficulty and options dialogs.
#include "game/shared/game_module.h"

namespace game {

class World;

class DialogWindows {
 public:
  explicit DialogWindows(World& world) : world_(world) {}

  // Publishes the `common` entries and named operations; runs when the framework module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

 private:
  World& world_;
};

}  // namespace game
