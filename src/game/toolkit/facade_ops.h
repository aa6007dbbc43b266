#pragma once
// The small operations at the head of the toolkit: the current place, HUD
// widget groups and presets, the class-support module and the Quick records
// (input rectangles, colours, positions).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace game {
class World;
class GameModule;
}  // namespace game

namespace game::toolkit {

class Neighbours;

class FacadeOps {
 public:
  static constexpr std::string_view kClassModule = "assets.levels.common.class";

  FacadeOps(World& world, Neighbours& neighbours) : world_(world), neighbours_(neighbours) {}

  // The top open zoom zone, else the room on screen; absent when neither
  // has a scene object.
  std::optional<std::string> GetCurrentPlace();
  // (widget ids or a preset name, visible, fast)
  void SetWidgetsVisible(const platform::Value& list, const platform::Value& visible, bool fast);
  GameModule* ClassRequire();

  std::optional<platform::Value> GetInputRect(const std::vector<platform::Value>& args);
  platform::Value GetColor(const platform::Value& obj);
  std::optional<platform::Value> GetPos(const std::string& obj, const platform::Value& obj_by_obj,
                                        const platform::Value& ang_by_obj);

 private:
  void InputRectError(int n, const std::vector<platform::Value>& args);

  World& world_;
  Neighbours& neighbours_;
  GameModule* class_module_ = nullptr;
};

}  // namespace game::toolkit
