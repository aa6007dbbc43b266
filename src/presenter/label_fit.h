#pragma once
// How a placeholder's label fits the shape it is written on: smaller before
// broken, broken only between words, and where it cannot fit at the smallest
// size that still reads, short of its last lines; never cut within a word.
#include <SDL_ttf.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace presenter {

// A label as it is drawn: its size and its lines.
struct LabelFit {
  int px = 12;
  std::vector<std::string> lines;
};

// The sizes a label may take and the room it has, in pixels.
struct LabelRoom {
  int largest = 12;
  int smallest = 12;
  int width = 0;
  int height = -1;  // no limit
};

// The font at a pixel size; null when it cannot be opened.
using FontAt = std::function<TTF_Font*(int px)>;

// The label's own lines, split at '\n'.
std::vector<std::string> SplitLabelLines(std::string_view text);
// The largest size at which the label fits its room whole (its own lines,
// else broken after underscores and blanks); where none does, the smallest,
// broken so, with the lines the room's height holds (one at least), a word
// wider than the room standing whole.
LabelFit FitLabelLines(const FontAt& font_at, std::string_view text, const LabelRoom& room);

}  // namespace presenter
