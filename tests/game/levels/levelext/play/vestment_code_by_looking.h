#pragma once
// The ritual vestment's symbol code solved from the screen alone: the laid
// clothing code reads the symbols' words in their order, and the symbol
// that reads each word is pressed in turn.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "presenter/placeholder_captions.h"
#include "support/window/words_on_screen.h"

namespace testing_support::levelext_visits {

template <class Hand>
std::string PlayVestmentCodeByLooking(Hand& hand, const std::string& zone,
                                      const std::string& laid_code) {
  platform::Platform& p = hand.platform();
  const platform::Object* root = p.scene().Find(zone);
  const platform::Object* code = p.scene().Find(laid_code);
  if (!root || !code || code->Get(platform::Num::alp) <= 0.0) return "no laid code on screen";
  std::string read;
  if (!WordDrawnOn(hand, *code, read)) return "the laid code reads no words";
  std::map<std::string, std::vector<ShapeOnScreen>> words;
  ShapesReading(hand, *root, words);
  std::istringstream order(read);
  for (std::string word; order >> word;) {
    std::string symbol;
    for (const ShapeOnScreen& shape : words[word])
      if (hand.TakesClick(shape.object)) symbol = shape.object;
    if (symbol.empty()) return "no symbol to press reads " + word;
    if (!hand.ClickOn(symbol)) return symbol + " takes no click";
    hand.Wait(0.8);
  }
  hand.Wait(3.0);
  return "";
}

}  // namespace testing_support::levelext_visits
