#pragma once
// Reading the argument lists of named operations and scene-data actions:
// a value of the wrong shape counts as absent, and a single bare value is
// the first argument.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/value.h"

namespace game {

inline const platform::Value* Arg(const platform::Value& args, std::size_t i) {
  if (!args.is_array()) return i == 0 && !args.is_null() ? &args : nullptr;
  if (i >= args.size() || args[i].is_null()) return nullptr;
  return &args[i];
}

inline std::optional<std::string> TextArg(const platform::Value& args, std::size_t i) {
  const platform::Value* v = Arg(args, i);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

// What a flag argument may be given as.
enum class FlagForm {
  TrueOrNumber,  // true, or a number other than 0
  BooleanOnly,   // true or false only: a number is no answer
};

inline std::optional<bool> FlagArg(const platform::Value& args, std::size_t i,
                                   FlagForm form = FlagForm::TrueOrNumber) {
  const platform::Value* v = Arg(args, i);
  if (!v) return std::nullopt;
  if (v->is_boolean()) return v->get<bool>();
  if (form == FlagForm::TrueOrNumber && v->is_number()) return v->get<double>() != 0.0;
  return std::nullopt;
}

inline std::optional<int> IntArg(const platform::Value& args, std::size_t i) {
  const platform::Value* v = Arg(args, i);
  if (!v || !v->is_number()) return std::nullopt;
  return static_cast<int>(v->get<double>());
}

inline std::optional<double> NumberArg(const platform::Value& args, std::size_t i) {
  const platform::Value* v = Arg(args, i);
  if (!v || !v->is_number()) return std::nullopt;
  return v->get<double>();
}

inline std::optional<platform::Value> ValueArg(const platform::Value& args, std::size_t i) {
  const platform::Value* v = Arg(args, i);
  if (!v) return std::nullopt;
  return *v;
}

}  // namespace game
