#include "platform/random.h"

#include <limits>
#include <utility>

namespace platform {

std::int64_t Random::Int(std::int64_t lo, std::int64_t hi) {
  if (lo > hi) std::swap(lo, hi);
  // Width of the range minus one, computed without signed overflow.
  const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
  if (span == std::numeric_limits<std::uint64_t>::max()) {
    return static_cast<std::int64_t>(Next());
  }
  const std::uint64_t count = span + 1;
  // Reject the 2^64 mod count lowest draws so that every value is equally likely.
  const std::uint64_t threshold = (0 - count) % count;
  std::uint64_t draw = Next();
  while (draw < threshold) draw = Next();
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + draw % count);
}

double Random::Real() {
  // The top 53 bits fill a double's mantissa exactly.
  return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

}  // namespace platform
