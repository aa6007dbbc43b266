/*
 * Checks single values of a saved state and returns them typed, or none when kind, range or size
 * does not fit. The number readers build on one another: Count uses Whole, Whole uses Int for
 * integers, and Real uses Finite. The list and field lookups return pointers into the caller's
 * JSON, so that value must outlive them.
 */
#include "game/shared/profile/saved_state.h"

#include <cmath>

#include <fmt/format.h>

#include "game/shared/profile/field_reader.h"

namespace game::saved {

using platform::Value;

std::optional<int> Int(const Value& v, int min, int max) {
  if (!IntegerIn(v, min, max)) return std::nullopt;
  return static_cast<int>(v.get<long long>());
}

std::optional<int> Whole(const Value& v, int min, int max) {
  if (v.is_number_integer()) return Int(v, min, max);
  if (!v.is_number_float()) return std::nullopt;
  const double d = v.get<double>();
  // The range test must precede the cast, since converting a double too large for int is
  // undefined. 3.0 gives 3; 3.5 and 1e10 give none.
  if (!std::isfinite(d) || d != std::floor(d) || d < min || d > max) return std::nullopt;
  return static_cast<int>(d);
}

// A tally beyond the limit becomes 0, not the limit.
int Count(const Value& v) { return Whole(v, -kMostCount, kMostCount).value_or(0); }

std::optional<double> Finite(const Value& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

std::optional<double> Real(const Value& v, double min, double max) {
  const std::optional<double> d = Finite(v);
  if (!d || *d < min || *d > max) return std::nullopt;
  return d;
}

std::optional<bool> Bool(const Value& v) {
  if (!v.is_boolean()) return std::nullopt;
  return v.get<bool>();
}

const Value* List(const Value& v, std::size_t most) {
  return v.is_array() && v.size() <= most ? &v : nullptr;
}

const Value* ListOf(const Value& v, std::size_t rows) {
  return v.is_array() && v.size() == rows ? &v : nullptr;
}

const Value* Field(const Value& v, std::string_view field) {
  if (!v.is_object()) return nullptr;
  const auto it = v.find(field);
  return it == v.end() ? nullptr : &*it;
}

bool Fits(const Value& list, std::size_t most, const ListTrace& trace, platform::Log& log) {
  // A value that is no list also passes, untraced, so true does not prove there are rows to read.
  if (!list.is_array() || list.size() <= most) return true;
  log.Write(
      fmt::format("{}: the saved {} hold {} rows, more than the {} the game can hold; "
                  "all {} dropped",
                  trace.where, trace.what, list.size(), most, list.size()));
  return false;
}

void RowsDropped(std::size_t dropped, const ListTrace& trace, platform::Log& log) {
  if (dropped == 0) return;
  log.Write(fmt::format("{}: {} of the saved {} dropped: unknown or repeated", trace.where, dropped,
                        trace.what));
}

}  // namespace game::saved
