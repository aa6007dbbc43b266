#pragma once
#include <optional>
#include <string>

namespace game {

// How an event is called on the bus.
struct EventCallOptions {
  // The room, zone or scene whose handlers the call reaches; the one on
  // screen when absent.
  std::optional<std::string> owner{};
  // Accepted and ignored, as the bus always has.
  std::optional<std::string> progress_type{};
};

}  // namespace game
