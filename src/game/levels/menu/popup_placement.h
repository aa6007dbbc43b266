#pragma once
// Where a bonus screen's popup stands: centred above the thing it tells of,
// then kept on the screen. On the 1366 layout the right edge stops short of
// the wide screen's side panel.
#include "platform/geometry.h"

namespace game {

struct PopupPlacement {
  // The anchor in the top HUD layer's coordinates, and its drawn height.
  double anchor_x = 0, anchor_y = 0, anchor_h = 0;
  // The popup's size.
  double w = 0, h = 0;
  // The application's width (1024 or 1366) and height.
  double app_w = 1024, app_h = 768;
};

inline constexpr double kWideLayout = 1366.0;
inline constexpr double kWideRightMargin = 171.0;
inline constexpr double kLeftMargin = 10.0;

// The right limit of a popup on the layout.
inline double PopupRightLimit(double app_w) {
  return app_w == kWideLayout ? kWideLayout - kWideRightMargin : app_w;
}

inline platform::Vec2 PlacePopup(const PopupPlacement& p) {
  const double right = PopupRightLimit(p.app_w);
  double x = p.anchor_x;
  double y = p.anchor_y - p.h / 2 - p.anchor_h / 2;
  if (x + p.w / 2 > right) x = right - p.w / 2;
  if (x - p.w / 2 < 0) x = p.w / 2 + kLeftMargin;
  if (y + p.h / 2 > p.app_h) y = p.app_h - p.h / 2;
  if (y - p.h / 2 < 0) y = p.h / 2 + p.anchor_h / 2;
  return {x, y};
}

// A title frame stands on the anchor's top edge and is kept off the right
// and bottom edges only.
inline platform::Vec2 PlaceTitleFrame(const PopupPlacement& p) {
  const double right = PopupRightLimit(p.app_w);
  double x = p.anchor_x;
  double y = p.anchor_y - p.anchor_h / 2;
  if (x + p.w / 2 > right) x = right - p.w / 2;
  if (y + p.h / 2 > p.app_h) y = p.app_h - p.h / 2;
  return {x, y};
}

}  // namespace game
