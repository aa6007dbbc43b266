#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// `common_impl`: the HUD and the screen under it stepping aside for an
// overlay, and the back-key flag shared with `cmn`.
struct CommonImplVisibility {
  // Hides the main widgets and takes input from the room or zoom zone on screen.
  HubFn<void()> HideCurrentInterface{"common_impl.HideCurrentInterface"};
  // Locks input (the overlay unlocks when it has gone), shows the widgets and
  // gives input back to the room or zoom zone on screen.
  HubFn<void()> ShowCurrentInterface{"common_impl.ShowCurrentInterface"};
  // (back key handled)
  HubFn<void(bool)> EnableAndroidBackButton{"common_impl.EnableAndroidBackButton"};
};

}  // namespace game
