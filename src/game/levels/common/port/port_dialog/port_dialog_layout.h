#pragma once
// How the port dialogs are fitted to the screen: each port window's wrapper
// carries the design's rescale and its full-screen back covers the longer
// application side; the frame grids are laid out at run time.
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace game {

class World;

namespace port_dialog_layout {

inline constexpr std::string_view kWindowsHub = "port_windows_hub";
inline constexpr double kBackSide = 32;
inline constexpr double kBackMinW = 500, kBackMinH = 300;
inline constexpr double kBackCorner = 32, kBackMiddle = 2;

// "wnd_dialog_x" -> "dialog_x".
std::string StemOf(std::string_view window);

// Moves every window's children into its wrapper "obj_" + stem + "_wrapper"
// (made once) and sets the wrapper's and the back's scales.
void WrapPortWindows(World& world);

// The grid "grd_" + name: at least 500 x 300, corners 32, middle 2.
void SetBackSize(World& world, std::string_view name, double width, double height);

// The module's own 9-slice frame, corner 80 and middle 2.
struct ModuleFrame {
  double grid_w = 0, grid_h = 0;
};
void SetModuleFrame(World& world, std::string_view grid, const ModuleFrame& frame);

// The drawn size, measured under `measure_parent` when the object is in storage.
platform::Vec2 DrawSize(World& world, std::string_view object, std::string_view measure_parent);

}  // namespace port_dialog_layout
}  // namespace game
