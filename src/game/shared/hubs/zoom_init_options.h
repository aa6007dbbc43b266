#pragma once
#include <optional>
#include <string>

namespace game {

// The sounds of a close-up window and the event after which it is no
// longer set up (the opening event itself when absent).
struct ZoomInitOptions {
  std::optional<std::string> sound_in{};
  std::optional<std::string> sound_out{};
  std::optional<std::string> stop_event{};
};

}  // namespace game
