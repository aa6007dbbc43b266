#pragma once
// Achievements, play statistics, collectibles and the bonus-room entry and exit.
#include "game/levels/common/runs/run_context.h"
#include "game/levels/common/services/achievements.h"
#include "game/levels/common/services/bonus_room.h"
#include "game/levels/common/services/collectibles.h"
#include "game/shared/game_module.h"

namespace game {

class World;

class ProgressServices {
 public:
  explicit ProgressServices(World& world)
      : context_(world), achievements_(context_), collectibles_(context_, achievements_),
        bonus_(context_) {}

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

  Achievements& achievements() { return achievements_; }
  Collectibles& collectibles() { return collectibles_; }
  BonusRoom& bonus() { return bonus_; }

 private:
  void PublishAchievements();
  void PublishCollectibles();
  void DefineOperations(const GameModule::OperationDefiner& define);

  RunContext context_;
  Achievements achievements_;
  Collectibles collectibles_;
  BonusRoom bonus_;
};

}  // namespace game
