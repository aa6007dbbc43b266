#pragma once
// The layout arithmetic of the port windows, apart from the scene.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hubs/port_common.h"

namespace game::port_layout {

inline constexpr double kDesignWidth = 1024;
inline constexpr double kNotchDesignWidth = 1140;
inline constexpr double kDesignHeight = 768;
inline constexpr double kDefaultGap = 15;
inline constexpr double kMinButtonWidth = 240;
inline constexpr double kButtonCorner = 64;
inline constexpr double kButtonHeight = 70;

// Landscape order: the larger side first.
AppSize Landscape(double a, double b);
RescaleParam Rescale(const AppSize& app, double design_width);
// Each child is (drawn width x x scale); the result is the button's width.
double ButtonWidth(const std::vector<double>& child_widths, std::optional<double> min_width);
// The x positions of the grid's eight control points, in point order.
std::vector<double> GridPointXs(double width);
// The centre x of each object, left to right around 0.
std::vector<double> CenteredXs(const std::vector<double>& widths, double gap);
// "E_DEV" for "default"; else the host's first label.
std::string ServerType(std::string host);
// The part before the first underscore, or the whole name.
std::string ObjectPrefix(std::string_view name);

}  // namespace game::port_layout
