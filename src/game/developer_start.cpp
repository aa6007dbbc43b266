/*
 * Decides whether a start point may be entered and, if so, passes it with the framework path to
 * the level switcher inside a Dispatch.
 */
#include "game/developer_start.h"

namespace game {

bool MayStart(platform::Platform& engine, const platform::StartTrigger& start) {
  // The menu needs no profile, so this test comes before the profile store is asked.
  if (start.point() == "menu") return true;
  if (engine.profiles().GetCurrent().state == platform::ProfileStore::CurrentState::Ok) return true;
  engine.log().Write("hog: no current profile for the start of '" + start.point() +
                     "'; the menu asks for a player first");
  return false;
}

bool RequestDeveloperStart(platform::Platform& engine, const std::string& framework_path,
                           const platform::StartTrigger& start) {
  if (!MayStart(engine, start)) return false;
  engine.Dispatch(
      [&] { engine.levels().Request({.framework_path = framework_path, .start = start}); });
  return true;
}

}  // namespace game
