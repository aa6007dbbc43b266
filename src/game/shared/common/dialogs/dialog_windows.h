#pragma once
// The dialog registry of `common`, message boxes, the launch checks, the menu
// entry actions and the profile, play-choice, difficulty and options dialogs.
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/common/dialogs/difficulty_dialogs.h"
#include "game/shared/common/dialogs/dialog_registry.h"
#include "game/shared/common/dialogs/dialog_state.h"
#include "game/shared/common/dialogs/launch_checks.h"
#include "game/shared/common/dialogs/menu_entry.h"
#include "game/shared/common/dialogs/message_box.h"
#include "game/shared/common/dialogs/options_dialog.h"
#include "game/shared/common/dialogs/play_choice.h"
#include "game/shared/common/dialogs/profile_dialogs.h"
#include "game/shared/common/dialogs/toggle_screen.h"
#include "game/shared/game_module.h"
#include "platform/message_bus.h"

namespace game {

class World;

class DialogWindows {
 public:
  // Each dialog's window and controls: <assets>/shared/dialogs/<name>/scene.json.
  static constexpr std::string_view kLayoutFolder = "assets/shared/dialogs/";

  explicit DialogWindows(World& world);

  // The window of every dialog whose layout it loads.
  static std::vector<std::string> WindowNames();

  // Publishes the `common` entries and named operations; runs when the framework module is loaded.
  void Publish(const GameModule::OperationDefiner& define);
  // Per-start state and the aliases on `cmn`; runs at every Init.
  void Init();

  DialogRegistry& registry() { return registry_; }
  MessageBox& box() { return box_; }
  LaunchChecks& checks() { return checks_; }
  DialogState& state() { return state_; }

 private:
  void PublishHub();
  void RegisterDialogs();
  void LoadLayouts();
  void RegisterActions();
  void SubscribeKeyboard();

  World& world_;
  DialogState state_;
  DialogRegistry registry_;
  MessageBox box_;
  LaunchChecks checks_;
  MenuEntry menu_;
  AddProfileDialog addprofile_;
  ProfileDialog profile_;
  PlayChoiceDialog playchoice_;
  GameModeDialog gamemode_;
  GameModeCustomDialog gamemode_custom_;
  ToggleScreenDialog togglescreen_;
  OptionsDialog options_;
  std::vector<platform::SubscriptionId> keyboard_;
};

}  // namespace game
