#pragma once
// Colour markup of texts: "<color=R,G,B>" starts a run drawn in that colour
// (each part a number from 0 to 1, clamped) and "</color>" ends it; runs do
// not nest, a new "<color=...>" simply starts the next run. A tag that does
// not parse stays in the text as it is. Tags take no room when measured.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ColourRun {
  std::string text;
  std::optional<std::array<double, 3>> colour;  // none: the object's own colour
};
std::vector<ColourRun> ParseColourMarkup(std::string_view text);
// The text without its colour tags.
std::string StripColourMarkup(std::string_view text);

}  // namespace platform
