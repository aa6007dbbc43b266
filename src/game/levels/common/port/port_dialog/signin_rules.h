#pragma once
// The sign-in dialog's rules apart from the scene: the operating system's
// major version, the Apple button's presence and the white buttons' width.
#include <optional>
#include <string_view>
#include <vector>

namespace game::signin_rules {

inline constexpr int kAppleFromVersion = 13;
inline constexpr double kWhiteCorner = 32;
inline constexpr double kWhiteMinWidth = 100;

// The number between the first blank and the first point ("Name 12.4" gives
// 12); none when either is missing or nothing numeric stands between.
std::optional<int> MajorVersion(std::string_view version_text);
// Hidden only on iOS below version 13; a version that is not found keeps it.
bool AppleButtonHidden(std::string_view platform_name, std::string_view version_text);
// Each child is (drawn width x x scale).
double WhiteButtonWidth(const std::vector<double>& child_widths, double width);
// The x positions of the grid's eight control points, in point order.
std::vector<double> WhiteGridPointXs(double width);

}  // namespace game::signin_rules
