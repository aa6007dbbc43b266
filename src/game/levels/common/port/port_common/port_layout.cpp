/*
 * Computes sizes, positions and name parts from plain values, without touching the scene.
 */
#include "game/levels/common/port/port_common/port_layout.h"

#include <algorithm>

namespace game::port_layout {

AppSize Landscape(double a, double b) { return {std::max(a, b), std::min(a, b)}; }

RescaleParam Rescale(const AppSize& app, double design_width) {
  // Written as a negated comparison so that NaN is turned away along with zero and negative sizes.
  if (!(app.w > 0) || !(app.h > 0)) return {};
  const double sx = design_width / app.w;
  const double sy = kDesignHeight / app.h;
  // Dividing by the larger ratio leaves one axis at 1 and shrinks the other: 2048 x 1152 with a
  // design width of 1024 gives 0.5 and 0.667, hence 0.75 and 1.
  const double p = std::max(sx, sy);
  return {sx / p, sy / p};
}

double ButtonWidth(const std::vector<double>& child_widths, std::optional<double> min_width) {
  const double m = min_width ? std::max(kMinButtonWidth, *min_width) : kMinButtonWidth;
  // Children of 100 and 120 give 60 + 110 + 130 = 300. A minimum below 240 has no effect.
  double w = 60;
  for (double child : child_widths) w += child + 10;
  return std::max(w, m);
}

std::vector<double> GridPointXs(double width) {
  const double half = width / 2;
  // A width of 300 gives -150, -86, 86, 150, used for both rows.
  const std::vector<double> row = {-half, -half + kButtonCorner, half - kButtonCorner, half};
  std::vector<double> xs = row;
  xs.insert(xs.end(), row.begin(), row.end());
  return xs;
}

std::vector<double> CenteredXs(const std::vector<double>& widths, double gap) {
  double total = 0;
  for (double w : widths) total += w;
  if (!widths.empty()) total += gap * static_cast<double>(widths.size() - 1);
  std::vector<double> xs;
  // Widths 100 and 50 with gap 15 total 165, so the centres fall at -32.5 and 57.5.
  double x = -total / 2;
  for (double w : widths) {
    xs.push_back(x + w / 2);
    x += w + gap;
  }
  return xs;
}

std::string ServerType(std::string host) {
  if (host == "default") return "E_DEV";
  if (host.find("https://") != std::string::npos)
    host = host.substr(std::min<std::size_t>(8, host.size()));
  if (host.find("http://") != std::string::npos)
    host = host.substr(std::min<std::size_t>(7, host.size()));
  const auto dot = host.find('.');
  return dot == std::string::npos ? host : host.substr(0, dot);
}

std::string ObjectPrefix(std::string_view name) {
  return std::string(name.substr(0, name.find('_')));
}

}  // namespace game::port_layout
