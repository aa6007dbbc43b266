#pragma once
// The ghostly stone's swap game solved from the screen alone: each word
// stands on a stone and on its position; the stone is clicked, then the
// stone standing on its position, and the two change places. A stone put
// home is never moved again, so eight swaps at most.
#include <string>
#include <vector>

#include "support/window/words_on_screen.h"

namespace testing_support::level3_visits {

template <class Hand>
std::string PlayStoneSwapByLooking(Hand& hand, const std::string& zone, int stones) {
  for (int swap = 0; swap <= stones; ++swap) {
    const std::vector<PieceAndPlace> pairs = PiecesAndPlaces(hand, zone);
    if (static_cast<int>(pairs.size()) != stones)
      return std::to_string(pairs.size()) + " words stand on a stone and a position, not " +
             std::to_string(stones);
    const PieceAndPlace* away = FirstAway(pairs);
    if (!away) return "";
    const PieceAndPlace* there = PieceOn(pairs, away->place);
    if (!there) return "no stone stands on the position reading " + away->word;
    for (const std::string& stone : {away->piece.object, there->piece.object}) {
      if (!hand.ClickOn(stone)) return "the stone " + stone + " takes no click";
      hand.Wait(0.2);
    }
    hand.Wait(0.8);
    if (!hand.WaitInputFree()) return "input stays locked after a swap";
  }
  return "the stones are not all home after " + std::to_string(stones) + " swaps";
}

}  // namespace testing_support::level3_visits
