#pragma once
// A search for a few objects in one fixed order on the mini task panel: a
// strip of pictures stands in for the text list and shows only the next
// object's picture, and only that object takes a click. Started by its
// opener and at each opening of its zone, paused when the zone closes, won
// through the shared completion dialog. A room holds one and names its
// objects in a spec.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/ordered_search_state.h"
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "platform/value.h"

namespace game {

class GameModule;
class World;

struct OrderedSearchSpec {
  std::string name;  // the search's and the puzzle's name
  std::string zone;
  std::string win_event;
  std::string opener;  // the use that starts the search
  std::string what;    // "the tree of life", in trace lines
  OrderedFinds finds;
  // The k-th find's picture on the strip, and its copy in the room view
  // (none when empty), from 1.
  std::function<std::string(int)> picture;
  std::function<std::string(int)> room_copy = {};
  // The strip's pictures fade by alpha, else they are switched on and off.
  bool picture_by_alpha = false;
  std::string strip;  // the strip group laid on the panel
  platform::Value panel_at;
  platform::Value panel_size;
  std::string win_music = {};
};

class OrderedSearch {
 public:
  // `owner` is the room the search lies in.
  OrderedSearch(const GameModule& owner, OrderedSearchSpec spec);

  RoomPuzzle* Puzzle() { return &puzzle_; }
  // The zone's callbacks and the objects' clicks, after the room's rows.
  void Define();
  void Start();
  // The room's PreOpen: the room view loses the copies of what was found.
  void RoomPreOpen();

  // The objects the search names, for the room's content declaration.
  static std::vector<std::string> Objects(const OrderedSearchSpec& spec);

 private:
  World& world() const;
  bool Running() const;
  // The saved finds are checked and written back before anything reads them.
  void CheckSavedFinds();
  int Found() const;
  // Picture and input of the k-th object: only the next one's on.
  void ShowNext(int found) const;
  void TaskComplete(int k);
  void PreOpen();
  void PreClose();
  void Won();

  const GameModule& owner_;
  OrderedSearchSpec spec_;
  OrderedFindsState state_{spec_.finds};
  RoomPuzzle puzzle_;
};

}  // namespace game
