#pragma once
// Where a close-up's small search shows its list: left of the close-up,
// whose frame every room lays out alike, so the list covers none of it and
// stands whole on every screen shape.
#include "platform/value.h"

namespace game {

inline platform::Value SearchPanelPlace() { return platform::Value{{"x", 95}, {"y", 364}}; }

}  // namespace game
