#pragma once
// The longest run of keys two sequences share in the same order (the
// classic shortest edit script), for sequences that mostly agree: the work
// grows with the length times the number of edits, which is capped.
#include <cstdint>
#include <span>
#include <vector>

namespace presenter {

struct OrderedMatch {
  // Per key of each sequence: whether it is part of the shared run.
  std::vector<char> kept_a;
  std::vector<char> kept_b;
};

// How far the search goes before it gives up.
struct MatchLimits {
  int max_edits = 128;               // insertions and deletions
  std::int64_t max_steps = 1 << 18;  // keys compared
};

// False (nothing kept) when the sequences need more edits or steps than the
// limits allow.
bool MatchInOrder(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b,
                  const MatchLimits& limits, OrderedMatch& out);

}  // namespace presenter
