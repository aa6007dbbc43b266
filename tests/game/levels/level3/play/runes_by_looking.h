#pragma once
// The runes on Rhea's windowsill solved from the screen alone: each word
// stands on a rune and on its place, and the rune is carried there by the
// mouse. A rune put on its own place is never moved again, so each rune
// takes one drag at most. The board is read again right after each drop:
// once the cap has opened, its handler takes away a rune that lies there.
#include <string>
#include <vector>

#include "game/levels/level2/play/apprentice_moves.h"
#include "support/window/words_on_screen.h"

namespace testing_support::level3_visits {

template <class Hand>
std::string PlayRunesByLooking(Hand& hand, const std::string& zone, int runes) {
  platform::Platform& p = hand.platform();
  for (int move = 0; move <= runes; ++move) {
    const std::vector<PieceAndPlace> pairs = PiecesAndPlaces(hand, zone);
    if (static_cast<int>(pairs.size()) != runes)
      return std::to_string(pairs.size()) + " words stand on a rune and a place, not " +
             std::to_string(runes);
    const PieceAndPlace* away = FirstAway(pairs);
    if (!away) return "";
    const platform::Object* rune = p.scene().Find(away->piece.object);
    if (!rune) return "the rune reading " + away->word + " is gone";
    if (move > 0 && !hand.WaitInputFree()) return "input stays locked after a rune";
    level2_visits::DragPieceTo(hand, *rune, away->place.box.Center());
  }
  return "the runes are not all on their places after " + std::to_string(runes) + " drags";
}

// One step of a play that lays the runes one by one: the `index`-th place
// as the screen reads them (top to bottom, left to right) given its rune.
template <class Hand>
std::string LayRuneByLooking(Hand& hand, const std::string& zone, int runes, int index) {
  platform::Platform& p = hand.platform();
  const std::vector<PieceAndPlace> pairs = PiecesAndPlaces(hand, zone);
  if (static_cast<int>(pairs.size()) != runes || index < 1 || index > runes)
    return std::to_string(pairs.size()) + " words stand on a rune and a place, not " +
           std::to_string(runes);
  const PieceAndPlace& pair = pairs[static_cast<std::size_t>(index - 1)];
  if (pair.Home()) return "";
  const platform::Object* rune = p.scene().Find(pair.piece.object);
  if (!rune) return "the rune reading " + pair.word + " is gone";
  level2_visits::DragPieceTo(hand, *rune, pair.place.box.Center());
  hand.Wait(0.2);
  return "";
}

}  // namespace testing_support::level3_visits
