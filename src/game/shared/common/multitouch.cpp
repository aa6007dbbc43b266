/*
 * Switches multitouch on or off from the prefix of the entered object's name and the kind of
 * mobile device.
 */
#include "game/shared/common/multitouch.h"

#include "game/shared/common/object_names.h"

namespace game {

void SetMultiTouch(platform::Platform& platform, std::string_view room_object) {
  const platform::DeviceInfo& device = platform.device();
  if (device.PlatformName() != "android" && device.PlatformName() != "ios") return;
  // A missing prefix counts as empty, which means off on tablets and on for phones.
  const std::string prefix = GetObjectPrefix(room_object).value_or(std::string());
  bool enabled = false;
  if (device.IsTablet())
    enabled = prefix == "ho";
  else if (device.IsPhone())
    enabled = prefix != "zz";
  else
    return;
  platform.touch().SetMultitouch(enabled);
}

}  // namespace game
