/*
 * Matches a pressed key against the next note; a completed melody matches no key.
 */
#include "game/levels/level1/rm_spiritsroom/organ_melody_model.h"

namespace game::level1 {

bool OrganMelodyModel::IsNext(int key) const {
  return cur_note >= 1 && cur_note <= kLength &&
         kMelody[static_cast<std::size_t>(cur_note - 1)] == key;
}

}  // namespace game::level1
