#pragma once
// The chalk figure walked once round from the screen alone, as a person
// does it: the numbered points are read where they stand before the chalk
// moves, taken in their order round the middle of the figure, and clicked
// one after the other back to the first. The game's state is never asked.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "presenter/shown_words.h"
#include "support/window/screen_reading.h"

namespace testing_support::levelext_visits {

inline bool IsWholeNumber(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The numbered points, in their order round their middle.
inline std::vector<platform::Vec2> PointsRound(const ScreenReading& screen) {
  std::vector<platform::Vec2> points;
  for (const presenter::ShownWord& w : screen.Words(presenter::ShownWord::Kind::Label))
    if (IsWholeNumber(w.text)) points.push_back(w.box.Center());
  if (points.empty()) return points;
  platform::Vec2 middle;
  for (const platform::Vec2& q : points) middle = {middle.x + q.x, middle.y + q.y};
  middle = {middle.x / points.size(), middle.y / points.size()};
  const auto angle = [&](platform::Vec2 q) { return std::atan2(q.y - middle.y, q.x - middle.x); };
  std::sort(points.begin(), points.end(),
            [&](platform::Vec2 a, platform::Vec2 b) { return angle(a) < angle(b); });
  return points;
}

// "" once the walk is back at its first point, else what stopped it.
template <class Hand>
std::string WalkChalkFigureByLooking(Hand& hand) {
  constexpr std::size_t kPointsAtLeast = 3;
  constexpr double kLineWait = 0.45;
  const presenter::SceneRenderer* scene = hand.Screen();
  if (!scene) return "nothing is drawn";
  std::vector<platform::Vec2> walk = PointsRound(ScreenReading(*scene));
  if (walk.size() < kPointsAtLeast) return "the figure shows no numbered points";
  walk.push_back(walk.front());
  for (const platform::Vec2& at : walk) {
    hand.PressAt(at);
    hand.ReleaseAt(at);
    hand.Wait(kLineWait);
  }
  return "";
}

// The walk, then the win animation and the way back.
template <class Hand>
std::string PlayChalkFigureByLooking(Hand& hand) {
  constexpr double kWinWait = 6.0;
  if (const std::string fault = WalkChalkFigureByLooking(hand); !fault.empty()) return fault;
  hand.Wait(kWinWait);
  return "";
}

}  // namespace testing_support::levelext_visits
