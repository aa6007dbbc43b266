#pragma once
// A close-up's search for objects played from the screen alone: the mini
// panel shows the next object's picture with its word, or lists the
// objects' words, and a shape of the close-up that reads a word shown there
// is clicked.
#include <map>
#include <string>
#include <vector>

#include "platform/text_colour_markup.h"
#include "support/window/screen_reading.h"
#include "support/window/words_on_screen.h"

namespace testing_support {

inline constexpr const char* kMiniPanel = "obj_int_taskminipanel";

// The last shape of the field that takes a click and reads one of `words`;
// empty when none does.
template <class Hand>
std::string ClickableShapeReading(Hand& hand, const std::vector<std::string>& words,
                                  const WordsOnShapes& there) {
  std::string object;
  for (const std::string& word : words) {
    const auto at = there.find(word);
    if (at == there.end()) continue;
    for (const ShapeOnScreen& shape : at->second)
      if (hand.TakesClick(shape.object)) object = shape.object;
  }
  return object;
}

// The words shown, in their order.
inline std::vector<std::string> WordsOf(const WordsOnShapes& shown) {
  std::vector<std::string> words;
  for (const auto& entry : shown) words.push_back(entry.first);
  return words;
}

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
    const std::string object = ClickableShapeReading(hand, WordsOf(shown), there);
    if (object.empty())
      return "after " + std::to_string(find) +
             " finds no shape to click reads a word the panel shows";
    if (!hand.ClickOn(object)) return object + " takes no click";
    hand.Wait(1.5);
  }
  return "";
}

inline constexpr const char* kMiniPanelGround = "grd_int_taskminipanel";

// The words the mini panel lists, as text drawn on its ground, read as a
// person reads them: in whatever colour they are drawn.
template <class Hand>
std::vector<std::string> MiniPanelList(Hand& hand) {
  const presenter::SceneRenderer* screen = hand.Screen();
  const platform::Object* ground = hand.platform().scene().Find(kMiniPanelGround);
  if (!screen || !ground) return {};
  const platform::Rect area = hand.platform().scene().DrawnBounds(*ground);
  std::vector<std::string> out;
  for (const presenter::ShownWord& w :
       ScreenReading(*screen).Words(presenter::ShownWord::Kind::Text))
    if (area.Contains(w.box.Center())) out.push_back(platform::StripColourMarkup(w.text));
  return out;
}

// The search whose panel lists its objects in words, found in any order.
template <class Hand>
std::string PlayListSearchByLooking(Hand& hand, const std::string& zone, int finds) {
  platform::Platform& p = hand.platform();
  for (int find = 0; find < finds; ++find) {
    const platform::Object* field = p.scene().Find(zone);
    if (!field) return "the search's close-up is not on screen";
    std::map<std::string, std::vector<ShapeOnScreen>> there;
    ShapesReading(hand, *field, there);
    const std::string object = ClickableShapeReading(hand, MiniPanelList(hand), there);
    if (object.empty())
      return "after " + std::to_string(find) +
             " finds no shape to click reads a word the panel lists";
    if (!hand.ClickOn(object)) return object + " takes no click";
    hand.Wait(1.5);
  }
  return "";
}

}  // namespace testing_support
