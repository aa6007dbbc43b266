#pragma once
// The plain contrast rule texts are held to against what they stand on: the
// ratio of the lighter colour's relative luminance to the darker one's (each
// plus 0.05), at least that of readable body text.
#include "presenter/canvas.h"

namespace presenter {

inline constexpr double kMinTextContrast = 4.5;

double Luminance(Rgba c);
double ContrastRatio(Rgba a, Rgba b);
// Whether a text in `colour` reads on `ground` as it is.
bool Reads(Rgba colour, Rgba ground);
// The edge that makes a text in `colour` read on anything: black or white,
// whichever stands further from it.
Rgba ContrastingEdge(Rgba colour);

}  // namespace presenter
