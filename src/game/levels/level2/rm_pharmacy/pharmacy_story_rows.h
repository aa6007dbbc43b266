#pragma once
// The pharmacy's story rows, which its Describe() takes in: the pharmacist,
// his door, and the fridge's gear lock won.
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/room_pattern/room_tables.h"

namespace game::level2::pharmacy_story {

std::vector<BindSpec> Binds();
std::vector<HandlerSpec> StoryHandlers();
std::vector<DialogueRow> Dialogues();
std::vector<std::pair<std::string, Steps>> Sequences();

}  // namespace game::level2::pharmacy_story
