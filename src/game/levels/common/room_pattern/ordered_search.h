#pragma once
// A close-up's small search for a few objects on the mini task panel:
// started by its opener and at each opening of its zone, paused when the
// zone closes, won through the shared completion dialog. Its objects are
// found in one fixed order, with a strip of pictures standing in for the
// text list and showing only the next object's picture (only that object
// takes a click), or in any order from the text list. A room holds one and
// names its objects in a spec; what a search does beyond that goes in its
// hooks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/ordered_finds.h"
#include "game/levels/common/room_pattern/room_puzzle.h"
#include "platform/value.h"

namespace game {

class GameModule;
class OrderedFindsState;
class World;

struct SearchPanelSize {
  int w = 0;
  int h = 0;
};

// A search's own additions to the common course, each optional.
struct OrderedSearchHooks {
  // Each opening of the zone, before the search goes on.
  std::function<void()> opening{};
  // After each start, once the panel and the objects' inputs are laid.
  std::function<void()> started{};
  // After the k-th find.
  std::function<void(int)> found{};
  // Each closing of the zone, before the panel goes.
  std::function<void()> closing{};
  // Once the zone's callbacks and the objects' clicks are laid.
  std::function<void()> defined{};
};

struct OrderedSearchSpec {
  std::string name;  // the search's and the puzzle's name
  std::string zone;
  std::string win_event;
  std::string opener;  // the use that starts the search
  std::string what;    // "the tree of life", in trace lines
  OrderedFinds finds;
  // In fixed order: the k-th find's picture on the strip, from 1; none for
  // a search from the text list.
  std::function<std::string(int)> picture = {};
  // What goes with the k-th find, in the zone or the room view: none when
  // empty or when it names nothing.
  std::function<std::string(int)> also_gone = {};
  // More objects the k-th find's hint leads through (a note it lies on).
  std::function<std::vector<std::string>(int)> hint_via = {};
  // The strip's pictures fade by alpha, else they are switched on and off.
  bool picture_by_alpha = false;
  std::string strip = {};  // the strip group laid on the panel
  // The list panel's size; it stands left of the close-up, as in every room.
  std::optional<SearchPanelSize> panel_size = {};
  std::string win_music = {};
  OrderedSearchHooks hooks = {};
};

class OrderedSearch {
 public:
  // `owner` is the room the search lies in.
  OrderedSearch(const GameModule& owner, OrderedSearchSpec spec);
  ~OrderedSearch();

  RoomPuzzle* Puzzle() { return &puzzle_; }
  const std::string& WinEvent() const { return spec_.win_event; }
  // The zone's callbacks and the objects' clicks, after the room's rows.
  void Define();
  void Start();
  // The room's PreOpen: the room view loses what went with the finds.
  void RoomPreOpen();
  bool Running() const;
  // Whether the k-th find is in the saved list.
  bool IsFound(int k) const;
  // The saved finds are checked and written back before anything reads them.
  void CheckSavedFinds();

  // The objects and texts the search names, for the room's content declaration.
  static std::vector<std::string> Objects(const OrderedSearchSpec& spec);
  static std::vector<std::string> Texts(const OrderedSearchSpec& spec);

 private:
  World& world() const;
  bool InOrder() const { return spec_.finds.order == FindOrder::Fixed; }
  int Found() const;
  // The panel's size as the list panel takes it; null when the spec gives none.
  platform::Value PanelSize() const;
  const platform::Value* SavedFinds() const;
  // Fixed order: picture and input of the k-th object, only the next one's on.
  void ShowNext(int found) const;
  // Any order: every object left takes clicks once the panel lists it.
  void InputsOn() const;
  void ShowStrip() const;
  // What went with the finds so far goes again after a reload.
  void DropGone() const;
  void DeleteGone(int k) const;
  void TaskComplete(int k);
  void PreOpen();
  void PreClose();
  void Won();

  const GameModule& owner_;
  OrderedSearchSpec spec_;
  // The saved list is a record: behind a pointer, so a room's header needs
  // no JSON library.
  std::unique_ptr<OrderedFindsState> state_;
  RoomPuzzle puzzle_;
};

}  // namespace game
