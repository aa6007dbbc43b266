#pragma once
// Popups, the input lock, notes, black-bar texts, wrong-use reactions, navigation
// shortcuts, gate hover, game modes, performance mode, map markers and zone completion.
#include "game/levels/common/interaction/black_bar_texts.h"
#include "game/levels/common/interaction/game_modes.h"
#include "game/levels/common/interaction/gate_hover.h"
#include "game/levels/common/interaction/map_markers.h"
#include "game/levels/common/interaction/navigation_shortcuts.h"
#include "game/levels/common/interaction/popups_and_locks.h"
#include "game/levels/common/interaction/scaled_notes.h"
#include "game/levels/common/interaction/wrong_use.h"
#include "game/levels/common/interaction/zone_completion.h"
#include "game/shared/game_module.h"

namespace game {

class World;

class InteractionRules {
 public:
  explicit InteractionRules(World& world);

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

  ScaledNotes& notes() { return notes_; }
  GameModes& game_modes() { return game_modes_; }
  NavigationShortcuts& shortcuts() { return shortcuts_; }

 private:
  void PublishAliases();

  World& world_;
  PopupsAndLocks locks_;
  ScaledNotes notes_;
  BlackBarTexts texts_;
  WrongUse wrong_use_;
  NavigationShortcuts shortcuts_;
  GateHover gate_hover_;
  GameModes game_modes_;
  ZoneCompletion zones_;
  MapMarkers map_;
};

}  // namespace game
