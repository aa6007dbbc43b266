#pragma once
#include "game/shared/hub_fn.h"

namespace game {

// `common_impl`: the map reports its opening (1) and its closing (0).
struct CommonImplMap {
  HubFn<void(int)> SetInMap{"common_impl.SetInMap"};
};

}  // namespace game
