#pragma once
// A room's ambience chosen by progress: its fixed sounds, then each loop
// that plays while its events say so. The runner plays the set as the room
// opens and on the step Hook("room_ambience").
#include <functional>
#include <string>
#include <vector>

namespace game {

struct AmbienceLoop {
  std::string sound;
  // Plays once every `after` event is done, until every `until` event is
  // (either list empty: no bound on that side).
  std::vector<std::string> after{};
  std::vector<std::string> until{};
  // False for a loop the expedition's replay never plays (a monster it has
  // already met).
  bool in_expedition = true;
};

struct AmbienceRow {
  std::vector<std::string> base{};
  std::vector<AmbienceLoop> loops{};
};

// The sounds to play now, the base first, the loops in their order.
std::vector<std::string> AmbienceSet(const AmbienceRow& row,
                                     const std::function<bool(const std::string&)>& done,
                                     bool expedition);

}  // namespace game
