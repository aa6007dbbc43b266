#pragma once
// The organ's melody played from the screen alone: the notes on the stand
// read the melody as the names of its notes, each key reads its note, and
// the keys are pressed in the order the notes read.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/window/words_on_screen.h"

namespace testing_support::level1_visits {

inline std::vector<std::string> WordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// Where to press: the first shape whose words are two or more names, each
// read on exactly one other shape, pressed where that name is drawn.
template <class Hand>
std::vector<platform::Vec2> MelodyKeysOnScreen(Hand& hand, const std::string& zone) {
  const platform::Object* top = hand.platform().scene().Find(zone);
  if (!top) return {};
  std::map<std::string, std::vector<ShapeOnScreen>> shown;
  ShapesReading(hand, *top, shown);
  for (const auto& [text, shapes] : shown) {
    const std::vector<std::string> notes = WordsOf(text);
    if (notes.size() < 2) continue;
    std::vector<platform::Vec2> keys;
    for (const std::string& note : notes) {
      const auto key = shown.find(note);
      if (key == shown.end() || key->second.size() != 1) break;
      keys.push_back(key->second.front().box.Center());
    }
    if (keys.size() == notes.size()) return keys;
  }
  return {};
}

template <class Hand>
std::string PlayMelodyByLooking(Hand& hand, const std::string& zone) {
  const std::vector<platform::Vec2> keys = MelodyKeysOnScreen(hand, zone);
  if (keys.empty()) return "no notes on screen read names that keys read";
  for (const platform::Vec2 at : keys) {
    hand.PressAt(at);
    hand.ReleaseAt(at);
    hand.Wait(0.7);
  }
  return "";
}

}  // namespace testing_support::level1_visits
