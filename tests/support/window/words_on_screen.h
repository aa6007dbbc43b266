#pragma once
// A board read as a person reads it: the words the last frame drew on the
// shapes of an open close-up and where those shapes lie, nothing of the
// game behind them. A puzzle whose pieces go each to its own place shows
// each word twice, on the piece and on the place; the smaller shape is the
// piece.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/platform.h"
#include "presenter/scene_renderer.h"
#include "presenter/shown_words.h"

namespace testing_support {

struct ShapeOnScreen {
  std::string object;
  platform::Rect box;
};

using WordsOnShapes = std::map<std::string, std::vector<ShapeOnScreen>>;

inline bool LiesUnder(const platform::Object& o, const platform::Object& under) {
  for (const platform::Object* up = o.Parent(); up; up = up->Parent())
    if (up == &under) return true;
  return false;
}

// A moving picture's label ends in its state ("frame 300/1000", "1.5 / 4.0
// s") under its name; the name is what a person reads as its words.
inline std::string NameOnLabel(const std::string& text) {
  const std::size_t cut = text.rfind('\n');
  if (cut == std::string::npos) return text;
  const std::string last = text.substr(cut + 1);
  const bool frame = last.starts_with("frame ");
  const bool time = last.ends_with(" s") && last.find(" / ") != std::string::npos;
  return frame || time ? text.substr(0, cut) : text;
}

// Every label the frame drew on a shape under `under`, by its word.
inline void ShapesDrawnReading(const presenter::SceneRenderer& screen,
                               const platform::SceneGraph& scene, const platform::Object& under,
                               WordsOnShapes& out) {
  for (const presenter::ShownWord& w : screen.Words()) {
    if (w.kind != presenter::ShownWord::Kind::Label) continue;
    const platform::Object* o = scene.Find(w.object);
    if (o && LiesUnder(*o, under)) out[NameOnLabel(w.text)].push_back({w.object, w.shape});
  }
}

// The words the frame drew on the object itself, if any.
template <class Hand>
bool WordDrawnOn(Hand& hand, const platform::Object& o, std::string& word) {
  const presenter::SceneRenderer* screen = hand.Screen();
  if (!screen) return false;
  for (const presenter::ShownWord& w : screen->Words())
    if (w.kind == presenter::ShownWord::Kind::Label && w.object == o.Name()) {
      word = NameOnLabel(w.text);
      return true;
    }
  return false;
}

template <class Hand>
void ShapesReading(Hand& hand, const platform::Object& under, WordsOnShapes& out) {
  if (const presenter::SceneRenderer* screen = hand.Screen())
    ShapesDrawnReading(*screen, hand.platform().scene(), under, out);
}

struct PieceAndPlace {
  std::string word;
  ShapeOnScreen piece;
  ShapeOnScreen place;

  bool Home() const { return place.box.Contains(piece.box.Center()); }
};

// The words that stand on exactly two shapes under `root`, as piece and
// place, the places read top to bottom, then left to right.
template <class Hand>
std::vector<PieceAndPlace> PiecesAndPlaces(Hand& hand, const std::string& root) {
  const platform::Object* top = hand.platform().scene().Find(root);
  if (!top) return {};
  WordsOnShapes words;
  ShapesReading(hand, *top, words);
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
