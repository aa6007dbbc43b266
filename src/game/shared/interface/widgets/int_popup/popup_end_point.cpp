#include "game/shared/interface/widgets/int_popup/popup_end_point.h"

#include "platform/device_info.h"

namespace game {

platform::Vec2 PopupEndPoint(platform::Vec2 start, double w, double h, double app_width,
                             const PopupSpacing& sp) {
  // The strip the player sees reaches past the game field on wide screens.
  const double s = 0.5 * (app_width - platform::DeviceInfo::kFieldWidth);
  const double left = -s;
  const double right = platform::DeviceInfo::kFieldWidth + s;
  platform::Vec2 end = start;
  if (start.x < left + w / 2) end.x = left + w / 2 + sp.gap_x;
  if (start.x > right - w / 2) end.x = right - w / 2 - sp.gap_x;
  if (start.y < h) {
    // Too near the top: below the point, clear of the pointer.
    end.y = start.y + h / 2 + sp.gap_y;
    end.x = start.x < left + w ? start.x + w / 2 + sp.gap_x + sp.pointer_w
                               : start.x - w / 2 - sp.gap_x;
  } else {
    end.y = start.y - h / 2 - sp.gap_y;
  }
  return end;
}

}  // namespace game
