#pragma once
// The turning mechanism played from the screen alone: nothing shows which
// positions light a sign, so a player turns the wheels through every
// combination, the right wheel fastest, and watches the signs light. The
// mechanism opens, and the wheels go, once all three signs are lit.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/window/words_on_screen.h"

namespace testing_support::level1_visits {

inline constexpr const char* kLitSign = "Lit sign";

// The wheels by their words, left to right.
template <class Hand>
std::vector<ShapeOnScreen> WheelsOnScreen(Hand& hand, const std::string& game) {
  const platform::Object* top = hand.platform().scene().Find(game);
  if (!top) return {};
  std::map<std::string, std::vector<ShapeOnScreen>> shown;
  ShapesReading(hand, *top, shown);
  std::vector<ShapeOnScreen> wheels;
  for (const auto& [word, shapes] : shown)
    if (word.ends_with(" wheel")) wheels.insert(wheels.end(), shapes.begin(), shapes.end());
  std::sort(wheels.begin(), wheels.end(),
            [](const ShapeOnScreen& a, const ShapeOnScreen& b) { return a.box.x < b.box.x; });
  return wheels;
}

template <class Hand>
std::string PlayWheelsByLooking(Hand& hand, const std::string& game, int positions) {
  constexpr int kWheels = 3;
  if (WheelsOnScreen(hand, game).size() != kWheels)
    return "the mechanism does not show three wheels by their words";
  int combinations = 1;
  for (int w = 0; w < kWheels; ++w) combinations *= positions;
  for (int tried = 1; tried <= combinations; ++tried) {
    // Like a counter: the right wheel each time, the next one on its wrap.
    for (int wheel = kWheels - 1, every = 1; wheel >= 0; --wheel, every *= positions) {
      if (tried % every != 0) break;
      const std::vector<ShapeOnScreen> wheels = WheelsOnScreen(hand, game);
      if (wheels.size() != kWheels) return "";
      if (!hand.WaitInputFree()) return "input stays locked after a turn";
      if (!hand.ClickOn(wheels[static_cast<std::size_t>(wheel)].object))
        return "the wheel " + wheels[static_cast<std::size_t>(wheel)].object + " takes no click";
      hand.Wait(0.7);
    }
    hand.Wait(1.2);  // a sign lights slowly, and the mechanism opens after it
    if (WheelsOnScreen(hand, game).empty()) return "";
  }
  return "the mechanism stays shut after every combination";
}

}  // namespace testing_support::level1_visits
