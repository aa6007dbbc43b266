#pragma once
// The line duel's line search: every maximal path of three or more equal
// chips, from every start cell, in the order a depth-first walk meets them
// (down, up, right, left), plus the exact test whether any line exists.
// The walk keeps one shared path and a mask of visited cells, and copies a
// path only when it lists it; its work is bounded so that a board of one
// big group cannot stall a turn.
#include <array>
#include <cstdint>
#include <vector>

namespace game::level2 {

inline constexpr int kRestrictionRows = 8;
inline constexpr int kRestrictionCols = 6;
inline constexpr int kRestrictionMinLine = 3;
// Path extensions a full search may make before it stops with what it found.
inline constexpr std::int64_t kRestrictionSearchBound = 100000;

// One board cell, counted from 1: row 1 on top, column 1 on the left.
struct RestrictionCell {
  int row = 0;
  int col = 0;
  bool operator==(const RestrictionCell&) const = default;
};

using RestrictionLine = std::vector<RestrictionCell>;
// field[row - 1][col - 1]: a chip type 1..4, or the negative of a removed
// chip's type while a move is carried out (every negative value is empty).
using RestrictionField = std::array<std::array<int, kRestrictionCols>, kRestrictionRows>;

inline bool OnBoard(RestrictionCell c) {
  return c.row >= 1 && c.row <= kRestrictionRows && c.col >= 1 && c.col <= kRestrictionCols;
}

struct LineSearchOptions {
  std::int64_t max_extensions = kRestrictionSearchBound;
};

struct LineSearchResult {
  std::vector<RestrictionLine> lines;
  // Cells appended to a path, over the whole search.
  std::int64_t extensions = 0;
  // The bound was reached: `lines` holds what was found until then.
  bool capped = false;
};

// Every listed line of the board, from every start cell in row order.
LineSearchResult FindAllLines(const RestrictionField& field, const LineSearchOptions& options = {});

// The walk from one start cell, after `path` (cells already walked, each a
// neighbour of the next); what it finds is appended to `result`, and the
// bound counts on from `result.extensions`.
void FindFromCell(const RestrictionField& field, RestrictionCell start, const RestrictionLine& path,
                  LineSearchResult& result, const LineSearchOptions& options = {});

// Whether some orthogonally connected group of one type holds three or more
// chips: exactly when the full search would list a line.
bool HasAnyLine(const RestrictionField& field);

}  // namespace game::level2
