#pragma once
// On-screen tuners of the developer panel: a row per call showing a value
// with two arrows that change it, made only while the developer tools are
// loaded in a cheat build. Rows are numbered from 1 for the module's life.
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/ld.h"
#include "platform/scene_graph.h"

namespace game {
class World;
}

namespace game::toolkit {

class DebugTuners {
 public:
  static constexpr std::string_view kPanel = "cheater";
  static constexpr std::string_view kStem = "_common_impl_debug_control_param_";

  explicit DebugTuners(World& world) : world_(world) {}

  // (label or [object, parameter, step], reader, changer, step)
  void ControlParam(const platform::Value& label, TunerReader reader, TunerChanger changer,
                    std::optional<double> step);

 private:
  struct Row {
    int n = 0;
    std::string label;
    std::string text;  // the value text object
    TunerReader reader;
  };

  // Static so that the arrows' handlers hold nothing of the module.
  static void Refresh(platform::SceneGraph& scene, const Row& row);
  void MakeArrow(const Row& row, int sign, TunerChanger changer, double step);

  World& world_;
  int rows_ = 0;
};

}  // namespace game::toolkit
