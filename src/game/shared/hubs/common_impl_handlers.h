#pragma once
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"
#include "platform/value.h"

namespace game {

// `common_impl`: HUD button handlers and the tutorial. Each is also a named
// operation of the module, which is how the message routing reaches it.
struct CommonImplHandlers {
  // (skip button charged)
  HubFn<void(std::optional<bool>)> ButtonSkip_Click{"common_impl.ButtonSkip_Click"};
  HubFn<void()> ButtonReset_Click{"common_impl.ButtonReset_Click"};
  HubFn<void()> ButtonMap_Click{"common_impl.ButtonMap_Click"};
  HubFn<void()> ButtonLock_Click{"common_impl.ButtonLock_Click"};
  HubFn<void()> ButtonGuide_Click{"common_impl.ButtonGuide_Click"};
  HubFn<void()> ButtonChangeDifficulty_Click{"common_impl.ButtonChangeDifficulty_Click"};
  HubFn<void()> ButtonMenu_Click{"common_impl.ButtonMenu_Click"};
  HubFn<void()> FrameSubroom_Click{"common_impl.FrameSubroom_Click"};
  HubFn<void()> HoHint_NoObjects{"common_impl.HoHint_NoObjects"};
  // (notification type, any value)
  HubFn<void(const platform::Value&)> PanelNotification_Click{
      "common_impl.PanelNotification_Click"};
  // (key code)
  HubFn<void(int)> CheaterKeyPress{"common_impl.CheaterKeyPress"};
  HubFn<void()> Application_Closing{"common_impl.Application_Closing"};
  HubFn<void()> Application_Unpaused{"common_impl.Application_Unpaused"};
  HubFn<void()> GotoMainMenu{"common_impl.GotoMainMenu"};
  HubFn<void()> FullHideWait{"common_impl.FullHideWait"};
  HubFn<void()> FullBack{"common_impl.FullBack"};
  // `volume_fade` of the services layer: a dialogue volume fade is on.
  HubFn<bool()> IsVolumeFade{"common_impl.IsVolumeFade"};
  // The mini-game in play (`current_mg` of the scene runs); its owner
  // publishes it. None while no mini-game runs.
  HubFn<std::optional<std::string>()> CurrentMiniGame{"common_impl.CurrentMiniGame"};

  // The tutorial.
  HubFn<void()> TutorialSetParams{"common_impl.TutorialSetParams"};
  HubFn<void(const std::string&)> TutorialShow{"common_impl.TutorialShow"};
  // (button id: "yes", "no", "skipall" or "empty")
  HubFn<void(const std::string&)> Tutorial_Click{"common_impl.Tutorial_Click"};
  HubFn<void(const std::string&)> TutorialSetShown{"common_impl.TutorialSetShown"};
  HubFn<bool(const std::string&)> IsTutorialShown{"common_impl.IsTutorialShown"};
  HubFn<bool()> IsTutorialStart{"common_impl.IsTutorialStart"};
  HubFn<bool()> IsTutorialDone{"common_impl.IsTutorialDone"};
};

}  // namespace game
