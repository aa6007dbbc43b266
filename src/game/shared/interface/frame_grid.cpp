/*
 * Computes where the parts of a resizable frame go and writes the result into the scene.
 * GetParamsForGrid turns a text size into a frame size with the look's constants, and FrameGridSet
 * lays that size out as vertices, input rectangle and anchors around the centre. The two are
 * separate calls joined only by the caller, who adds the corner and middle sizes.
 */
#include "game/shared/interface/frame_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/look_constants.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::Value;

namespace {

struct Anchor {
  std::string_view suffix;
  double fx, fy;  // multiples of the half extents
};

constexpr std::array<Anchor, 9> kAnchors{{{"_mid", 0, 0},
                                          {"_top", 0, -1},
                                          {"_bot", 0, 1},
                                          {"_lft", -1, 0},
                                          {"_rgt", 1, 0},
                                          {"_lft_top", -1, -1},
                                          {"_rgt_top", 1, -1},
                                          {"_lft_bot", -1, 1},
                                          {"_rgt_bot", 1, 1}}};

// Row by row from the top, 16 points around (0, 0). For w = 101 and cw = 20, l is floor(50.5) = 50
// and the columns are -50, -30, 30, 50. Flooring keeps the corners on whole coordinates.
Value Vertices(double w, double h, double cw, double ch) {
  const double l = std::floor(w / 2);
  const double t = std::floor(h / 2);
  const std::array<double, 4> xs{-l, -l + cw, l - cw, l};
  const std::array<double, 4> ys{-t, -t + ch, t - ch, t};
  Value out = Value::array();
  for (double y : ys)
    for (double x : xs) out.push_back(Value::array({x, y}));
  return out;
}

GridConstants AxisConstants(const ConstantLook& look, char axis) {
  auto get = [&](std::string_view key) { return look.Constant(fmt::format("{}{}", key, axis)); };
  return {get("GRID_FIXED_"), get("GRID_BORDER_"), get("GRID_MIN_"), get("GRID_MAX_")};
}

}  // namespace

void FrameGridSet(platform::SceneGraph& scene, const std::string& name, const GridParams& p) {
  // The frame never gets smaller than its two corners plus the middle: grid_w 50 with corners of
  // 20 and a middle of 30 becomes 70, so the inner vertices cannot cross.
  const double w = std::max(p.grid_w, 2 * p.corner_w + p.mid_w);
  const double h = std::max(p.grid_h, 2 * p.corner_h + p.mid_h);
  const std::string grid = "grd_" + name;
  if (scene.Exists(grid)) {
    scene.SetParam(grid, "vertices", Vertices(w, h, p.corner_w, p.corner_h));
    scene.SetNum(grid, Num::inputrect_init, 1);
    scene.SetNum(grid, Num::inputrect_x, -w / 2);
    scene.SetNum(grid, Num::inputrect_y, -h / 2);
    scene.SetNum(grid, Num::inputrect_w, w);
    scene.SetNum(grid, Num::inputrect_h, h);
  }
  // Anchors are placed even when the grid object is absent, and a frame may have just some of the
  // nine.
  for (const Anchor& a : kAnchors) {
    const std::string anchor = "pnt_" + name + std::string(a.suffix);
    if (!scene.Exists(anchor)) continue;
    scene.SetNum(anchor, Num::pos_x, a.fx * w / 2);
    scene.SetNum(anchor, Num::pos_y, a.fy * h / 2);
  }
}

// A fixed, min or max of zero or less counts as not set. Text 120 with border 40 and min 200 gives
// 160, raised to 200. Max is applied last, so it wins over a larger min.
double GridExtent(double text, const GridConstants& c) {
  auto set = [](const std::optional<double>& v) { return v && *v > 0; };
  if (set(c.fixed)) return *c.fixed;
  double value = text + c.border.value_or(0.0);
  if (set(c.min) && value < *c.min) value = *c.min;
  if (set(c.max) && value > *c.max) value = *c.max;
  return value;
}

void PublishFrameGrids(World& world) {
  Interface& hub = world.hubs().interface;
  World* w = &world;
  hub.FrameGridSet = [w](const std::string& name, const GridParams& params) {
    FrameGridSet(w->platform().scene(), name, params);
  };
  hub.GetParamsForGrid = [w](const std::string& look_name, double text_w, double text_h) {
    const auto* look = w->FindAs<ConstantLook>(look_name);
    // Without a look the text size itself is the frame size, with no border added.
    if (!look) {
      w->log().Write(fmt::format("interface.GetParamsForGrid: no look '{}'", look_name));
      return GridSize{text_w, text_h};
    }
    return GridSize{GridExtent(text_w, AxisConstants(*look, 'W')),
                    GridExtent(text_h, AxisConstants(*look, 'H'))};
  };
}

}  // namespace game
