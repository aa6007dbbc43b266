#pragma once
#include <optional>
#include <string>

namespace game {

// What a drop test of an item on a target also checks.
struct ApplyOptions {
  // The target stands inside a zoom zone, or outside it; no test when absent.
  std::optional<bool> in_zone{};
  std::optional<std::string> parent{};
};

}  // namespace game
