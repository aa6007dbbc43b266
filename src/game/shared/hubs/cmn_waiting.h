#pragma once
#include <map>
#include <optional>
#include <string>

#include "game/shared/hub_fn.h"

namespace game {

// A HUD object's switches as they were before the waiting overlay showed.
struct SavedSwitches {
  bool active = false;
  bool visible = false;
  bool input = false;
};

// The switches saved by the last showing, by object name.
struct WaitingScreen {
  std::map<std::string, SavedSwitches, std::less<>> data;
};

// The modal waiting overlay on `cmn`, published by the rules layer; its two
// state entries are made by the rules layer's Init.
struct CmnWaiting {
  // (depth or none: one above the open windows, leave the level running)
  HubFn<void(std::optional<int>, bool)> WaitingShow{"cmn.WaitingShow"};
  HubFn<void()> WaitingHide{"cmn.WaitingHide"};
  // True while the overlay is hidden.
  std::optional<bool> waiting_already_hide;
  std::optional<WaitingScreen> waiting_screen;
};

}  // namespace game
