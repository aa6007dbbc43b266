#pragma once
// Hint records tell zones, windows and scenes apart by a fragment of their
// names ("zz", "inv_", "mg").
#include <string_view>

namespace game {

inline bool HasFragment(std::string_view name, std::string_view fragment) {
  return name.find(fragment) != std::string_view::npos;
}

}  // namespace game
