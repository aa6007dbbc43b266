// A room's close-up searches: their start hooks, rewards and definitions.
#include "game/levels/common/counted_part.h"
#include "game/levels/common/room_pattern/ordered_search.h"
#include "game/levels/common/room_pattern/room_base.h"

namespace game {

// Before the rows' handlers: the reward's picture flies into the bar while
// the win's other handlers still show it.
void RoomBase::RegisterSearches() {
  for (const SearchRow& row : Spec().searches) {
    OrderedSearch* search = row.search;
    if (!search) continue;
    AddHook(row.start_hook, [search] { search->Start(); });
    if (row.item.empty() && row.counted.empty()) continue;
    const std::string win = search->WinEvent();
    Act().Subscribe(
        win,
        [this, &row, win] {
          if (!Done(win)) return;
          if (!row.counted.empty())
            return AddCountedPart(world(), {.slot = row.counted, .fly_from = row.from});
          Act().GiveItem({.item = row.item, .from = row.from});
        },
        std::nullopt);
  }
}

void RoomBase::DefineSearches() {
  for (const SearchRow& row : Spec().searches)
    if (row.search) row.search->Define();
}

void RoomBase::SearchesBeforeRoomShows() {
  for (const SearchRow& row : Spec().searches)
    if (row.search && row.room_copies) row.search->RoomPreOpen();
}

}  // namespace game
