#pragma once
// The map's task and puzzle-piece markers, computed when the map opens, and
// the operations through which rooms report visits and locks to the map's
// look (nothing while that look is not loaded or lacks the operation).
#include <string>

#include "game/shared/game_module.h"
#include "platform/value.h"

namespace game {

class World;

class MapMarkers {
 public:
  static constexpr const char* kMapLook = "int_map_impl";
  static constexpr const char* kPiecePrefix = "get_collect2_obj_";

  explicit MapMarkers(World& world) : world_(world) {}

  void Publish(const GameModule::OperationDefiner& define);

  void MapSetTask();
  // (operation of the map's look, its arguments)
  void Forward(const std::string& op, const platform::Value& args);

 private:
  void PublishHub();
  bool TasksCounted() const;
  bool AllDone(const std::vector<std::string>& events) const;

  World& world_;
};

}  // namespace game
