#pragma once
// The handlers behind the HUD buttons and the application notices.
#include "game/levels/common/handlers/chapter_jump.h"
#include "game/levels/common/handlers/mini_game_buttons.h"
#include "game/shared/game_module.h"
#include "platform/value.h"

namespace game {

class World;

class HudHandlers {
 public:
  explicit HudHandlers(World& world) : world_(world), mini_games_(world), jump_(world) {}

  // Publishes the `common_impl` entries and named operations; runs when the module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

  void ButtonMap_Click();
  void ButtonLock_Click();
  void ButtonGuide_Click();
  void PanelNotification_Click(const platform::Value& notification_type);

 private:
  void PublishHub();
  void DefineOperations(const GameModule::OperationDefiner& define);
  void DefineHooks(const GameModule::OperationDefiner& define);
  // The shared play timer waits while the map or the guide is open.
  void PausePlayTimer();
  void CallOwnLayer(const char* op);

  World& world_;
  MiniGameButtons mini_games_;
  ChapterJump jump_;
};

}  // namespace game
