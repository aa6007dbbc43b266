#pragma once
// Agatha's power played from the screen alone: each round's task reads the
// names of two signs, and the signs that read those names are pressed. A
// round's lamps light as it is done, so the task is read again after each.
#include <map>
#include <string>
#include <vector>

#include "game/levels/level1/play/melody_by_looking.h"
#include "support/window/words_on_screen.h"

namespace testing_support::level1_visits {

// Where the signs the task names are drawn: the first shape of two or more
// words some of which are each read on exactly one other shape.
template <class Hand>
std::vector<platform::Vec2> NamedSignsOnScreen(Hand& hand, const std::string& zone) {
  const platform::Object* top = hand.platform().scene().Find(zone);
  if (!top) return {};
  std::map<std::string, std::vector<ShapeOnScreen>> shown;
  ShapesReading(hand, *top, shown);
  for (const auto& [text, shapes] : shown) {
    const std::vector<std::string> words = WordsOf(text);
    if (words.size() < 2) continue;
    std::vector<platform::Vec2> signs;
    for (const std::string& word : words)
      if (const auto sign = shown.find(word); sign != shown.end() && sign->second.size() == 1)
        signs.push_back(sign->second.front().box.Center());
    if (signs.size() >= 2) return signs;
  }
  return {};
}

template <class Hand>
std::string PlaySignsByLooking(Hand& hand, const std::string& zone, int rounds) {
  for (int round = 1; round <= rounds; ++round) {
    if (!hand.WaitInputFree()) return "input stays locked before round " + std::to_string(round);
    const std::vector<platform::Vec2> signs = NamedSignsOnScreen(hand, zone);
    if (signs.empty()) return "no task on screen names signs, round " + std::to_string(round);
    for (const platform::Vec2 at : signs) {
      hand.PressAt(at);
      hand.ReleaseAt(at);
      hand.Wait(0.3);
    }
    hand.Wait(4.0);
  }
  return "";
}

}  // namespace testing_support::level1_visits
