/*
 * Finds the match by trying 0, 1, 2 and more edits until a path reaches the end of both sequences.
 * For each diagonal k = x - y, v holds the furthest x reached, and a copy of v is saved before
 * each round. MarkKept walks those copies backwards to flag the shared keys, so the flags stay
 * zero unless the search succeeds.
 */
#include "presenter/ordered_match.h"

#include <algorithm>

namespace presenter {
namespace {

// Follows the shortest edit path back from its end, marking the keys met on
// its diagonal runs.
void MarkKept(const std::vector<std::vector<int>>& trace, int n, int m, int offset,
              OrderedMatch& out) {
  int x = n, y = m;
  for (int d = static_cast<int>(trace.size()) - 1; d >= 0; --d) {
    // This is the state before round d, so the search's own test finds the diagonal the path came
    // from.
    const std::vector<int>& v = trace[d];
    const int k = x - y;
    int prev_x = 0, prev_y = 0, run_from = 0;
    if (d > 0) {
      const bool down = k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]);
      const int prev_k = down ? k + 1 : k - 1;
      prev_x = v[offset + prev_k];
      prev_y = prev_x - prev_k;
      run_from = down ? prev_x : prev_x + 1;
    }
    for (; x > run_from; --x, --y) {
      out.kept_a[x - 1] = 1;
      out.kept_b[y - 1] = 1;
    }
    x = prev_x;
    y = prev_y;
  }
}

}  // namespace

bool MatchInOrder(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b,
                  const MatchLimits& limits, OrderedMatch& out) {
  const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
  out.kept_a.assign(a.size(), 0);
  out.kept_b.assign(b.size(), 0);
  const int limit = std::min(limits.max_edits, n + m);
  std::int64_t steps = 0;
  const int offset = limit + 1;
  std::vector<int> v(2 * offset + 1, 0);
  std::vector<std::vector<int>> trace;
  for (int d = 0; d <= limit; ++d) {
    trace.push_back(v);
    for (int k = -d; k <= d; k += 2) {
      // For a = 1 2 3 and b = 1 3, round 0 stops at x = 1; round 1 on k = 1 steps to x = 2,
      // matches the 3 and ends.
      const bool down = k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]);
      int x = down ? v[offset + k + 1] : v[offset + k - 1] + 1;
      int y = x - k;
      const int snake_from = x;
      while (x < n && y < m && a[x] == b[y]) {
        ++x;
        ++y;
      }
      steps += 1 + (x - snake_from);
      if (steps > limits.max_steps) return false;
      v[offset + k] = x;
      if (x >= n && y >= m) {
        MarkKept(trace, n, m, offset, out);
        return true;
      }
    }
  }
  return false;
}

}  // namespace presenter
