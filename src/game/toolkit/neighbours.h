#pragma once
// What the toolkit calls of the other layers (HUD facade, rules and services
// layer, framework, developer console, rooms). Every call looks its target up
// when it is made; an absent module or operation is skipped with a trace line
// and answers the neutral value, so the toolkit runs on any part of the game.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/shared/hubs/apply_options.h"
#include "platform/value.h"

namespace game {
class World;
}

namespace game::toolkit {

class Neighbours {
 public:
  explicit Neighbours(World& world) : world_(world) {}

  // HUD facade `interface`.
  void LockShow();
  void LockHide();
  void CustomLockShow(const std::string& name);
  void CustomLockHide(const std::string& name);
  void WidgetSetVisible(const std::string& widget, bool visible, bool fade);
  void InventoryItemRemove(const std::string& item);

  // Rules and services layer `common_impl`.
  void PopupShow(const std::string& name);
  void PopupHide();
  void WrongApply();
  // (type "sfx"..., path below "assets/" without extension, loop, fade)
  void PlayAudio(const std::string& type, const std::string& path, bool loop, double fade);
  // The hint records of type "use" naming the item: their events; absent
  // when the rules layer offers no hint records.
  std::optional<std::vector<std::string>> UseEventsOf(const std::string& item);

  // Framework `common`.
  void GotoRoom(const std::string& room);
  void GotoSubRoom(const std::string& zone, const platform::Value& options);
  void LevelSwitch(const std::string& chapter, const std::string& param);
  bool ApplyObj(const std::string& obj, const std::string& target, const ApplyOptions& options);
  // The room on screen ("" when none).
  std::string CurrentRoom();
  // The open zoom zones, bottom first.
  std::vector<std::string> OpenZones();

  // A room module's zoomable flags (zoomable, zoomable by animation); absent
  // when the module has no such operation.
  std::optional<std::pair<bool, bool>> IsZoomable(const std::string& room);
  // The developer console's answer; absent when it is not loaded.
  std::optional<bool> ConsoleIsLdCheater();
  // Leaves the casket mini-game through `int_cube`.
  void CubeGoOut();

 private:
  void Call(std::string_view module, std::string_view op,
            const platform::Value& args = platform::Value::array());
  void Missing(std::string_view module, std::string_view op);

  World& world_;
};

}  // namespace game::toolkit
