/*
 * Maps a flat list of rooms onto pages of card slots and draws the page in view. Page and slot
 * numbers start at 1, and Card is the one place that turns them into a list index. TakeSavedPage
 * has to run before Show, since it brings the page into range; Step keeps it there and writes it
 * back to the record.
 */
#include "game/levels/menu/rm_expedition/expedition_cards.h"

#include <fmt/format.h>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/levels/menu/rm_expedition/expedition_names.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::expedition {

using platform::Num;
using platform::Value;

namespace {

constexpr double kGrey = 0.4;

}  // namespace

int ExpeditionCards::MaxPage() const {
  const int n = static_cast<int>(rooms_.size());
  // Rounds up, so 7 rooms give (7 + 2) / 3 = 3 pages. An empty list still has one page, which
  // keeps 1 a valid page number.
  return n == 0 ? 1 : (n + kSlots - 1) / kSlots;
}

const ExpeditionRoomRow* ExpeditionCards::Card(int slot) const {
  // Slot 1 of page 2 is room 3 * 1 + 1 = 4, held at index 3.
  const int k = kSlots * (page_ - 1) + slot;
  if (slot < 1 || slot > kSlots || k > static_cast<int>(rooms_.size())) return nullptr;
  return &rooms_[static_cast<std::size_t>(k - 1)];
}

void ExpeditionCards::TakeSavedPage() {
  std::optional<ExpeditionRecord>& saved = world_.record().expedition;
  if (!saved) saved = ExpeditionRecord{};
  if (saved->current_page < 1 || saved->current_page > MaxPage()) {
    world_.log().Write(fmt::format("{}: saved page {} out of 1..{}, 1 taken", kRoom,
                                   saved->current_page, MaxPage()));
    // The record is corrected too, so the bad page is not met again at the next opening.
    saved->current_page = 1;
  }
  page_ = saved->current_page;
}

void ExpeditionCards::Show() {
  for (int slot = 1; slot <= kSlots; ++slot) ShowCard(slot);
}

void ExpeditionCards::ShowCard(int slot) {
  platform::SceneGraph& scene = world_.platform().scene();
  const ExpeditionRoomRow* room = Card(slot);
  scene.SetNum(Location(slot), Num::visible, room ? 1.0 : 0.0);
  // An empty slot loses its input along with its picture, so it cannot be hovered or clicked.
  scene.SetNum(Location(slot), Num::input, room ? 1.0 : 0.0);
  if (!room) return;
  scene.SetParam(LocationPicture(slot), "res", Value(std::string(kCardFolder) + room->module));
  ShowIcon(slot, !room->piece_events.empty(), AllPiecesFound(*room), false);
  ShowIcon(slot, !room->item_event.empty(),
           !room->item_event.empty() && MenuActions(world_).CollectibleFound(room->item_event),
           true);
}

void ExpeditionCards::ShowIcon(int slot, bool shown, bool found, bool item) {
  platform::SceneGraph& scene = world_.platform().scene();
  scene.SetNum(item ? ItemGroup(slot) : PieceGroup(slot), Num::visible, shown ? 1.0 : 0.0);
  if (!shown) return;
  const double c = found ? kGrey : 1.0;
  scene.SetParams(item ? ItemIcon(slot) : PieceIcon(slot),
                  Value{{"color_r", c}, {"color_g", c}, {"color_b", c}});
}

bool ExpeditionCards::AllPiecesFound(const ExpeditionRoomRow& room) const {
  // Without this test an empty list would pass the loop and count as all found.
  if (room.piece_events.empty()) return false;
  for (const std::string& event : room.piece_events)
    if (!MenuActions(world_).PieceFound(PieceNumber(event))) return false;
  return true;
}

void ExpeditionCards::Step(std::string_view side) {
  ClickSound(world_);
  const int max = MaxPage();
  // With 3 pages, left from page 1 goes to 3 and right from 3 goes to 1; any side other than
  // "left" counts as right.
  page_ = side == "left" ? (page_ <= 1 ? max : page_ - 1) : (page_ >= max ? 1 : page_ + 1);
  const MenuActions act(world_);
  act.Lock(true);
  act.Lock(false);
  std::optional<ExpeditionRecord>& saved = world_.record().expedition;
  if (!saved) saved = ExpeditionRecord{};
  saved->current_page = page_;
  Show();
}

}  // namespace game::expedition
