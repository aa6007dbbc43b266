#pragma once
// Scene pieces for the toolkit's notes and close-up windows: clickable
// objects, and the framework's "where are we" answers set by the test.
#include <optional>
#include <string>

#include "game/shared/hubs.h"
#include "support/framework/toolkit_world.h"

namespace testing_support {

// A clickable object of 100 x 100 pixels centred on its position.
inline platform::Object* MakeClickable(ToolkitWorld& w, platform::ObjectKind kind,
                                       const std::string& name, const std::string& parent,
                                       double x, double y) {
  platform::Object* o = w.Make(kind, name, parent);
  w.scene().SetParams(name, {{"pos_x", x},
                             {"pos_y", y},
                             {"input", 1},
                             {"inputrect_init", 1},
                             {"inputrect_x", -50},
                             {"inputrect_y", -50},
                             {"inputrect_w", 100},
                             {"inputrect_h", 100}});
  return o;
}

// The places the framework and the HUD report; looked up by the toolkit at
// every call.
struct Whereabouts {
  std::string room;
  std::optional<std::string> zone;
  std::string inv;

  void Install(ToolkitWorld& w) {
    w.world->hubs().common.GetCurrentRoom = [this]() -> std::optional<std::string> {
      return room;
    };
    w.world->hubs().common.GetCurrentSubRoom = [this] { return zone; };
    w.world->hubs().interface.GetCurrentInv = [this] { return inv; };
  }
};

}  // namespace testing_support
