#pragma once
// The hubs of one module world. Each is a struct of typed entries that its
// owner publishes at Init and callers look up at every call. A hub that
// several subsystems fill is assembled from one part per owner (hubs/).
#include "game/shared/hubs/cmn.h"
#include "game/shared/hubs/common.h"
#include "game/shared/hubs/common_impl.h"
#include "game/shared/hubs/interface.h"
#include "game/shared/hubs/ld.h"
#include "game/shared/hubs/port.h"
#include "game/shared/hubs/port_common.h"
#include "game/shared/hubs/prg.h"

namespace game {

struct Hubs {
  Cmn cmn;
  Prg prg;
  Ld ld;
  Port port;
  PortCommonHub port_common;
  Interface interface;
  Common common;
  CommonImpl common_impl;
};

}  // namespace game
