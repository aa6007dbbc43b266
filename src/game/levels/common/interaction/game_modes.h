#pragma once
// Game modes and performance mode reach the rooms through the event bus:
// one event per room of the chapter, whose handler, owned by the room, runs
// at once while the room is on screen and otherwise at its next entry.
#include <string>
#include <vector>

#include "game/shared/game_module.h"

namespace game {

class World;

class GameModes {
 public:
  static constexpr const char* kModeEvent = "update_game_mode_";
  static constexpr const char* kPerformanceEvent = "update_performance_mode_";
  static constexpr const char* kCompositeEvent = "update_game_mode_inv_deploy";

  explicit GameModes(World& world) : world_(world) {}

  void Publish(const GameModule::OperationDefiner& define);
  void Reset() { handlers_subscribed_ = false; }

  void UpdateGameMode(int mode);
  void UpdatePerformanceMode();

 private:
  // False when there is no chapter description with a room list.
  bool CreateUgmFuncs();
  void RoomHandler(const std::string& module, const std::string& room);
  void CompositeHandler();
  // Runs the event's handlers, or queues them while no room is on screen.
  void Fire(const std::string& event);
  bool SparklesShown() const;
  bool PlusShown() const;

  World& world_;
  bool handlers_subscribed_ = false;
};

}  // namespace game
