#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// The menu chapter's back key on `cmn`, published by the services layer.
struct CmnBackKey {
  // One press of the back key in the menu world.
  HubFn<void()> AndroidBackPressed{"cmn.AndroidBackPressed"};
  // (back key handled); the same flag as that of `common_impl`.
  HubFn<void(bool)> EnableAndroidBackButton{"cmn.EnableAndroidBackButton"};
};

}  // namespace game
