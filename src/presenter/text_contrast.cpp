/*
 * Turns colours into relative luminance and compares two of them as a ratio from 1 to 21, which
 * decides legibility and the choice of a black or white edge; alpha is ignored.
 */
#include "presenter/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace presenter {
namespace {

double Linear(double channel) {
  // A channel that is not finite counts as 0, because clamp alone would let NaN through.
  const double c = std::clamp(std::isfinite(channel) ? channel : 0.0, 0.0, 1.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr Rgba kBlack{0.0, 0.0, 0.0, 1.0};
constexpr Rgba kWhite{1.0, 1.0, 1.0, 1.0};

}  // namespace

double Luminance(Rgba c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double ContrastRatio(Rgba a, Rgba b) {
  const double la = Luminance(a) + 0.05, lb = Luminance(b) + 0.05;
  return std::max(la, lb) / std::min(la, lb);
}

bool Reads(Rgba colour, Rgba ground) { return ContrastRatio(colour, ground) >= kMinTextContrast; }

Rgba ContrastingEdge(Rgba colour) {
  return ContrastRatio(colour, kBlack) >= ContrastRatio(colour, kWhite) ? kBlack : kWhite;
}

}  // namespace presenter
