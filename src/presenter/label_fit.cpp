#include "presenter/label_fit.h"

#include <algorithm>

#include "platform/text_service.h"

namespace presenter {
namespace {

enum class Breaking { None, BetweenWords, WithinWords };

// The line in pieces, each ending where the line may break: after an
// underscore or a blank.
std::vector<std::string_view> BreakPieces(std::string_view line) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '_' && line[i] != ' ') continue;
    pieces.push_back(line.substr(start, i + 1 - start));
    start = i + 1;
  }
  if (start < line.size()) pieces.push_back(line.substr(start));
  return pieces;
}

// A line the font cannot measure counts as fitting: it is drawn as it is.
int TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// The length of the longest start of `text` that is `width` wide or less,
// ending between characters; one character at least.
std::size_t FittingPrefix(TTF_Font* font, const std::string& text, int width) {
  const auto next = [&](std::size_t i) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    return i;
  };
  std::size_t fits = next(0);
  for (std::size_t end = next(fits); end <= text.size(); end = next(end)) {
    if (TextWidth(font, text.substr(0, end)) > width) break;
    fits = end;
  }
  return fits;
}

std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int width,
                                    Breaking breaking) {
  if (breaking == Breaking::None) return SplitLabelLines(text);
  std::vector<std::string> out;
  for (std::string_view one : platform::SplitLines(text)) {
    std::string line;
    for (std::string_view piece : BreakPieces(one)) {
      const bool within = breaking == Breaking::WithinWords;
      std::string longer = line + std::string(piece);
      // A piece too wide for any line starts where the line stands, and is
      // cut within itself below.
      const bool starts_a_line = !line.empty() && TextWidth(font, longer) > width &&
                                 (!within || TextWidth(font, std::string(piece)) <= width);
      if (starts_a_line) {
        out.push_back(std::move(line));
        line.assign(piece);
      } else {
        line = std::move(longer);
      }
      while (within && TextWidth(font, line) > width) {
        const std::size_t cut = FittingPrefix(font, line, width);
        if (cut >= line.size()) break;
        out.push_back(line.substr(0, cut));
        line.erase(0, cut);
      }
    }
    out.push_back(std::move(line));
  }
  return out;
}

bool Fits(TTF_Font* font, const std::vector<std::string>& lines, const LabelRoom& room) {
  const double tall = static_cast<double>(lines.size()) * TTF_FontHeight(font);
  if (room.height >= 0 && tall > room.height) return false;
  return std::all_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return TextWidth(font, l) <= room.width; });
}

}  // namespace

std::vector<std::string> SplitLabelLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view one : platform::SplitLines(text)) lines.emplace_back(one);
  return lines;
}

LabelFit FitLabelLines(const FontAt& font_at, std::string_view text, const LabelRoom& room) {
  for (const Breaking breaking : {Breaking::None, Breaking::BetweenWords, Breaking::WithinWords}) {
    for (int px = room.largest; px >= room.smallest; --px) {
      TTF_Font* font = font_at(px);
      if (!font) return {room.largest, SplitLabelLines(text)};
      std::vector<std::string> lines = BreakLines(font, text, room.width, breaking);
      if (Fits(font, lines, room)) return {px, std::move(lines)};
    }
  }
  // Too long at any size: the smallest, cut at the bottom rather than
  // within words where the lines are narrow enough.
  TTF_Font* font = font_at(room.smallest);
  if (!font) return {room.smallest, SplitLabelLines(text)};
  std::vector<std::string> lines = BreakLines(font, text, room.width, Breaking::BetweenWords);
  if (Fits(font, lines, {.width = room.width})) return {room.smallest, std::move(lines)};
  return {room.smallest, BreakLines(font, text, room.width, Breaking::WithinWords)};
}

}  // namespace presenter
