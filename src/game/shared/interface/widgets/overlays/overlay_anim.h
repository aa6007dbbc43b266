#pragma once
// Small animation helpers the overlay widgets share: keyframe fades on the
// platform clock and the end report a look hands back to its core.
#include <functional>
#include <string>
#include <string_view>

#include "game/shared/common/cursor_registry.h"
#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::overlays {

// Calls the core's EventAnimEnd(id) when the core is still in the world.
inline std::function<void()> ReportEnd(World& world, std::string_view core, std::string id) {
  World* w = &world;
  return [w, core = std::string(core), id = std::move(id)] {
    if (auto* widget = w->FindAs<HudWidget>(core)) widget->EventAnimEnd(id);
  };
}

// One parameter from `from` to `to` over `seconds` (kind shapes the curve).
inline bool Animate(platform::Platform& platform, std::string_view object, platform::Num num,
                    double from, double to, double seconds, int kind,
                    std::function<void()> on_end = {}) {
  return platform.tracks().Play(object, platform::TrackTarget::Of(num),
                                {{0.0, kind, {from}}, {seconds, kind, {to}}}, false,
                                std::move(on_end));
}

inline void SetSwitches(platform::SceneGraph& scene, std::string_view object, bool on) {
  for (platform::Num n : {platform::Num::active, platform::Num::visible, platform::Num::input})
    scene.SetNum(object, n, on ? 1.0 : 0.0);
}

inline void SetInput(platform::SceneGraph& scene, std::string_view object, bool on) {
  scene.SetNum(object, platform::Num::input, on ? 1.0 : 0.0);
}

// The phones and tablets the HUD reports analytics and device requests on;
// the device itself answers before the port layer is up.
inline bool OnDevice(World& world) {
  const Port& port = world.hubs().port;
  if (port.inDevices) return port.inDevices() == 1;
  const std::string& name = world.platform().device().PlatformName();
  return name == "ios" || name == "android";
}

// The native bridge's analytics entry.
inline void Report(World& world, const platform::Value& fields) {
  world.platform().bridge().Call("analyticsEvent", fields);
}

// Sets a cursor by its constant name ("CURSOR_HAND", "CURSOR_DEFAULT").
inline void SetCursor(World& world, std::string_view constant) {
  if (const std::optional<int> id = CursorConstant(world.hubs().cmn, constant))
    world.platform().cursors().Set(*id);
}

}  // namespace game::overlays
