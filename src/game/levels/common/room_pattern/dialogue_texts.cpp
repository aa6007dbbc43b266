/*
 * Lists the texts of one dialogue row by building their names from the room, the row's name and
 * the phrase number.
 */
#include "game/levels/common/room_pattern/dialogue_texts.h"

#include "game/interface/int_dialog_character_impl/dialog_character_look.h"
#include "game/levels/common/services/dialogue/dialogue_names.h"

namespace game {

std::vector<std::string> DialogueTexts(const DialogueSpec& spec, const std::string& room) {
  // Cuts at the first underscore alone: "rm_mediumsstudy" gives "mediumsstudy", and a name without
  // one stays whole.
  const std::size_t cut = room.find('_');
  const DialogueNames names{.room = cut == std::string::npos ? room : room.substr(cut + 1),
                            .object = spec.name,
                            .voice_folder = {}};
  std::vector<std::string> texts;
  // Phrase numbers start at 1.
  for (std::size_t phrase = 1; phrase <= spec.phrases.size(); ++phrase)
    texts.push_back(names.Text(static_cast<int>(phrase)));
  if (!spec.speaker.empty())
    texts.push_back(std::string(DialogCharacterLook::kNamePlatePrefix) + spec.speaker);
  return texts;
}

}  // namespace game
