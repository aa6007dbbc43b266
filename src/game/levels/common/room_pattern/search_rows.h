#pragma once
// A room's close-up search as a row: the runner starts it on its hook,
// gives its reward first among its win's handlers, defines it once the
// rows are laid and, where the room view holds copies of the finds, takes
// those before the room shows.
#include <string>

namespace game {

class OrderedSearch;

struct SearchRow {
  OrderedSearch* search = nullptr;
  // The hook the opener's rows call to start it.
  std::string start_hook = "search_start";
  // What the win gives once done: an item, or a part of a counted slot,
  // flying from `from`; neither, no reward of the runner's.
  std::string item{};
  std::string counted{};
  std::string from{};
  bool room_copies = false;
};

}  // namespace game
