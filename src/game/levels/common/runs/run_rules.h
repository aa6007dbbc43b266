#pragma once
// Hidden-object scenes and mini-games in play, item use and composite items.
#include "game/levels/common/runs/composite_items.h"
#include "game/levels/common/runs/ho_completion.h"
#include "game/levels/common/runs/ho_marks.h"
#include "game/levels/common/runs/ho_runs.h"
#include "game/levels/common/runs/item_actions.h"
#include "game/levels/common/runs/item_use.h"
#include "game/levels/common/runs/mg_runs.h"
#include "game/levels/common/runs/run_context.h"
#include "game/levels/common/runs/run_hud.h"
#include "game/shared/game_module.h"

namespace game {

class World;

class RunRules {
 public:
  explicit RunRules(World& world)
      : context_(world),
        hud_(context_),
        mini_games_(context_, hud_),
        ho_runs_(context_, hud_),
        ho_marks_(context_, hud_),
        completion_(context_, hud_),
        items_(context_),
        composites_(context_, hud_, mini_games_),
        item_actions_(world) {}

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

  MgRuns& mini_games() { return mini_games_; }
  HoRuns& ho_runs() { return ho_runs_; }
  HoMarks& ho_marks() { return ho_marks_; }
  CompositeItems& composites() { return composites_; }

 private:
  void PublishMiniGames();
  void PublishHoRuns();
  void PublishMarks();
  void PublishItems();
  void DefineOperations(const GameModule::OperationDefiner& define);

  RunContext context_;
  RunHud hud_;
  MgRuns mini_games_;
  HoRuns ho_runs_;
  HoMarks ho_marks_;
  HoCompletion completion_;
  ItemUse items_;
  CompositeItems composites_;
  ItemActions item_actions_;
};

}  // namespace game
