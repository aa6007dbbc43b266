#pragma once
// Takes the known fields out of one saved record, checking each: a field of
// the wrong kind or out of range is dropped with a trace line (its owner then
// uses the default). What is left over is the record's unknown part.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/value.h"

namespace game {

// The fields a read took as their defaults, over all the readers of one
// profile record ("progress.std.common.gamewin").
struct DefaultedFields {
  std::vector<std::string> fields;
};

class FieldReader {
 public:
  // `where` names the record in trace lines ("profile", "progress.std.common");
  // each defaulted field is also listed in `defaulted`, when given.
  FieldReader(const platform::Value& record, std::string where, platform::Log& log,
              DefaultedFields* defaulted = nullptr);

  bool IsRecord() const { return rest_.is_object(); }

  std::optional<bool> Bool(std::string_view key);
  // A flag that keeps a player's win or unlock: besides a boolean, the text
  // "true" or "false" and the integer 1 or 0 are read as what they say.
  std::optional<bool> Flag(std::string_view key);
  // Integers only: a real or a boolean is not an integer.
  std::optional<int> Int(std::string_view key, int min, int max);
  // Any number.
  std::optional<double> Real(std::string_view key, double min, double max);
  std::optional<std::string> Text(std::string_view key);
  std::optional<platform::Value> Record(std::string_view key);
  std::optional<platform::Value> List(std::string_view key);
  // Present at all (any kind).
  std::optional<platform::Value> Any(std::string_view key);

  // Writes a trace line about one field of this record.
  void Damaged(std::string_view key, std::string_view what);
  platform::Log& log() const { return log_; }
  const std::string& where() const { return where_; }
  DefaultedFields* defaulted() const { return defaulted_; }

  // The fields not taken.
  platform::Value Rest() && { return std::move(rest_); }

 private:
  std::optional<platform::Value> Take(std::string_view key);

  platform::Value rest_;
  std::string where_;
  platform::Log& log_;
  DefaultedFields* defaulted_;
};

// Writes an optional field, or removes a stale copy of it from `v`.
template <typename T>
void PutOptional(platform::Value& v, const char* key, const std::optional<T>& field) {
  if (field)
    v[key] = *field;
  else
    v.erase(key);
}

// Whether a JSON integer fits [min, max] (unsigned and signed both checked).
bool IntegerIn(const platform::Value& v, long long min, long long max);

}  // namespace game
