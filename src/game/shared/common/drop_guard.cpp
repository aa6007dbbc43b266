/*
 * Decides whether a dropped item may act on a target, trying the cheap state checks before the
 * geometric test.
 */
#include "game/shared/common/drop_guard.h"

#include "platform/hit_test.h"

namespace game {

bool ApplyObj(const platform::SceneGraph& scene, const DropState& state, const std::string& objname,
              const std::string& toobjname, std::optional<bool> check_inzz,
              const std::optional<std::string>& parentobjname) {
  if (state.zone_animating || state.note_open) return false;
  // An absent `check_inzz` equals neither true nor false, so both zone checks are passed over.
  if (check_inzz == true && !state.zone_open) return false;
  if (check_inzz == false && (state.zone_open || state.composite_open)) return false;
  return platform::DropTest(scene, objname, toobjname, parentobjname.value_or(std::string()));
}

}  // namespace game
