/*
 * Converts the melody's counter to and from its saved value.
 */
#include "game/levels/level1/rm_spiritsroom/organ_melody_state.h"

#include <nlohmann/json.hpp>

#include "game/shared/profile/saved_state.h"

namespace game::level1 {

platform::Value OrganMelodyState::Save() const { return model_.cur_note; }

bool OrganMelodyState::Load(const platform::Value& saved) {
  const std::optional<int> note = saved::Whole(saved, 1, OrganMelodyModel::kLength + 1);
  // A refused value leaves the model unchanged, and the caller picks the start.
  if (!note) return false;
  model_.cur_note = *note;
  return true;
}

}  // namespace game::level1
