#pragma once
// A board read as a person reads it: the words drawn on the shapes of an
// open close-up and where those shapes lie, nothing of the game behind
// them. A puzzle whose pieces go each to its own place shows each word
// twice, on the piece and on the place; the smaller shape is the piece.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/platform.h"
#include "presenter/placeholder_captions.h"

namespace testing_support {

struct ShapeOnScreen {
  std::string object;
  platform::Rect box;
};

// The smallest shape that carries a label.
inline constexpr double kLabelledW = 16.0;
inline constexpr double kLabelledH = 10.0;

// Whether the shape's word is drawn on it: a caption, on a shape large
// enough for one, not left off for the same word drawn over it.
inline bool WordDrawnOn(platform::Platform& p, const platform::Object& o, std::string& word) {
  const auto caption = presenter::CaptionOf(p.strings(), o);
  if (!caption || caption->empty() ||
      presenter::CaptionShownAbove(p.scene(), p.strings(), o, *caption))
    return false;
  const platform::Rect box = p.scene().DrawnBounds(o);
  if (box.w < kLabelledW || box.h < kLabelledH) return false;
  word = *caption;
  return true;
}

// Every shown shape under `under` that reads a word, by its word.
inline void ShapesReading(platform::Platform& p, const platform::Object& under,
                          std::map<std::string, std::vector<ShapeOnScreen>>& out) {
  for (const platform::Object* child : under.Children()) {
    if (!child->Flag(platform::Num::visible) || child->Get(platform::Num::alp) <= 0.0) continue;
    if (std::string word; WordDrawnOn(p, *child, word))
      out[word].push_back({child->Name(), p.scene().DrawnBounds(*child)});
    ShapesReading(p, *child, out);
  }
}

struct PieceAndPlace {
  std::string word;
  ShapeOnScreen piece;
  ShapeOnScreen place;

  bool Home() const { return place.box.Contains(piece.box.Center()); }
};

// The words that stand on exactly two shapes under `root`, as piece and
// place, the places read top to bottom, then left to right.
inline std::vector<PieceAndPlace> PiecesAndPlaces(platform::Platform& p, const std::string& root) {
  const platform::Object* top = p.scene().Find(root);
  if (!top) return {};
  std::map<std::string, std::vector<ShapeOnScreen>> words;
  ShapesReading(p, *top, words);
  std::vector<PieceAndPlace> pairs;
  for (auto& [word, shapes] : words) {
    if (shapes.size() != 2) continue;
    const auto area = [](const ShapeOnScreen& s) { return s.box.w * s.box.h; };
    if (area(shapes[0]) > area(shapes[1])) std::swap(shapes[0], shapes[1]);
    pairs.push_back({word, shapes[0], shapes[1]});
  }
  std::sort(pairs.begin(), pairs.end(), [](const PieceAndPlace& a, const PieceAndPlace& b) {
    return a.place.box.y != b.place.box.y ? a.place.box.y < b.place.box.y
                                          : a.place.box.x < b.place.box.x;
  });
  return pairs;
}

// The first pair whose piece is not on its place, or nothing.
inline const PieceAndPlace* FirstAway(const std::vector<PieceAndPlace>& pairs) {
  const auto away = std::find_if(pairs.begin(), pairs.end(),
                                 [](const PieceAndPlace& pair) { return !pair.Home(); });
  return away == pairs.end() ? nullptr : &*away;
}

// The piece whose middle lies on the place now, or nothing.
inline const PieceAndPlace* PieceOn(const std::vector<PieceAndPlace>& pairs,
                                    const ShapeOnScreen& place) {
  for (const PieceAndPlace& pair : pairs)
    if (place.box.Contains(pair.piece.box.Center())) return &pair;
  return nullptr;
}

}  // namespace testing_support
