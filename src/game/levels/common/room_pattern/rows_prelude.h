#pragma once
// What every room's rows file opens with: the row kinds, the end states, the
// step makers by their short names, and the join of row lists.
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/room_pattern/room_tables.h"
#include "game/levels/common/room_pattern/row_modifiers.h"

namespace game {

// Rows read as lists of steps: Say(…), Play(…), Goto(…).
using namespace game::steps;

// The rows of several lists, in order.
template <typename Row, typename... More>
std::vector<Row> JoinRows(std::vector<Row> rows, More... more) {
  (rows.insert(rows.end(), std::make_move_iterator(more.begin()),
               std::make_move_iterator(more.end())),
   ...);
  return rows;
}

}  // namespace game
