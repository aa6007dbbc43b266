/*
 * Builds the argument list for the native port-window call; an empty name is left out, so
 * "loading" with "show" sends two entries, and a named dialog sends three.
 */
#include "game/levels/common/port/port_dialog/port_window_request.h"

#include <string>

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

void AskPortWindow(World& world, std::string_view kind, std::string_view action,
                   std::string_view name) {
  platform::Value args = platform::Value::array({std::string(kind), std::string(action)});
  if (!name.empty()) args.push_back(std::string(name));
  world.platform().bridge().Call(platform::NativeBridge::kPortWindow,
                                 platform::Value{{"args", std::move(args)}});
}

}  // namespace game
