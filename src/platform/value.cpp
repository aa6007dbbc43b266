/*
 * Reads a JSON value as a number or a boolean, giving the caller's fallback for null, arrays,
 * objects and text it cannot read.
 */
#include "platform/value.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

double ToNumber(const Value& v, double fallback) {
  if (v.is_number()) return v.get<double>();
  if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    double out = 0.0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be the number: "12px" and " 5" both give the fallback.
    if (ec == std::errc() && ptr == s.data() + s.size()) return out;
  }
  return fallback;
}

bool ToBool(const Value& v, bool fallback) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0.0;
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    // Only these exact spellings count, so the text "2" gives the fallback although the number 2
    // is true.
    if (s == "1" || s == "true") return true;
    if (s == "0" || s == "false") return false;
  }
  return fallback;
}

}  // namespace platform
