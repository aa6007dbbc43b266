#pragma once
// The tree trunk's symbol pairs found from the screen alone: the list names
// each pair ("Moon pair"), and two symbols on the trunk read the same word;
// both are clicked, then the next pair. The game's state is never asked.
#include <map>
#include <string>
#include <vector>

#include "support/window/words_on_screen.h"

namespace testing_support::level2_visits {

// The first word that stands on exactly two shapes of the close-up that
// both take a click; empty when none does.
template <class Hand>
std::vector<std::string> ClickablePair(Hand& hand, const std::string& zone) {
  const platform::Object* root = hand.platform().scene().Find(zone);
  if (!root) return {};
  std::map<std::string, std::vector<ShapeOnScreen>> words;
  ShapesReading(hand, *root, words);
  for (const auto& [word, shapes] : words) {
    if (shapes.size() != 2) continue;
    if (hand.TakesClick(shapes[0].object) && hand.TakesClick(shapes[1].object))
      return {shapes[0].object, shapes[1].object};
  }
  return {};
}

// "" once `pairs` pairs are found, else what stopped the player.
template <class Hand>
std::string PlaySymbolPairsByLooking(Hand& hand, const std::string& zone, int pairs) {
  constexpr double kPick = 0.2;
  constexpr double kJudged = 1.5;
  for (int found = 0; found < pairs; ++found) {
    if (!hand.WaitInputFree()) return "input stays locked after a pair";
    const std::vector<std::string> pair = ClickablePair(hand, zone);
    if (pair.empty())
      return "after " + std::to_string(found) + " pairs no word stands on two symbols";
    for (const std::string& symbol : pair) {
      if (!hand.ClickOn(symbol)) return symbol + " takes no click";
      hand.Wait(kPick);
    }
    hand.Wait(kJudged);
  }
  return "";
}

}  // namespace testing_support::level2_visits
