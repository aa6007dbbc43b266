#pragma once
// What a frame shows in words: each placeholder's label and each text, with
// the box it stands in on the layout and the shape it stands on, so a
// player's reading of the screen can be checked without asking the game
// what it holds.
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
};

using ShownWords = std::vector<ShownWord>;

}  // namespace presenter
