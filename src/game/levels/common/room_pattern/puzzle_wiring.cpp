// An in-room puzzle's wiring to its room: the operations its buttons and the
// scene data name, its live win, and the rows' win steps.
#include <fmt/format.h>

#include "game/levels/common/room_pattern/room_base.h"

namespace game {

void RoomBase::DefinePuzzleOperations(const std::string& win, PuzzleOperations ops) {
  const auto op = [](StepFn fn) {
    return [fn = std::move(fn)](const platform::Value&) {
      if (fn) fn();
    };
  };
  DefineOperation(win + "_init", op(std::move(ops.init)));
  DefineOperation(win + "_skip", op(std::move(ops.skip)));
  DefineOperation(win + "_reset", op(std::move(ops.reset)));
  DefineOperation(win, op(std::move(ops.win)));
}

// Set done without firing, then the live-only room and zone steps.
void RoomBase::SetWonLive(const std::string& win, const std::string& zone) const {
  const ContentActions act = Act();
  act.SetDone(win);
  act.Call(win + "_loc");
  act.Call(win + "_zz", zone);
}

void RoomBase::RegisterPuzzleWins() {
  for (const PuzzleWinRow& row : Spec().puzzle_wins) {
    if (!row.in_zone.empty()) Subscribe(row.event + "_zz", Later(row.in_zone), row.zone);
    if (!row.in_room.empty()) Subscribe(row.event + "_loc", Later(row.in_room), Name());
  }
}

}  // namespace game
