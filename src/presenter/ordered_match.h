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

// False (nothing kept) when the sequences need more than `max_edits`
// insertions and deletions.
bool MatchInOrder(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b, int max_edits,
                  OrderedMatch& out);

}  // namespace presenter
