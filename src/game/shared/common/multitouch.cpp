#include "game/shared/common/multitouch.h"

#include "game/shared/common/object_names.h"

namespace game {

void SetMultiTouch(platform::Platform& platform, std::string_view room_object) {
  const platform::DeviceInfo& device = platform.device();
  if (device.PlatformName() != "android" && device.PlatformName() != "ios") return;
  const std::string prefix = GetObjectPrefix(room_object).value_or(std::string());
  int enabled = 0;
  if (device.IsTablet())
    enabled = prefix == "ho" ? 1 : 0;
  else if (device.IsPhone())
    enabled = prefix == "zz" ? 0 : 1;
  else
    return;
  platform.bridge().Call("setMultitouch", platform::Value{{"enabled", enabled}});
}

}  // namespace game
