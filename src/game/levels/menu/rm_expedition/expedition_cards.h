#pragma once
// The expedition's pages of three cards: each card shows its room's picture
// and the icons of the room's collectibles, greyed once found; the arrows
// step through the pages with wrap-around and save the page at once.
#include <string_view>
#include <vector>

#include "game/shared/replays/replay_catalogue.h"

namespace game {
class World;
}

namespace game::expedition {

class ExpeditionCards {
 public:
  ExpeditionCards(World& world, const std::vector<ExpeditionRoomRow>& rooms)
      : world_(world), rooms_(rooms) {}

  int MaxPage() const;
  int Page() const { return page_; }
  // The saved page, checked; a missing record is created on page 1.
  void TakeSavedPage();
  void Show();
  // "left" or "right".
  void Step(std::string_view side);
  // The room of the slot on this page; null when the page has no card there.
  const ExpeditionRoomRow* Card(int slot) const;

 private:
  void ShowCard(int slot);
  void ShowIcon(int slot, bool shown, bool found, bool item);
  bool AllPiecesFound(const ExpeditionRoomRow& room) const;

  World& world_;
  const std::vector<ExpeditionRoomRow>& rooms_;
  int page_ = 1;
};

}  // namespace game::expedition
