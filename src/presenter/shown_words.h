#pragma once
// What a frame shows in words: each placeholder's label and each text, with
// the box it stands in on the layout and the shape it stands on, so a
// player's reading of the screen can be checked without asking the game
// what it holds; and the solid shapes drawn, which hide what lies under
// them.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace presenter {

struct ShownWord {
  enum class Kind { Label, Text };
  std::string text;
  platform::Rect box;
  Kind kind = Kind::Label;
  // The object drawn as the shape the words stand on, and its drawn box: a
  // player points at the shape to act on it.
  std::string object;
  platform::Rect shape;
  // Where the object stands in the frame's drawing order.
  std::size_t order = 0;
  // A text's letters, which may run past its box; empty for a label.
  platform::Rect ink;
};

using ShownWords = std::vector<ShownWord>;

// A solid shape the frame drew, hiding whatever was drawn under it before.
struct ShownShape {
  std::string object;
  platform::Rect box;
  std::size_t order = 0;  // as ShownWord's
};

using ShownShapes = std::vector<ShownShape>;

}  // namespace presenter
