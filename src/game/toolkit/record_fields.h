#pragma once
// Number fields of the settings records the effects take: a missing field,
// or one that is not a number, leaves the effect its default.
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/value.h"

namespace game::toolkit {

inline std::optional<double> NumberField(const platform::Value& record, const char* key) {
  if (!record.is_object()) return std::nullopt;
  const auto it = record.find(key);
  if (it == record.end() || !it->is_number()) return std::nullopt;
  return it->get<double>();
}

inline double NumberField(const platform::Value& record, const char* key, double fallback) {
  return NumberField(record, key).value_or(fallback);
}

}  // namespace game::toolkit
