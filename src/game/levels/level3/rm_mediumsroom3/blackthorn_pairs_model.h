#pragma once
// The blackthorn pairs game's rules alone: three levels of face-down cards
// (4, 6 and 4), turned in pairs of one type; a wrong pair closes the whole
// level, a level all open moves the game up, and level 4 is the win.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game::level3 {

struct BlackthornPairsModel {
  static constexpr int kLevels = 3;
  static constexpr int kWon = 4;
  // Card types run from 1 to kTypes.
  static constexpr int kTypes = 3;
  // The root's y while each level is played, and after the last.
  static constexpr std::array<double, 4> kLevelY = {-195.0, -65.0, 65.0, 195.0};

  struct State {
    std::array<std::vector<bool>, kLevels> button = {
        std::vector<bool>(4, false), std::vector<bool>(6, false), std::vector<bool>(4, false)};
    int lvl = 1;
    std::optional<int> last_type{};
    bool operator==(const State&) const = default;
  };

  enum class Click { First, Pair, Wrong };

  // The type of card `card` (from 1) of level `level` (from 1).
  static int Type(int level, int card);
  static int Cards(int level);
  static State Default() { return {}; }

  // The rules' answer to a click on a closed card of the current level.
  Click Mdown(int level, int card);
  // The current level's cards all closed, no pair open; `lvl` stays.
  void ResetLevel();
  void Skip() { state.lvl = kWon; }
  bool Won() const { return state.lvl == kWon; }
  bool Open(int level, int card) const;

  State state{};

 private:
  void TryUpdateLevel();
};

}  // namespace game::level3
