#pragma once
#include <optional>
#include <string>

namespace game {

// Which timer ld.StartTimer starts, and whether it holds the toolkit lock
// until its end.
struct StartTimerOptions {
  std::optional<std::string> name{};  // a generated one when absent
  bool locked = false;
};

}  // namespace game
