#include "presenter/label_fit.h"

#include <algorithm>

#include "platform/text_service.h"

namespace presenter {
namespace {

enum class Breaking { None, BetweenWords };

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

std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int width,
                                    Breaking breaking) {
  if (breaking == Breaking::None) return SplitLabelLines(text);
  std::vector<std::string> out;
  for (std::string_view one : platform::SplitLines(text)) {
    std::string line;
    for (std::string_view piece : BreakPieces(one)) {
      std::string longer = line + std::string(piece);
      if (!line.empty() && TextWidth(font, longer) > width) {
        out.push_back(std::move(line));
        line.assign(piece);
      } else {
        line = std::move(longer);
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
  for (const Breaking breaking : {Breaking::None, Breaking::BetweenWords}) {
    for (int px = room.largest; px >= room.smallest; --px) {
      TTF_Font* font = font_at(px);
      if (!font) return {room.largest, SplitLabelLines(text)};
      std::vector<std::string> lines = BreakLines(font, text, room.width, breaking);
      if (Fits(font, lines, room)) return {px, std::move(lines)};
    }
  }
  // Too long at any size: the smallest, broken between words, as many whole
  // lines as the room holds (one at least). A word is never cut: one wider
  // than the room stands whole.
  TTF_Font* font = font_at(room.smallest);
  if (!font) return {room.smallest, SplitLabelLines(text)};
  std::vector<std::string> lines = BreakLines(font, text, room.width, Breaking::BetweenWords);
  const int line_h = std::max(TTF_FontHeight(font), 1);
  const std::size_t held =
      room.height < 0 ? lines.size() : std::max<std::size_t>(1, static_cast<std::size_t>(room.height / line_h));
  if (lines.size() > held) lines.resize(held);
  return {room.smallest, std::move(lines)};
}

}  // namespace presenter
