/*
 * Decides the Apple button's presence from the version text and derives the white buttons' width
 * and grid points from their children.
 */
#include "game/levels/common/port/port_dialog/signin_rules.h"

#include <algorithm>
#include <charconv>

namespace game::signin_rules {

std::optional<int> MajorVersion(std::string_view text) {
  const std::size_t blank = text.find(' ');
  const std::size_t point = text.find('.');
  // Rejects a point before the blank or right after it, so the length taken below is at least 1.
  if (blank == std::string_view::npos || point == std::string_view::npos || point <= blank + 1)
    return std::nullopt;
  const std::string_view digits = text.substr(blank + 1, point - blank - 1);
  int major = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), major);
  // from_chars stops at the first non-digit, so "12b" is refused only by the check on end.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return major;
}

bool AppleButtonHidden(std::string_view platform_name, std::string_view version_text) {
  if (platform_name != "ios") return false;
  const std::optional<int> major = MajorVersion(version_text);
  return major && *major < kAppleFromVersion;
}

double WhiteButtonWidth(const std::vector<double>& child_widths, double width) {
  // Children of 80 and 24 give 60 + 90 + 34 = 184.
  double w = 60;
  for (double child : child_widths) w += child + 10;
  return std::max({w, kWhiteMinWidth, width});
}

std::vector<double> WhiteGridPointXs(double width) {
  const double half = width / 2;
  // The row is used twice; width 184 gives -92, -60, 60, 92 each time.
  const std::vector<double> row = {-half, -half + kWhiteCorner, half - kWhiteCorner, half};
  std::vector<double> xs = row;
  xs.insert(xs.end(), row.begin(), row.end());
  return xs;
}

}  // namespace game::signin_rules
