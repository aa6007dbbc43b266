#pragma once
// Ways of damaging a state a game saved itself, for the checks over every
// chapter: each returns false when the state holds nothing it damages.
#include <nlohmann/json.hpp>

#include "platform/value.h"

namespace testing_support::damaged {

// Each integer of `v` with 2^32 added (or, below zero, taken away); false
// when it holds none.
inline bool Widen(platform::Value& v) {
  constexpr long long kWrap = 1LL << 32;
  if (v.is_number_integer()) {
    const long long n = v.get<long long>();
    v = n < 0 ? n - kWrap : n + kWrap;
    return true;
  }
  bool any = false;
  if (v.is_structured())
    for (platform::Value& child : v) any = Widen(child) || any;
  return any;
}

// Each list of `v` grown by copies of its last row as saved; false when it
// holds none.
inline bool Lengthen(platform::Value& v) {
  constexpr int kMore = 1000;
  if (!v.is_structured()) return false;
  // An empty list grows by numbers, which no list of a game holds so many of.
  const platform::Value last = !v.is_array() ? platform::Value()
                               : v.empty()   ? platform::Value(1)
                                             : v.back();
  bool any = false;
  for (platform::Value& child : v) any = Lengthen(child) || any;
  if (last.is_null()) return any;
  for (int i = 0; i < kMore; ++i) v.push_back(last);
  return true;
}

// Each boolean of `v` written as a text; false when it holds none.
inline bool Retype(platform::Value& v) {
  if (v.is_boolean()) {
    v = v.get<bool>() ? "true" : "false";
    return true;
  }
  bool any = false;
  if (v.is_structured())
    for (platform::Value& child : v) any = Retype(child) || any;
  return any;
}

}  // namespace testing_support::damaged
