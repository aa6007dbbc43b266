#pragma once
// The one reader of the states that puzzles, mini-games and scenes keep in a
// save: every number is checked at its full width against the game's own
// range before it is narrowed, and every list against the most rows its game
// can hold before a row of it is looked at. A save is outside input.
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/log.h"
#include "platform/value.h"

namespace game::saved {

// A JSON integer in [min, max]; a real, a boolean or a wider integer is none.
std::optional<int> Int(const platform::Value& v, int min, int max);
// An integer or a real with no fraction, in [min, max] (states that were
// saved through a real keep loading).
std::optional<int> Whole(const platform::Value& v, int min, int max);
// A saved tally or flag number: a whole number of either kind within
// +-kMostCount, where adding one more can never overflow; 0 otherwise.
inline constexpr int kMostCount = 1 << 30;
int Count(const platform::Value& v);
// A finite number in [min, max].
std::optional<double> Real(const platform::Value& v, double min, double max);
// A finite number of any size.
std::optional<double> Finite(const platform::Value& v);
std::optional<bool> Bool(const platform::Value& v);

// The list itself when `v` is one of at most `most` rows; none otherwise.
const platform::Value* List(const platform::Value& v, std::size_t most);
// The list itself when `v` is one of exactly `rows` rows.
const platform::Value* ListOf(const platform::Value& v, std::size_t rows);

// `field` of a record, or none when `v` is no record or lacks it.
const platform::Value* Field(const platform::Value& v, std::string_view field);

// What a scene's trace line about its saved lists says, and where.
struct ListTrace {
  std::string_view where;  // "ho_hoknowledge", "rm_plunderershall"
  std::string_view what;   // "flowers", "instruments' finds"
};

// Whether a saved list fits its game; one trace line when it is longer, so
// that the reader refuses it whole instead of judging (and tracing) each row.
bool Fits(const platform::Value& list, std::size_t most, const ListTrace& trace,
          platform::Log& log);
// One trace line for the rows a reader left out of a list, however many.
void RowsDropped(std::size_t dropped, const ListTrace& trace, platform::Log& log);

}  // namespace game::saved
