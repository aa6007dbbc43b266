#pragma once
// The envelope's grid from the screen alone: the strip under the grid names
// four of the squares' pictures, in the order they are pressed; each is
// pressed where the grid reads its name. The game's order is never asked.
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/window/screen_reading.h"
#include "support/window/words_on_screen.h"

namespace testing_support::level1_visits {

inline constexpr const char* kEnvelopeWindow = "deploy_inv_ipenvelope";

// The names of a clue that lists them: "Crown, Key, Star, Eye".
inline std::vector<std::string> ListedNames(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream list(text);
  for (std::string name; std::getline(list, name, ',');) {
    const std::size_t first = name.find_first_not_of(' ');
    if (first != std::string::npos) names.push_back(name.substr(first));
  }
  return names;
}

// Where the grid reads each name of the clue, in the clue's order: of the
// shapes that read a name, the nearest the clue, since the grid stands over
// its strip. Nothing when no shape lists two or more names read elsewhere.
inline std::vector<platform::Vec2> ClueOrderOnScreen(const WordsOnShapes& shown) {
  for (const auto& [text, clues] : shown) {
    const std::vector<std::string> names = ListedNames(text);
    if (names.size() < 2) continue;
    const platform::Vec2 clue = clues.front().box.Center();
    std::vector<platform::Vec2> order;
    for (const std::string& name : names) {
      const auto shapes = shown.find(name);
      if (shapes == shown.end()) break;
      std::optional<platform::Vec2> nearest;
      double best = std::numeric_limits<double>::max();
      for (const ShapeOnScreen& s : shapes->second)
        if (const double d = Distance(s.box.Center(), clue); d < best) {
          best = d;
          nearest = s.box.Center();
        }
      order.push_back(*nearest);
    }
    if (order.size() == names.size()) return order;
  }
  return {};
}

// "" once the four squares are pressed in the clue's order, else what
// stopped the player.
template <class Hand>
std::string PlayEnvelopeByLooking(Hand& hand) {
  constexpr double kPressWait = 1.0;
  const platform::Object* window = hand.platform().scene().Find(kEnvelopeWindow);
  if (!window) return "the envelope's window is not open";
  if (!hand.WaitInputFree()) return "input stays locked over the opened letter";
  WordsOnShapes shown;
  ShapesReading(hand, *window, shown);
  const std::vector<platform::Vec2> order = ClueOrderOnScreen(shown);
  if (order.empty()) {
    std::string read;
    for (const auto& [text, shapes] : shown) read += " [" + text + "]";
    return "nothing on the letter names the squares' order; read:" + read;
  }
  for (const platform::Vec2 at : order) {
    hand.PressAt(at);
    hand.ReleaseAt(at);
    hand.Wait(kPressWait);
  }
  return "";
}

}  // namespace testing_support::level1_visits
