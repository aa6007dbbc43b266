#pragma once
// The silver waterfall's path solved from the screen alone: the map shows
// where "You" stand, the way's cells numbered in order and its "Goal"; each
// step from one to the next is the arrow that reads its direction.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "support/window/words_on_screen.h"

namespace testing_support::levelext_visits {

// The arrow's word for the step from `a` to `b`, one cell apart.
inline std::string StepWord(platform::Vec2 a, platform::Vec2 b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? "Right" : "Left";
  return dy > 0 ? "Down" : "Up";
}

template <class Hand>
std::string PlayPathByLooking(Hand& hand, const std::string& zone, int steps) {
  platform::Platform& p = hand.platform();
  const platform::Object* root = p.scene().Find(zone);
  if (!root) return "the path's close-up is not open";
  std::map<std::string, std::vector<ShapeOnScreen>> words;
  ShapesReading(hand, *root, words);
  std::vector<std::string> way = {"You"};
  for (int n = 1; n < steps; ++n) way.push_back(std::to_string(n));
  way.push_back("Goal");
  std::vector<platform::Vec2> cells;
  for (const std::string& word : way) {
    const auto at = words.find(word);
    if (at == words.end() || at->second.size() != 1) return "no one shape reads " + word;
    cells.push_back(at->second.front().box.Center());
  }
  for (std::size_t k = 1; k < cells.size(); ++k) {
    const std::string arrow = StepWord(cells[k - 1], cells[k]);
    const auto button = words.find(arrow);
    if (button == words.end() || button->second.size() != 1) return "no one arrow reads " + arrow;
    if (!hand.ClickOn(button->second.front().object))
      return "the arrow " + arrow + " takes no click";
    hand.Wait(0.4);
  }
  hand.Wait(8.0);
  return "";
}

}  // namespace testing_support::levelext_visits
