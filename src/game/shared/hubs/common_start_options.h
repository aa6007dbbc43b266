#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

// Where a module world starts.
struct WorldStartOptions {
  std::optional<std::string> point{};
  std::optional<std::string> param{};
};

// Where the run of a function key stops and starts.
struct CheaterKeyOptions {
  std::optional<std::string> stop_event{};
  std::optional<std::string> start_room{};
};

// What a chapter load also sets up.
struct LevelLoadOptions {
  std::optional<std::string> cheater_key{};  // the function key number
  std::optional<std::vector<std::string>> menu_modules{};
};

}  // namespace game
