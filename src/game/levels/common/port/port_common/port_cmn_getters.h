#pragma once
// The port layer's getters on `cmn`: user id, hosts and component versions.
#include "game/shared/hubs/cmn.h"

namespace platform {
class Platform;
}

namespace game {

void PublishCmnPort(Cmn& cmn, platform::Platform& platform);

}  // namespace game
