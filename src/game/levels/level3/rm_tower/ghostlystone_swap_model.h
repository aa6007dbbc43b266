#pragma once
// The ghostly stone's eight stones as numbers: entry i of the order is the
// position stone i+1 stands on. A click selects a stone, clicks it again to
// let go, or swaps it with the one selected. Pure rules, no scene: the game
// and the tests share them.
#include <array>
#include <optional>

namespace game::level3 {

class GhostlyStoneSwapModel {
 public:
  static constexpr int kStones = 8;
  using Order = std::array<int, kStones>;

  // One cycle through all eight: no stone starts at home.
  static constexpr Order kStart = {8, 3, 6, 1, 4, 7, 5, 2};
  static constexpr Order kWin = {1, 2, 3, 4, 5, 6, 7, 8};

  enum class Action { On, Off, Swap };
  struct Click {
    Action action = Action::On;
    // The stone that was selected before a swap.
    int other = 0;
  };

  // A click on stone `id` (1 to 8); any other number is ignored (nothing).
  std::optional<Click> ClickStone(int id);
  bool Solved() const { return order == kWin; }
  // Whether the order puts every stone on its own position once.
  static bool IsArrangement(const Order& order);

  Order order = kStart;
  std::optional<int> selected{};
};

}  // namespace game::level3
