/*
 * Reads typed fields out of a profile record and turns damaged ones into "no value", so the caller
 * can fall back to a default. The constructor copies the record, and every reader goes through
 * Take, which removes the key from that copy. An absent key gives none silently, while a value of
 * the wrong type or range is also reported through Damaged.
 */
#include "game/shared/profile/field_reader.h"

#include <cmath>

#include <fmt/format.h>

namespace game {

using platform::Value;

// Unsigned values are compared as unsigned, because a huge one read as long long would turn
// negative: 18446744073709551615 would become -1 and pass a range of -5..5. A bound is cast only
// once it is known not to be negative. Floating-point numbers fail, even 1.0.
bool IntegerIn(const Value& v, long long min, long long max) {
  if (v.is_number_unsigned()) {
    const auto u = v.get<unsigned long long>();
    return max >= 0 && u <= static_cast<unsigned long long>(max) &&
           (min <= 0 || u >= static_cast<unsigned long long>(min));
  }
  if (!v.is_number_integer()) return false;
  const auto i = v.get<long long>();
  return i >= min && i <= max;
}

FieldReader::FieldReader(const Value& record, std::string where, platform::Log& log,
                         DefaultedFields* defaulted)
    : rest_(record.is_object() ? record : Value()),
      where_(std::move(where)),
      log_(log),
      defaulted_(defaulted) {
  // A null record counts as absent and is not reported; a list, text or number is.
  if (record.is_object() || record.is_null()) return;
  // Uses the member, since the parameter of nearly the same name has already been moved from.
  log_.Write(fmt::format("profile record: '{}' is not a record; defaults used", where_));
  if (defaulted_) defaulted_->fields.push_back(where_);
}

void FieldReader::Damaged(std::string_view key, std::string_view what) {
  log_.Write(fmt::format("profile record: '{}.{}' {}; default used", where_, key, what));
  // The list is optional; without one the log line is the sole trace.
  if (defaulted_) defaulted_->fields.push_back(fmt::format("{}.{}", where_, key));
}

// A key can be taken once, and it is gone even if its value then proves damaged. A key that holds
// null is present, so the typed readers report it.
std::optional<Value> FieldReader::Take(std::string_view key) {
  if (!rest_.is_object()) return std::nullopt;
  auto it = rest_.find(key);
  if (it == rest_.end()) return std::nullopt;
  // Moved out before the erase, which destroys the element.
  Value v = std::move(*it);
  rest_.erase(it);
  return v;
}

std::optional<Value> FieldReader::Any(std::string_view key) { return Take(key); }

std::optional<bool> FieldReader::Bool(std::string_view key) {
  std::optional<Value> v = Take(key);
  if (!v) return std::nullopt;
  if (v->is_boolean()) return v->get<bool>();
  Damaged(key, "is not a boolean");
  return std::nullopt;
}

std::optional<bool> FieldReader::Flag(std::string_view key) {
  std::optional<Value> v = Take(key);
  if (!v) return std::nullopt;
  if (v->is_boolean()) return v->get<bool>();
  // Besides real booleans, the texts "true" and "false" and the integers 1 and 0 are accepted; 2
  // or "yes" is damaged.
  if (*v == "true" || IntegerIn(*v, 1, 1)) return true;
  if (*v == "false" || IntegerIn(*v, 0, 0)) return false;
  Damaged(key, "is not a boolean");
  return std::nullopt;
}

std::optional<int> FieldReader::Int(std::string_view key, int min, int max) {
  std::optional<Value> v = Take(key);
  if (!v) return std::nullopt;
  // The bounds are ints, so a value that passes fits the cast.
  if (IntegerIn(*v, min, max)) return static_cast<int>(v->get<long long>());
  Damaged(key, fmt::format("is not an integer in {}..{}", min, max));
  return std::nullopt;
}

std::optional<double> FieldReader::Real(std::string_view key, double min, double max) {
  std::optional<Value> v = Take(key);
  if (!v) return std::nullopt;
  if (v->is_number()) {
    const double d = v->get<double>();
    // Integers are accepted here too. Infinity and NaN are refused before the range is tested.
    if (std::isfinite(d) && d >= min && d <= max) return d;
  }
  Damaged(key, fmt::format("is not a number in {}..{}", min, max));
  return std::nullopt;
}

std::optional<std::string> FieldReader::Text(std::string_view key) {
  std::optional<Value> v = Take(key);
  if (!v) return std::nullopt;
  if (v->is_string()) return v->get<std::string>();
  Damaged(key, "is not a text");
  return std::nullopt;
}

std::optional<Value> FieldReader::Record(std::string_view key) {
  std::optional<Value> v = Take(key);
  if (!v) return std::nullopt;
  if (v->is_object()) return v;
  Damaged(key, "is not a record");
  return std::nullopt;
}

std::optional<Value> FieldReader::List(std::string_view key) {
  std::optional<Value> v = Take(key);
  if (!v) return std::nullopt;
  if (v->is_array()) return v;
  Damaged(key, "is not a list");
  return std::nullopt;
}

}  // namespace game
