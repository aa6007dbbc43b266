#include "platform/text_colour_markup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

constexpr std::string_view kColourOpen = "<color=";
constexpr std::string_view kColourClose = "</color>";

std::optional<double> ColourPart(std::string_view part) {
  const std::string text(part);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  return std::clamp(v, 0.0, 1.0);
}

// "R,G,B" of an opening tag.
std::optional<std::array<double, 3>> ColourOf(std::string_view body) {
  std::array<double, 3> rgb{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t comma = i < 2 ? body.find(',') : body.size();
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<double> part = ColourPart(body.substr(0, comma));
    if (!part) return std::nullopt;
    rgb[i] = *part;
    body.remove_prefix(std::min(body.size(), comma + 1));
  }
  return rgb;
}

}  // namespace

std::vector<ColourRun> ParseColourMarkup(std::string_view text) {
  std::vector<ColourRun> runs(1);
  auto start_run = [&runs](std::optional<std::array<double, 3>> colour) {
    if (runs.back().text.empty()) runs.pop_back();
    runs.push_back({std::string(), colour});
  };
  while (!text.empty()) {
    if (text.substr(0, kColourClose.size()) == kColourClose) {
      start_run(std::nullopt);
      text.remove_prefix(kColourClose.size());
      continue;
    }
    if (text.substr(0, kColourOpen.size()) == kColourOpen) {
      const std::size_t close = text.find('>');
      if (close != std::string_view::npos) {
        const auto colour = ColourOf(text.substr(kColourOpen.size(), close - kColourOpen.size()));
        if (colour) {
          start_run(colour);
          text.remove_prefix(close + 1);
          continue;
        }
      }
    }
    runs.back().text.push_back(text.front());
    text.remove_prefix(1);
  }
  if (runs.size() > 1 && runs.back().text.empty()) runs.pop_back();
  return runs;
}

std::string StripColourMarkup(std::string_view text) {
  if (text.find('<') == std::string_view::npos) return std::string(text);
  std::string out;
  for (const ColourRun& run : ParseColourMarkup(text)) out += run.text;
  return out;
}

}  // namespace platform
