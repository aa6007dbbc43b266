/*
 * Holds the route rules: Press() fills `state`, and Check() replays a full one from the start cell
 * into `anim_way`.
 */
#include "game/levels/levelext/rm_timelessness/silverwaterfall_path_model.h"

#include <cstddef>
#include <numbers>

namespace game::levelext {

using Model = SilverwaterfallPathModel;

// Rows grow downwards. There is no bounds check, so a cell may lie off the field.
Model::Cell Model::Moved(Cell from, int direction) {
  switch (direction) {
    case 1:
      return {from.row - 1, from.column};
    case 2:
      return {from.row + 1, from.column};
    case 3:
      return {from.row, from.column - 1};
    case 4:
      return {from.row, from.column + 1};
    default:
      return from;
  }
}

double Model::Angle(int direction) {
  switch (direction) {
    case 2:
      return std::numbers::pi;
    case 3:
      return std::numbers::pi / 2.0;
    case 4:
      return -std::numbers::pi / 2.0;
    default:
      return 0.0;
  }
}

bool Model::Press(int direction) {
  if (!ValidDirection(direction) || state.size() >= static_cast<std::size_t>(kWayLength))
    return false;
  state.push_back(direction);
  return true;
}

Model::Result Model::Check() {
  anim_way.clear();
  if (state.size() < static_cast<std::size_t>(kWayLength)) return Result::Continue;
  Cell at = kStart;
  for (std::size_t i = 0; i < state.size(); ++i) {
    at = Moved(at, state[i]);
    // Kept before the test, so the wrong step is walked too: 1, 1, 3 stops at {5, 1} and loses.
    anim_way.push_back(state[i]);
    if (state[i] != kWinRoute[i]) break;
  }
  // No first wrong step lands on the goal, so reaching it means the whole route was right.
  return at == kGoal ? Result::Win : Result::Lose;
}

}  // namespace game::levelext
