/*
 * Searches the board depth-first for paths of neighbouring cells with equal values, and separately
 * tests by flood fill whether a large enough group exists. FindAllLines starts FindFromCell at the
 * cells in row order, and both write into one result, so the extension count and the cap run
 * through the whole search. A Walk keeps its path and its visited mask in step: a cell enters both
 * on the way in and leaves both on the way out.
 */
#include "game/levels/level2/mg_mgrestriction/mgrestriction_line_search.h"

namespace game::level2 {

namespace {

// Down, up, right, left: the order the listed lines depend on.
constexpr std::array<RestrictionCell, 4> kSteps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

std::uint64_t Bit(RestrictionCell c) {
  // The last cell (8, 6) gives bit 7 * 6 + 5 = 47, so the board fits in 64 bits. Callers test
  // OnBoard first, because a cell off the board could give a negative shift.
  return std::uint64_t{1} << ((c.row - 1) * kRestrictionCols + (c.col - 1));
}

int ValueAt(const RestrictionField& field, RestrictionCell c) {
  return field[c.row - 1][c.col - 1];
}

// One walk with its shared path; a branch pops what it pushed.
class Walk {
 public:
  Walk(const RestrictionField& field, LineSearchResult& result, const LineSearchOptions& options)
      : field_(field), result_(result), options_(options) {}

  void Prefix(const RestrictionLine& path) {
    for (const RestrictionCell c : path) {
      if (!OnBoard(c)) continue;
      path_.push_back(c);
      visited_ |= Bit(c);
    }
  }

  void From(RestrictionCell cell) {
    if (result_.capped) return;
    if (result_.extensions >= options_.max_extensions) {
      result_.capped = true;
      return;
    }
    ++result_.extensions;
    path_.push_back(cell);
    visited_ |= Bit(cell);
    const int value = ValueAt(field_, cell);
    bool extended = false;
    for (const RestrictionCell step : kSteps) {
      const RestrictionCell next{cell.row + step.row, cell.col + step.col};
      if (!OnBoard(next) || (visited_ & Bit(next)) != 0 || ValueAt(field_, next) != value) continue;
      // Set before the recursion, so that a path cut short by the bound is not listed as if it
      // were maximal.
      extended = true;
      From(next);
      if (result_.capped) break;
    }
    if (!extended && static_cast<int>(path_.size()) >= kRestrictionMinLine)
      result_.lines.push_back(path_);
    visited_ &= ~Bit(cell);
    path_.pop_back();
  }

 private:
  const RestrictionField& field_;
  LineSearchResult& result_;
  const LineSearchOptions& options_;
  RestrictionLine path_;
  std::uint64_t visited_ = 0;
};

}  // namespace

void FindFromCell(const RestrictionField& field, RestrictionCell start, const RestrictionLine& path,
                  LineSearchResult& result, const LineSearchOptions& options) {
  if (!OnBoard(start)) return;
  Walk walk(field, result, options);
  walk.Prefix(path);
  walk.From(start);
}

LineSearchResult FindAllLines(const RestrictionField& field, const LineSearchOptions& options) {
  LineSearchResult result;
  // A lone straight row of three equal chips is listed twice, once from each end; starting at its
  // middle chip gives only paths of two.
  for (int row = 1; row <= kRestrictionRows && !result.capped; ++row)
    for (int col = 1; col <= kRestrictionCols && !result.capped; ++col)
      FindFromCell(field, {row, col}, {}, result, options);
  return result;
}

bool HasAnyLine(const RestrictionField& field) {
  std::uint64_t seen = 0;
  // One slot per cell is enough: a cell is marked in `seen` before it is pushed, so it is pushed
  // at most once.
  std::array<RestrictionCell, kRestrictionRows * kRestrictionCols> stack{};
  for (int row = 1; row <= kRestrictionRows; ++row) {
    for (int col = 1; col <= kRestrictionCols; ++col) {
      const RestrictionCell first{row, col};
      if ((seen & Bit(first)) != 0) continue;
      const int value = ValueAt(field, first);
      seen |= Bit(first);
      std::size_t top = 0;
      stack[top++] = first;
      int size = 0;
      while (top > 0) {
        const RestrictionCell c = stack[--top];
        ++size;
        for (const RestrictionCell step : kSteps) {
          const RestrictionCell next{c.row + step.row, c.col + step.col};
          if (!OnBoard(next) || (seen & Bit(next)) != 0 || ValueAt(field, next) != value) continue;
          seen |= Bit(next);
          stack[top++] = next;
        }
      }
      if (size >= kRestrictionMinLine) return true;
    }
  }
  return false;
}

}  // namespace game::level2
