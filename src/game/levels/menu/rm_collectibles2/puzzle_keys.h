#pragma once
// The jigsaw screen's keys in the profile's `collectibles2` record: the
// placed pieces ("puzzle_<p>_<i>" true), the page shown and the pieces found
// in the chapters. Saved values are checked before they count.
#include <string>

#include "platform/log.h"
#include "platform/value.h"

namespace game::jigsaw {

inline constexpr int kPuzzles = 2;
inline constexpr int PieceCount(int puzzle) { return puzzle == 1 ? 12 : 24; }

inline std::string PlacedKey(int puzzle, int piece) {
  return "puzzle_" + std::to_string(puzzle) + "_" + std::to_string(piece);
}

// A key that is not true (or is not a boolean) counts as unset.
bool IsPlaced(const platform::Value& record, int puzzle, int piece);
int PlacedCount(const platform::Value& record, int puzzle);
// The found flag of puzzle piece n of the chapters.
bool IsFound(const platform::Value& record, int piece);
// The page shown: 1 when absent (and then written), and 1 with a trace line
// when the saved one is out of range or not a whole number.
int CurrentPage(platform::Value& record, platform::Log& log);

}  // namespace game::jigsaw
