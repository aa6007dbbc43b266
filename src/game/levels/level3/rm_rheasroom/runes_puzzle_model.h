#pragma once
// The rune puzzle's rules alone: fifteen slots (places 1 to 8 on the cap,
// then holders 1 to 7 in the rune set), each holding a rune number or 0.
// A rune dropped on a place takes it; the rune that lay there goes to the
// slot the dropped one came from.
#include <array>
#include <optional>

namespace game::level3 {

struct RunesPuzzleModel {
  static constexpr int kRunes = 8;
  static constexpr int kPlaces = 8;
  static constexpr int kSlots = 15;
  using Layout = std::array<int, kSlots>;

  static constexpr Layout kStart = {5, 0, 0, 0, 0, 0, 0, 0, 8, 1, 7, 3, 2, 4, 6};
  static constexpr Layout kGoal = {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0};

  // The slot (1 to 15) that holds the rune, or nothing.
  static std::optional<int> SlotOf(const Layout& layout, int rune);
  // Rune `rune` dropped on place `place` (1 to 8), or on no place at all:
  // the layout after it.
  static Layout Dropped(Layout layout, int rune, std::optional<int> place);
  static bool IsWin(const Layout& layout) { return layout == kGoal; }
  // The lowest place that does not hold its own rune, or nothing once all do.
  static std::optional<int> FirstWrongPlace(const Layout& layout);
  // Every rune 1 to 8 exactly once, every other entry 0.
  static bool Valid(const Layout& layout);

  Layout layout = kStart;
};

}  // namespace game::level3
