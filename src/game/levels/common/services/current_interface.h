#pragma once
// The HUD and the room or zoom zone on screen stepping aside for a modal
// overlay, and coming back when it goes.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class World;
class InterfaceVisibility;

class CurrentInterface {
 public:
  static constexpr std::string_view kFrame = "int_frame_subroom";
  static constexpr std::string_view kZoneLayer = "subroom";
  static constexpr double kFadeSeconds = 0.3;

  CurrentInterface(World& world, InterfaceVisibility& visibility)
      : world_(world), visibility_(visibility) {}

  void HideCurrentInterface();
  // Input stays locked: the overlay unlocks once it has gone. A hidden-object
  // scene is left for the overlay to give its input back.
  void ShowCurrentInterface();

 private:
  std::string RoomOnScreen() const;
  std::string KindOf(const std::string& name) const;
  // The top zoom zone, unless a mini-game is on screen.
  std::optional<std::string> ZoneTarget(const std::string& room) const;
  void HideZone(const std::string& zone);
  void ShowZone(const std::string& zone);
  void GiveInput(const std::string& object, bool on);
  // Alpha from one value to the other; `at_end` runs when the fade arrives.
  void Fade(const std::string& object, double from, double to, std::function<void()> at_end);

  World& world_;
  InterfaceVisibility& visibility_;
};

}  // namespace game
