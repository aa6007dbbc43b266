#pragma once
// The port layer's root switches and the layout helpers that act on scene
// objects, published on the `port_common` hub.
#include <string>

#include "game/shared/hubs/port_common.h"

namespace platform {
class Platform;
}

namespace game {

void PublishRootSwitches(PortCommonHub& hub, platform::Platform& platform, std::string root);
void PublishSceneLayout(PortCommonHub& hub, platform::Platform& platform);

AppSize PortAppSize(platform::Platform& platform);
RescaleParam PortRescaleParam(platform::Platform& platform);

}  // namespace game
