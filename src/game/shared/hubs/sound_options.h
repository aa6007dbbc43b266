#pragma once
#include <optional>
#include <string>

namespace game {

// How one sound starts.
struct AudioPlayOptions {
  std::optional<int> loop{};        // 0 or 1
  std::optional<double> fade_in{};  // seconds
};

// Which background track starts, and whether the rotation goes on after it.
struct MusEnvOptions {
  std::optional<std::string> path{};  // a random background track when absent
  std::optional<bool> loop{};
};

// How a set of ambience sounds starts.
struct EnvPlayOptions {
  std::optional<double> fade_in{};  // seconds
  std::optional<bool> add{};        // join the playing set instead of replacing it
};

}  // namespace game
