#pragma once
// What the debug overlays and the tuners are drawn with.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/value.h"

namespace game::toolkit {

inline constexpr const char* kDeveloperBackRes = "assets/shared/cheater/editor_back";
inline constexpr const char* kDeveloperFont = "assets/fonts/arial";

// How they write a value: a text as it is, anything else in JSON.
inline std::string DeveloperText(const platform::Value& v) {
  return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace game::toolkit
