#pragma once
// Hint records, the hint search and the hint effects.
#include <memory>
#include <optional>
#include <string>

#include "game/levels/common/hints/hint_button.h"
#include "game/levels/common/hints/hint_dispatch.h"
#include "game/levels/common/hints/hint_effects.h"
#include "game/levels/common/hints/hint_hud.h"
#include "game/levels/common/hints/hint_records.h"
#include "game/levels/common/hints/hint_screen.h"
#include "game/shared/game_module.h"

namespace game {

class World;

class HintRules {
 public:
  explicit HintRules(World& world);

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

  HintRecords& records() { return records_; }
  HintEffects& effects() { return effects_; }
  HintButton& button() { return button_; }
  // `Hint_FoundPrgName`.
  std::optional<std::string> FoundPrgName() { return button_.FoundPrgName(); }

 private:
  void PublishEntries();
  void DefineOperations(const GameModule::OperationDefiner& define);

  World& world_;
  HintRecords records_;
  HintScreen screen_;
  HintHud hud_;
  HintEffects effects_;
  HintDispatch dispatch_;
  HintButton button_;
};

}  // namespace game
