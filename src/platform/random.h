#pragma once
// The game's one random source: seedable, and the same numbers for the same
// seed on every machine and standard library (so runs and bot replays repeat).
#include <cstdint>
#include <random>

namespace platform {

class Random {
 public:
  static constexpr std::uint64_t kDefaultSeed = 5489u;

  explicit Random(std::uint64_t seed = kDefaultSeed) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // A raw 64-bit draw.
  std::uint64_t Next() { return engine_(); }
  // A whole number in [lo, hi], both ends included; the ends may come in
  // either order.
  std::int64_t Int(std::int64_t lo, std::int64_t hi);
  // A fraction in [0, 1).
  double Real();

 private:
  // mt19937_64 is specified bit for bit by the standard; the distributions
  // are not, so the arithmetic on its output is our own.
  std::mt19937_64 engine_;
};

}  // namespace platform
