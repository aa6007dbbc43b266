/*
 * Picks a room's sounds from the events done so far, testing each loop's two bounds and its
 * expedition flag on top of the fixed base.
 */
#include "game/levels/common/room_pattern/room_ambience.h"

#include <algorithm>

namespace game {

namespace {

bool AllDone(const std::vector<std::string>& events,
             const std::function<bool(const std::string&)>& done) {
  return std::all_of(events.begin(), events.end(), done);
}

bool Plays(const AmbienceLoop& loop, const std::function<bool(const std::string&)>& done,
           bool expedition) {
  if (expedition && !loop.in_expedition) return false;
  if (!AllDone(loop.after, done)) return false;
  // The empty list needs its own test: AllDone is true for no events, which would silence a loop
  // without an end.
  return loop.until.empty() || !AllDone(loop.until, done);
}

}  // namespace

std::vector<std::string> AmbienceSet(const AmbienceRow& row,
                                     const std::function<bool(const std::string&)>& done,
                                     bool expedition) {
  std::vector<std::string> set = row.base;
  for (const AmbienceLoop& loop : row.loops)
    if (Plays(loop, done, expedition)) set.push_back(loop.sound);
  return set;
}

}  // namespace game
