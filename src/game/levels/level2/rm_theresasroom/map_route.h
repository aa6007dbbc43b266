#pragma once
// The route on the map: ten points joined by nineteen roads; from point 1
// the player traces the one route 1, 2, 5, 9, 6, 7, 10 by clicking the
// points in turn. A wrong point draws its road, then the route starts over.
// The route so far is saved as `state` of the win event's entry after every
// step that neither wins nor loses; a win is never saved.
#include <array>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level2/rm_theresasroom/map_route_model.h"
#include "game/levels/level2/rm_theresasroom/map_route_state.h"
#include "platform/rect.h"

namespace game::level2 {

class MapRoute {
 public:
  static constexpr const char* kName = "map2";
  static constexpr const char* kRoom = "rm_theresasroom";
  static constexpr const char* kZone = "zz_map2";
  static constexpr const char* kWin = "win_map2";
  static constexpr const char* kRoot = "obj_map2_mmg";
  static constexpr const char* kTemplate = "spr_map2_line";
  static constexpr const char* kSavedField = "state";
  static constexpr int kPoints = MapRouteModel::kPoints;
  static constexpr double kLength = 13.0;
  static constexpr double kGlowTime = 0.1;
  static constexpr double kGrowTime = 0.3;
  static constexpr double kResetTime = 0.2;
  static constexpr double kWinWait = 0.5;
  static inline const std::vector<int>& kWinning = MapRouteModel::kWinning;

  MapRoute();

  // The room it lives in, and what follows the win (the way to the forest).
  void Attach(World& world, StepFn after_win);
  RoomPuzzle* Puzzle() { return &puzzle_; }
  // The zone's Open and Close while the win's prerequisites hold.
  ZoneHooks Hooks();
  // Builds the route once per chapter world, then shows the mini-game HUD.
  void Enter();
  const std::vector<int>& route() const { return model_.route; }

  static std::string Point(int v);
  static std::string Light(int v);
  static std::string Road(int k);
  static std::vector<std::string> Objects();

 private:
  bool Available() const;
  void Build();
  void PlaceRoad(int k);
  void Bind();
  void UpdateInputs();
  void Hover(int v, bool on);
  void Click(int v);
  void DrawRoad(int a, int b, StepFn then);
  void DrawRest(std::size_t from);
  void EventEnd();
  void Restart();
  void SkipRoute();
  void Win();
  void Fade(const std::string& object, double to, double seconds, StepFn end = {}) const;
  platform::Vec2 Position(int v) const;

  World* world_ = nullptr;
  StepFn after_win_;
  bool built_ = false;
  std::array<platform::Vec2, kPoints + 1> positions_{};
  // The route's view draws itself as it builds: no show of its own.
  MapRouteModel model_;
  MapRouteState state_{model_};
  RoomPuzzle puzzle_;
};

}  // namespace game::level2
