#pragma once
// Where a close-up's small search shows its list: left of the close-up,
// whose frame every room lays out alike, so the list covers none of it and
// stands whole on every screen shape.
#include <nlohmann/json.hpp>
#include <string>

#include "game/levels/common/content/content_actions.h"
#include "platform/value.h"

namespace game {

// The panel over `zone`, at `at` ({x, y}) with `size` ({w, h}).
struct ContentActions::SearchPanel {
  std::string zone;
  platform::Value at;
  platform::Value size;
};

inline platform::Value SearchPanelPlace() { return platform::Value{{"x", 95}, {"y", 364}}; }

}  // namespace game
