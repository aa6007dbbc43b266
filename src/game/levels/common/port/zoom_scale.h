#pragma once
// Pinch zoom and multitouch are on in hidden-object scenes and off
// everywhere else; every room switch, zone change and the options dialog
// decide it again. Tablets keep both on while the task panel is active.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class World;

class ZoomScale {
 public:
  // The room decided for when none is given and none was entered yet.
  static constexpr std::string_view kFallbackRoom = "rm_intro";

  explicit ZoomScale(World& world) : world_(world) {}

  void Publish();
  // (1 applies the room's rule, anything else switches both off; the room)
  void Scale(int enable, const std::optional<std::string>& room_name);

 private:
  std::string RoomFor(const std::optional<std::string>& room_name) const;
  void Zoom(bool on);
  void Multitouch(bool on);

  World& world_;
};

}  // namespace game
