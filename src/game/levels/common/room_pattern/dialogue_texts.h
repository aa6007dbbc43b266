#pragma once
// The texts a dialogue step shows: each phrase's text and the speaker's name
// plate, named as the dialogue service names them.
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/dialogue_step.h"

namespace game {

// `room` is the room's name with its kind prefix ("rm_mediumsstudy").
std::vector<std::string> DialogueTexts(const DialogueSpec& spec, const std::string& room);

}  // namespace game
