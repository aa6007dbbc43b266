#pragma once
// The alternate event order: each stretch of the walkthrough between two room
// openings, walked from its end through the prerequisites depth first,
// clicks before uses before pick-ups and hidden-object wins.
#include <string>
#include <vector>

#include "game/shared/chapter_description.h"
#include "game/shared/cheater/bot/bot_config.h"

namespace game::bot {

// A room opening: "opn_" but neither "opn_mg" nor "opn_ho".
bool IsRoomOpening(const std::string& event);

// Built on a copy of the rows. An event met again on its own walk path is a
// leaf (with a trace line), so a cycle ends. An event of an earlier stretch
// that is not in the order yet comes after its own prerequisites, so every
// event follows everything it waits for. The empty name never enters the
// order, and every walkthrough event the walks left out follows at the end in
// walkthrough order, so a run in this order reaches the end.
std::vector<std::string> BuildAlternateOrder(const std::vector<ProgressRow>& rows,
                                             const TraceFn& trace);

}  // namespace game::bot
