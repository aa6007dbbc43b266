/*
 * Reads argument i whichever shape the arguments have. At locates it, and the typed readers turn a
 * missing or wrongly typed one into an empty optional, while Any gives a null value.
 */
#pragma once
// Arguments of operations called by name: a list, or one bare value.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/value.h"

namespace game::run_args {

inline const platform::Value* At(const platform::Value& args, std::size_t i) {
  if (args.is_array()) return i < args.size() ? &args[i] : nullptr;
  // A bare value answers for index 0 alone, and null means no arguments; a null element inside an
  // array is still returned.
  return i == 0 && !args.is_null() ? &args : nullptr;
}

inline std::optional<std::string> Text(const platform::Value& args, std::size_t i) {
  const platform::Value* v = At(args, i);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

inline std::optional<double> Number(const platform::Value& args, std::size_t i) {
  const platform::Value* v = At(args, i);
  if (!v || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

inline std::optional<bool> Flag(const platform::Value& args, std::size_t i) {
  const platform::Value* v = At(args, i);
  if (!v) return std::nullopt;
  if (v->is_boolean()) return v->get<bool>();
  // A number can stand in for a flag: 0 gives false, 2 gives true.
  if (v->is_number()) return v->get<double>() != 0.0;
  return std::nullopt;
}

inline platform::Value Any(const platform::Value& args, std::size_t i) {
  const platform::Value* v = At(args, i);
  return v ? *v : platform::Value();
}

}  // namespace game::run_args
