#pragma once
// The blackthorn's pairs solved from the screen alone, as a person plays a
// memory game: a face-down card reads "Card", a turned one the word of its
// face; each word seen is remembered for its card, a known pair is opened
// at once, and an unknown card is tried only when no pair is known. A wrong
// pair shows the whole row for a moment, which is read too.
#include <map>
#include <string>
#include <vector>

#include "support/window/words_on_screen.h"

namespace testing_support::level3_visits {

inline constexpr const char* kFaceDown = "Card";

// The cards shown now: the card each word lies on (a back and a face both
// belong to their card), face down or with the word of its face.
struct CardsOnScreen {
  std::vector<std::string> down;
  std::map<std::string, std::string> faces;
};

template <class Hand>
CardsOnScreen ReadCards(Hand& hand, const std::string& zone) {
  platform::Platform& p = hand.platform();
  CardsOnScreen cards;
  const platform::Object* root = p.scene().Find(zone);
  if (!root) return cards;
  std::map<std::string, std::vector<ShapeOnScreen>> words;
  ShapesReading(hand, *root, words);
  for (const auto& [word, shapes] : words)
    for (const ShapeOnScreen& shape : shapes) {
      const std::string card = p.scene().ParentName(shape.object);
      if (word == kFaceDown)
        cards.down.push_back(card);
      else
        cards.faces[card] = word;
    }
  return cards;
}

// The card to turn next: the partner of the card turned first when its word
// is known, else the last unknown card (a guess far from the first); with
// no card turned, one whose partner is known, else the first unknown card.
inline std::string NextCard(const CardsOnScreen& cards,
                            const std::map<std::string, std::string>& known,
                            const std::string& first) {
  const auto word_of = [&](const std::string& card) {
    const auto at = known.find(card);
    return at == known.end() ? std::string() : at->second;
  };
  const auto partner = [&](const std::string& card) {
    const std::string word = word_of(card);
    for (const std::string& other : cards.down)
      if (other != card && !word.empty() && word_of(other) == word) return other;
    return std::string();
  };
  std::vector<std::string> unknown;
  for (const std::string& card : cards.down)
    if (card != first && word_of(card).empty()) unknown.push_back(card);
  if (!first.empty()) {
    if (const std::string other = partner(first); !other.empty()) return other;
    return unknown.empty() ? cards.down.front() : unknown.back();
  }
  for (const std::string& card : cards.down)
    if (!partner(card).empty()) return card;
  return unknown.empty() ? cards.down.front() : unknown.front();
}

template <class Hand>
std::string PlayPairsByLooking(Hand& hand, const std::string& zone, int clicks) {
  std::map<std::string, std::string> known;
  std::string first;  // the card turned first of the pair under way
  const auto read = [&] {
    CardsOnScreen cards = ReadCards(hand, zone);
    for (const auto& [card, word] : cards.faces) known[card] = word;
    return cards;
  };
  for (int click = 0; click < clicks; ++click) {
    if (!hand.WaitInputFree()) return "input stays locked after a card";
    const CardsOnScreen cards = read();
    if (cards.down.empty()) return "";
    const std::string next = NextCard(cards, known, first);
    if (!hand.ClickOn(next)) return "the card " + next + " takes no click";
    hand.Wait(0.7);
    read();
    first = first.empty() ? next : std::string();
    if (first.empty()) hand.Wait(2.0);
  }
  return "the cards are not all open after " + std::to_string(clicks) + " clicks";
}

}  // namespace testing_support::level3_visits
