#pragma once
// The fight's state and rules, without the scene: three rings of five
// signs, the symbols of each level struck by their combination, the level
// changes, the final button and their form in the saved entry.
#include <array>
#include <string>

#include "platform/value.h"

namespace game::level3 {

struct FightState {
  // 1 four symbols, 2 the large symbol, 3 the final button, 4 won.
  int lvl = 1;
  std::array<int, 3> button = {};
  std::array<bool, 4> level1 = {};
  bool level2 = false;
};

// What a symbol click did.
struct FightStrike {
  bool struck = false;
  // It completed its level.
  bool level_up = false;
};

class FightModel {
 public:
  static constexpr int kRings = 3;
  static constexpr int kSigns = 5;
  static constexpr int kLevels = 2;
  static constexpr int kWon = 4;
  using Combination = std::array<int, kRings>;
  static constexpr std::array<Combination, 4> kLevel1 = {{{0, 2, 1}, {3, 1, 0}, {1, 4, 3}, {4, 0, 4}}};
  static constexpr Combination kLevel2 = {2, 3, 2};

  // The number of symbols of a level (4 and 1); 0 for another.
  static int Symbols(int level);
  static const Combination* CombinationOf(int level, int symbol);

  const FightState& State() const { return state_; }
  int Level() const { return state_.lvl; }
  bool Struck(int level, int symbol) const;

  // Ring k to its next sign, after the fifth the first.
  void Turn(int ring);
  FightStrike Strike(int level, int symbol);
  // The final button at level 3 wins.
  bool PressFinal();
  // At level 1 or 2 the rings to their first signs and the level's symbols
  // back; the earlier level stays. At level 3 nothing changes.
  void Reset();
  void Skip() { state_.lvl = kWon; }
  bool IsWin() const { return state_.lvl >= kWon; }
  // "lvl 2 button 0,2,1 symbol 1111,0", for the trace.
  std::string Describe() const;

  // `state`: {lvl, button, symbol = {{four}, {one}}}.
  void Write(platform::Value& entry) const;
  // An absent `state` gives the start; a present one must pass every check.
  // False, with the reason, when it fails (then nothing was taken over).
  bool Read(const platform::Value& entry, std::string& why);

 private:
  FightState state_;
};

}  // namespace game::level3
