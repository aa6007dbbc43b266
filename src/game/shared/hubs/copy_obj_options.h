#pragma once
#include <optional>
#include <string>

namespace game {

// What CopyObj makes of its copy.
struct CopyObjOptions {
  std::optional<std::string> kind{};    // "spr" when absent
  std::optional<std::string> parent{};  // left unattached when absent
};

}  // namespace game
