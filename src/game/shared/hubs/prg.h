#pragma once
#include <optional>
#include <string>

namespace game {

// The progress type in play ("std", "ext", "scr", "exp"), set by the chapter
// load; created empty by every start.
struct Prg {
  std::optional<std::string> current;
};

}  // namespace game
