#pragma once
// The map route's saved state: the route so far, as `state` of the win
// event's entry; a win is never saved.
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "game/levels/level2/rm_theresasroom/map_route_model.h"

namespace game::level2 {

class MapRouteState : public PuzzleState {
 public:
  explicit MapRouteState(MapRouteModel& model) : model_(model) {}

  void Reset() override { model_.Reset(); }
  platform::Value Save() const override;
  // A list of whole numbers that begins with 1 and starts the winning route
  // without reaching its end.
  bool Load(const platform::Value& saved) override;

 private:
  MapRouteModel& model_;
};

}  // namespace game::level2
