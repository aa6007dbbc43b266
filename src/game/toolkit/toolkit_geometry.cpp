/*
 * Computes angles, distances, circle points and grid positions for the toolkit. The functions
 * share no state and work on plain numbers or JSON values. AngGip flips y to measure angles with y
 * upwards, while the others keep the coordinates as given. Degenerate input is answered with a
 * zero, empty or absent result.
 */
#include "game/toolkit/toolkit_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::toolkit {

namespace {

constexpr double kPi = std::numbers::pi;
// Grid indices come row first, so the first one drives pos_y and the second pos_x.
constexpr const char* kGridAxes[] = {"pos_y", "pos_x", "pos_z"};

// Fills one value for each of the three grid axes.
platform::Value OrDefault(const platform::Value& v, double fill) {
  return v.is_null() ? platform::Value::array({fill, fill, fill}) : v;
}

}  // namespace

AngGipResult AngGip(double x1, double y1, double x2, double y2, std::optional<double> length) {
  const double dist = length ? *length : std::hypot(x1 - x2, y1 - y2);
  if (dist == 0.0) return {0.0, 0.0};
  // With y upwards.
  const double uy1 = -y1, uy2 = -y2;
  // A given length may be shorter than the y distance; the clamp keeps asin within its domain.
  const double a = std::abs(std::asin(std::clamp((uy1 - uy2) / dist, -1.0, 1.0)));
  double ang = 0.0;
  // The quadrant turns the acute angle a into a full one, and on an axis the first fitting branch
  // wins. From (0, 0), the point (1, -1) gives pi/4, while (1, 0) gives 2 pi rather than 0.
  if (x2 >= x1 && uy2 <= uy1)
    ang = 2.0 * kPi - a;
  else if (x2 >= x1 && uy2 >= uy1)
    ang = a;
  else if (x2 <= x1 && uy2 <= uy1)
    ang = kPi + a;
  else
    ang = kPi - a;
  return {ang, dist};
}

double Len(double x1, double y1, const LenOptions& to) {
  return std::hypot(x1 - to.x2.value_or(0.0), y1 - to.y2.value_or(0.0));
}

std::optional<platform::Vec2> CircleCentre(double x1, double y1, double x2, double y2, double x3,
                                           double y3) {
  const double a = x2 - x1, b = y2 - y1, c = x3 - x1, d = y3 - y1;
  const double e = a * (x1 + x2) + b * (y1 + y2);
  const double f = c * (x1 + x3) + d * (y1 + y3);
  // g is 0 when the points lie on one line or coincide, so no single circle fits. For (0, 0), (2,
  // 0) and (0, 2), e = f = 4 and g = 8, which gives the centre (1, 1).
  const double g = 2.0 * (a * (y3 - y2) - b * (x3 - x2));
  if (g == 0.0) return std::nullopt;
  return platform::Vec2{(d * e - b * f) / g, (a * f - c * e) / g};
}

std::vector<CirclePoint> OnCircle(platform::Vec2 centre, double radius, int count,
                                  std::optional<double> offset) {
  std::vector<CirclePoint> points;
  for (int p = 1; p <= count; ++p) {
    // A count of 4 without offset gives 0, pi/2, pi and 3 pi/2. A count below 1 never enters the
    // loop, so nothing is divided by zero.
    const double a = 2.0 * kPi * (p - 1) / count - offset.value_or(0.0);
    points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), -a});
  }
  return points;
}

platform::Value GetPosByGrid(const platform::Value& indices, const platform::Value& sizes,
                             const platform::Value& origins, const TraceFn& trace) {
  const platform::Value cell = OrDefault(sizes, 1.0);
  const platform::Value origin = OrDefault(origins, 0.0);
  if (!indices.is_array() || !cell.is_array() || !origin.is_array()) {
    trace({"Error in Quick.GetPosByGrid", "some of the args is not a table type"});
    return platform::Value::object();
  }
  // A default has three elements, so four or more indices with a null size or origin fail here.
  if (cell.size() < indices.size() || origin.size() < indices.size()) {
    trace({"Error in Quick.GetPosByGrid", "some of the args is less lenght then first"});
    return platform::Value::object();
  }
  platform::Value pos = platform::Value::object();
  for (std::size_t i = 0; i < indices.size() && i < std::size(kGridAxes); ++i) {
    const double k = platform::ToNumber(indices[i]);
    // Index 1 sits on the origin: indices [2, 3] with sizes [10, 20] and no origin give pos_y = 10
    // and pos_x = 40.
    pos[kGridAxes[i]] = (k - 1.0) * platform::ToNumber(cell[i]) + platform::ToNumber(origin[i]);
  }
  return pos;
}

// Accepts a list that starts with two numbers or a map with numeric x and y; further elements are
// ignored.
std::optional<platform::Vec2> PointOf(const platform::Value& v) {
  if (v.is_array() && v.size() >= 2 && v[0].is_number() && v[1].is_number())
    return platform::Vec2{v[0].get<double>(), v[1].get<double>()};
  if (v.is_object() && v.value("x", platform::Value()).is_number() &&
      v.value("y", platform::Value()).is_number())
    return platform::Vec2{v["x"].get<double>(), v["y"].get<double>()};
  return std::nullopt;
}

}  // namespace game::toolkit
