/*
 * Works out rune moves, the first wrong place and a layout's validity without touching the scene;
 * slots count from 1, so each array index is one less.
 */
#include "game/levels/level3/rm_rheasroom/runes_puzzle_model.h"

namespace game::level3 {

using Model = RunesPuzzleModel;

std::optional<int> Model::SlotOf(const Layout& layout, int rune) {
  for (int slot = 1; slot <= kSlots; ++slot)
    if (layout[slot - 1] == rune) return slot;
  return std::nullopt;
}

Model::Layout Model::Dropped(Layout layout, int rune, std::optional<int> place) {
  const std::optional<int> from = SlotOf(layout, rune);
  // A drop off the cap or on its own place changes nothing. From the start, rune 8 dropped on
  // place 1 sends rune 5 to slot 9.
  if (!from || !place || *place < 1 || *place > kPlaces || *place == *from) return layout;
  const int there = layout[*place - 1];
  layout[*from - 1] = there;
  layout[*place - 1] = rune;
  return layout;
}

std::optional<int> Model::FirstWrongPlace(const Layout& layout) {
  for (int place = 1; place <= kPlaces; ++place)
    if (layout[place - 1] != place) return place;
  return std::nullopt;
}

bool Model::Valid(const Layout& layout) {
  std::array<int, kRunes + 1> seen{};
  for (int entry : layout) {
    // Checked first, since the entry indexes seen.
    if (entry < 0 || entry > kRunes) return false;
    if (entry != 0 && ++seen[entry] > 1) return false;
  }
  for (int rune = 1; rune <= kRunes; ++rune)
    if (seen[rune] != 1) return false;
  return true;
}

}  // namespace game::level3
