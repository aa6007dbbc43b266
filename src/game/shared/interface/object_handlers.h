#pragma once
// Hangs a reaction that takes no arguments on an object's input event, owned
// by the world that is running now.
#include <functional>
#include <string_view>

#include "game/shared/world.h"
#include "platform/platform.h"

namespace game {

inline void SetObjectHandler(World& world, std::string_view object, platform::InputEvent event,
                             std::function<void()> reaction) {
  platform::Platform& platform = world.platform();
  platform.scene().SetHandler(
      object, event,
      platform::Handler{platform.lifetime().Current(),
                        [reaction = std::move(reaction)](const platform::Value&) { reaction(); }});
}

}  // namespace game
