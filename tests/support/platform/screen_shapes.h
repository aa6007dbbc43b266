#pragma once
// The six shapes of screen the frame checks lay the game out on: a desktop
// wide, 4:3, full screen, switched between the two in play, and a notched
// phone; and whether one box stands inside another, to half a pixel.
#include <optional>
#include <vector>

#include "platform/device_info.h"
#include "platform/geometry.h"

namespace testing_support {

inline constexpr double kShapeSlack = 0.5;  // half a pixel of rounding
inline constexpr double kShapeFrameH = 768.0;

struct ScreenShape {
  const char* name;
  bool widescreen;
  platform::DeviceProfile device;
  bool fullscreen = false;
  // The wide-screen setting switched in play, after the chapter started.
  std::optional<bool> switched_to = std::nullopt;
};

inline platform::DeviceProfile NotchedPhone() {
  platform::DeviceProfile device;
  device.platform = "ios";
  device.device = "phone";
  device.model = "iPhone X";
  device.screen_w = 2436;
  device.screen_h = 1125;
  return device;
}

inline const std::vector<ScreenShape>& ScreenShapes() {
  static const std::vector<ScreenShape> shapes = {
      {"desktop 1366x768", true, {}},
      {"desktop 4:3", false, {}},
      {"desktop full screen", true, {}, true},
      {"desktop 4:3 after wide", true, {}, false, false},
      {"desktop wide after 4:3", false, {}, false, true},
      {"phone", true, NotchedPhone()},
  };
  return shapes;
}

inline bool InsideBox(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.x >= outer.x - kShapeSlack && inner.y >= outer.y - kShapeSlack &&
         inner.x + inner.w <= outer.x + outer.w + kShapeSlack &&
         inner.y + inner.h <= outer.y + outer.h + kShapeSlack;
}

}  // namespace testing_support
