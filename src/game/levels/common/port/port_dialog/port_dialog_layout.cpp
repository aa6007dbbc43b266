/*
 * Computes sizes and scales for the port dialogs and writes them straight into the scene graph or
 * the shared grid hub. Window wrapping happens per window under the hub, while grid layout and
 * measuring are called for single objects. No state is kept here, so repeated calls simply write
 * the values again.
 */
#include "game/levels/common/port/port_dialog/port_dialog_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "game/levels/common/port/port_common/port_scene_layout.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::port_dialog_layout {

using platform::Num;
using platform::Value;

namespace {

constexpr double kFrameCorner = 80, kFrameMiddle = 2;

// Builds the 16 corner points of a 9-slice grid, row by row from the top left and centred on the
// origin. For w = 200, h = 162 and corner 80, x runs -100, -20, 20, 100 and y runs -81, -1, 1, 81.
// Halves are floored, so a width of 201 also gives 100.
Value Vertices(double w, double h, double corner) {
  const double l = std::floor(w / 2);
  const double t = std::floor(h / 2);
  const std::array<double, 4> xs{-l, -l + corner, l - corner, l};
  const std::array<double, 4> ys{-t, -t + corner, t - corner, t};
  Value out = Value::array();
  for (double y : ys)
    for (double x : xs) out.push_back(Value::array({x, y}));
  return out;
}

void WrapWindow(platform::SceneGraph& scene, const std::string& window, RescaleParam rescale,
                double back_scale) {
  const std::string stem = StemOf(window);
  const std::string wrapper = "obj_" + stem + "_wrapper";
  // A second Init in one world finds its wrapper made and filled already.
  if (!scene.Exists(wrapper)) {
    // The child names are taken before the wrapper is created inside the window, so the wrapper is
    // not in the list and is never attached to itself.
    const std::vector<std::string> children = scene.ChildNames(window);
    scene.Create(platform::ObjectKind::Obj, wrapper, window);
    for (const std::string& child : children) scene.Attach(child, wrapper);
  }
  scene.SetNum(wrapper, Num::scale_x, rescale.scale_x);
  scene.SetNum(wrapper, Num::scale_y, rescale.scale_y);
  const std::string back = "spr_" + stem + "_back";
  scene.SetNum(back, Num::scale_x, back_scale);
  scene.SetNum(back, Num::scale_y, back_scale);
}

}  // namespace

// Drops the first four characters without checking them; a name of four or fewer gives an empty
// stem.
std::string StemOf(std::string_view window) {
  return window.size() > 4 ? std::string(window.substr(4)) : std::string();
}

void WrapPortWindows(World& world) {
  platform::Platform& p = world.platform();
  const RescaleParam rescale = PortRescaleParam(p);
  const AppSize app = PortAppSize(p);
  // The longer side sets one scale for both axes: a 1280 x 720 application gives 1280 / 32 = 40.
  const double back_scale = std::max(app.w, app.h) / kBackSide;
  for (const std::string& window : p.scene().ChildNames(kWindowsHub))
    WrapWindow(p.scene(), window, rescale, back_scale);
}

void SetBackSize(World& world, std::string_view name, double width, double height) {
  world.hubs().interface.FrameGridSet(
      std::string(name), GridParams{std::max(kBackMinW, width), std::max(kBackMinH, height),
                                    kBackCorner, kBackCorner, kBackMiddle, kBackMiddle});
}

void SetModuleFrame(World& world, std::string_view grid, const ModuleFrame& frame) {
  platform::SceneGraph& scene = world.platform().scene();
  // Two corners and the middle need 2 * 80 + 2 = 162; at a width of 160 the inner columns would
  // meet at 0 and leave no middle.
  const double least = 2 * kFrameCorner + kFrameMiddle;
  const double w = std::max(frame.grid_w, least);
  const double h = std::max(frame.grid_h, least);
  scene.SetParam(grid, "vertices", Vertices(w, h, kFrameCorner));
  scene.SetNum(grid, Num::inputrect_init, 1);
  scene.SetNum(grid, Num::inputrect_x, -frame.grid_w / 2);
  scene.SetNum(grid, Num::inputrect_y, -frame.grid_h / 2);
  scene.SetNum(grid, Num::inputrect_w, frame.grid_w);
  scene.SetNum(grid, Num::inputrect_h, frame.grid_h);
}

platform::Vec2 DrawSize(World& world, std::string_view object, std::string_view measure_parent) {
  platform::SceneGraph& scene = world.platform().scene();
  const platform::Object* found = scene.Find(object);
  if (!found) {
    world.log().Write(fmt::format("port_dialog.GetObjectDrawSize: no object '{}'", object));
    return {};
  }
  if (!scene.InStorage(*found)) return scene.DrawnSize(*found);
  // The parent's name must be read before the move, or the object could not be put back. The
  // object is looked up again after attaching, and measured while it hangs under the temporary
  // parent.
  const std::string parent = scene.ParentName(object);
  scene.Attach(object, measure_parent);
  const platform::Vec2 size = scene.DrawnSize(*scene.Find(object));
  scene.Attach(object, parent);
  return size;
}

}  // namespace game::port_dialog_layout
