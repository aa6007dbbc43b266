/*
 * Decides from a room's name prefix whether pinch zoom and multitouch are on, and sends the result
 * to the touch device and, as a notice, to the message bus.
 */
#include "game/levels/common/port/zoom_scale.h"

#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "platform/notices.h"

namespace game {

void ZoomScale::Publish() {
  world_.hubs().port.Scale = [this](int enable, const std::optional<std::string>& room) {
    Scale(enable, room);
  };
}

// The given room wins, then the current one, then the fallback.
std::string ZoomScale::RoomFor(const std::optional<std::string>& room_name) const {
  if (room_name) return *room_name;
  if (std::optional<std::string> current = world_.hubs().common.GetCurrentRoom()) return *current;
  return std::string(kFallbackRoom);
}

void ZoomScale::Zoom(bool on) {
  world_.platform().bus().Send(platform::notices::kZoom, platform::Value{{"enabled", on}});
}

void ZoomScale::Multitouch(bool on) { world_.platform().touch().SetMultitouch(on); }

void ZoomScale::Scale(int enable, const std::optional<std::string>& room_name) {
  // Switching off looks at neither the room nor the task panel.
  if (enable != 1) {
    Multitouch(false);
    Zoom(false);
    return;
  }
  // A name without a prefix counts as no hidden-object scene, so both go off.
  const bool scene = GetObjectPrefix(RoomFor(room_name)).value_or("") == "ho";
  // Tablets switch the zoom first, every other device the multitouch first.
  if (world_.platform().device().IsTablet()) {
    const bool on = scene || world_.hubs().port.TaskPanelActive;
    Zoom(on);
    Multitouch(on);
    return;
  }
  Multitouch(scene);
  Zoom(scene);
}

}  // namespace game
