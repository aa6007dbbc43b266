#pragma once
// The relief on the mini-game rig given chapter 2, with the crypt's
// stand-in holding its gate, and its moves by injected arrow clicks.
#include <array>
#include <string>
#include <string_view>

#include "game/levels/common/cursor_ids.h"
#include "game/levels/level2/level2_games.h"
#include "game/levels/level2/mg_mgmovement/mgmovement.h"
#include "support/scenes/one_game_rig.h"

namespace testing_support {

class MovementRig : public OneGameRig<MovementRig, game::level2::Mgmovement> {
 public:
  using View = game::level2::MovementView;
  using States = std::array<int, 8>;
  static constexpr const char* kGame = "mg_mgmovement";
  static constexpr const char* kCollar = "spr_mgmovement_magiccollar";
  static constexpr const char* kPattern = "spr_mgmovement_woodenpattern";
  // A move's animation and a little more.
  static constexpr double kMoveWait = 0.6;
  static constexpr double kOpenWait = 5.5;

  MovementRig() : OneGameRig(MovementRows()) {}

  States ModelStates() {
    States out{};
    for (int i = 1; i <= 8; ++i) out[i - 1] = Game()->model().State(i);
    return out;
  }
  // The state each segment's shown picture stands for, 0 when none or
  // more than one is shown.
  States Shown() {
    States out{};
    for (int i = 1; i <= 8; ++i) {
      int shown = 0;
      for (int v = 1; v <= 3; ++v)
        if (Num(View::Element(i, v), platform::Num::alp) == 1.0) shown = shown == 0 ? v : -1;
      out[i - 1] = shown < 0 ? 0 : shown;
    }
    return out;
  }
  bool Press(std::string_view arrow, int times = 1) {
    for (int k = 0; k < times; ++k) {
      if (!Click(View::Arrow(arrow))) return false;
      Wait(kMoveWait);
    }
    return true;
  }
  // The six presses that solve it from the start; the last one's move
  // still under way.
  bool SolveUntilTheLastMove() {
    if (!Press("1L") || !Press("2R", 2) || !Press("3L") || !Press("4R")) return false;
    return Click(View::Arrow("4R"));
  }
  platform::Value Saved() { return SavedUnder("cur_value"); }
  int Cursor() { return platform().cursors().Current(); }
  int CursorId(std::string_view name) { return game::CursorIdOf(hubs().cmn, name); }
};

}  // namespace testing_support
