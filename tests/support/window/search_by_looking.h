#pragma once
// A close-up's search for objects in a fixed order, played from the screen
// alone: the mini panel shows the next object's picture with its word, and
// the shape of the close-up that reads the same word is clicked.
#include <map>
#include <string>
#include <vector>

#include "support/window/words_on_screen.h"

namespace testing_support {

inline constexpr const char* kMiniPanel = "obj_int_taskminipanel";

template <class Hand>
std::string PlaySearchByLooking(Hand& hand, const std::string& zone, int finds) {
  platform::Platform& p = hand.platform();
  for (int find = 0; find < finds; ++find) {
    const platform::Object* panel = p.scene().Find(kMiniPanel);
    const platform::Object* field = p.scene().Find(zone);
    if (!panel || !field) return "the search's panel or close-up is not on screen";
    std::map<std::string, std::vector<ShapeOnScreen>> shown;
    std::map<std::string, std::vector<ShapeOnScreen>> there;
    ShapesReading(hand, *panel, shown);
    ShapesReading(hand, *field, there);
    std::string object;
    for (const auto& [word, icons] : shown) {
      const auto at = there.find(word);
      if (at == there.end()) continue;
      for (const ShapeOnScreen& shape : at->second)
        if (hand.TakesClick(shape.object)) object = shape.object;
    }
    if (object.empty())
      return "after " + std::to_string(find) +
             " finds no shape to click reads a word the panel shows";
    if (!hand.ClickOn(object)) return object + " takes no click";
    hand.Wait(1.5);
  }
  return "";
}

}  // namespace testing_support
