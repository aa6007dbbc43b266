/*
 * Splits a text into coloured runs by walking it once from the front. At each position a closing
 * tag, then an opening tag is tried; whatever is neither goes character by character into the
 * newest run. Two opening forms are read, "<color=1,0,0>" and "<color r='1' g='0' b='0'>", and
 * both hand their numbers to the same part parser. Stripping joins the texts of the runs, so both
 * results agree on what counts as a tag.
 */
#include "platform/text_colour_markup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

constexpr std::string_view kColourOpen = "<color=";
constexpr std::string_view kColourAttrOpen = "<color ";
constexpr std::string_view kColourClose = "</color>";

std::optional<double> ColourPart(std::string_view part) {
  const std::string text(part);
  // strtod stops at the start of an empty text, which is its end too, so the check below would
  // take it for 0.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // Leftover characters refuse the part: "0.5x" and "0.5 " fail, while strtod itself skips leading
  // blanks.
  if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  return std::clamp(v, 0.0, 1.0);
}

// "R,G,B" of an opening tag.
std::optional<std::array<double, 3>> ColourOf(std::string_view body) {
  std::array<double, 3> rgb{};
  for (std::size_t i = 0; i < 3; ++i) {
    // The third part takes the whole rest, so a fourth number leaves a comma in it and fails in
    // ColourPart.
    const std::size_t comma = i < 2 ? body.find(',') : body.size();
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<double> part = ColourPart(body.substr(0, comma));
    if (!part) return std::nullopt;
    rgb[i] = *part;
    // After the last part comma + 1 is one past the size, which remove_prefix must not get.
    body.remove_prefix(std::min(body.size(), comma + 1));
  }
  return rgb;
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// " r='R' g='G' b='B'" of an opening tag in the attribute form.
std::optional<std::array<double, 3>> AttributeColourOf(std::string_view body) {
  std::array<double, 3> rgb{};
  constexpr std::array<char, 3> kNames = {'r', 'g', 'b'};
  for (std::size_t i = 0; i < 3; ++i) {
    body = TrimSpaces(body);
    if (body.size() < 3 || body[0] != kNames[i] || body[1] != '=' || body[2] != '\'')
      return std::nullopt;
    body.remove_prefix(3);
    const std::size_t quote = body.find('\'');
    if (quote == std::string_view::npos) return std::nullopt;
    const std::optional<double> part = ColourPart(body.substr(0, quote));
    if (!part) return std::nullopt;
    rgb[i] = *part;
    body.remove_prefix(quote + 1);
  }
  if (!TrimSpaces(body).empty()) return std::nullopt;
  return rgb;
}

// The colour of an opening tag at the start of the text, and its length.
std::optional<std::pair<std::array<double, 3>, std::size_t>> OpeningTag(std::string_view text) {
  const bool plain = text.substr(0, kColourOpen.size()) == kColourOpen;
  const bool attributes = text.substr(0, kColourAttrOpen.size()) == kColourAttrOpen;
  if (!plain && !attributes) return std::nullopt;
  const std::size_t close = text.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  const std::size_t from = plain ? kColourOpen.size() : kColourAttrOpen.size();
  const std::string_view body = text.substr(from, close - from);
  const auto colour = plain ? ColourOf(body) : AttributeColourOf(body);
  if (!colour) return std::nullopt;
  return std::make_pair(*colour, close + 1);
}

}  // namespace

std::vector<ColourRun> ParseColourMarkup(std::string_view text) {
  std::vector<ColourRun> runs(1);
  // An empty newest run is replaced, so adjacent tags leave no empty runs between them. The push
  // restores the last run that back() needs.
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
    if (const auto tag = OpeningTag(text)) {
      start_run(tag->first);
      text.remove_prefix(tag->second);
      continue;
    }
    runs.back().text.push_back(text.front());
    text.remove_prefix(1);
  }
  // "a<color=1,0,0>b</color>" ends with a third, empty run, dropped here to leave two. A sole run
  // stays even when empty, so the result has at least one.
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
