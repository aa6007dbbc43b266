#pragma once
#include <string>

#include "game/shared/hub_fn.h"

namespace game {

// A frame's wanted outer size and its nine-slice cell sizes.
struct GridParams {
  double grid_w = 0, grid_h = 0;
  double corner_w = 0, corner_h = 0;
  double mid_w = 0, mid_h = 0;
};

struct GridSize {
  double width = 0, height = 0;
};

// The facade's frame grids and the operations its extension installs for the
// custom widgets.
struct InterfaceWidgets {
  // (frame name without "grd_", layout)
  HubFn<void(const std::string&, const GridParams&)> FrameGridSet{"interface.FrameGridSet"};
  // (look module name, text width, text height)
  HubFn<GridSize(const std::string&, double, double)> GetParamsForGrid{
      "interface.GetParamsForGrid"};

  HubFn<void()> LockAdd{"interface.LockAdd"};
  HubFn<void()> LockShow{"interface.LockShow"};
  HubFn<void()> LockHide{"interface.LockHide"};
  HubFn<void(const std::string&)> CustomLockShow{"interface.CustomLockShow"};
  HubFn<void(const std::string&)> CustomLockHide{"interface.CustomLockHide"};
};

}  // namespace game
