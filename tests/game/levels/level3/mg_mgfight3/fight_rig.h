#pragma once
// The fight on the mini-game rig given chapter 3, with the sky square's
// stand-in holding its gate and the map button on the HUD: ring clicks to a
// combination and symbol clicks.
#include <string>

#include "game/levels/level3/level3_games.h"
#include "game/levels/level3/mg_mgfight3/mgfight3.h"
#include "support/scenes/one_game_rig.h"

namespace testing_support {

class FightRig : public OneGameRig<FightRig, game::level3::Mgfight3> {
 public:
  using Model = game::level3::FightModel;
  using View = game::level3::FightView;
  static constexpr const char* kGame = "mg_mgfight3";
  static constexpr const char* kMap = "obj_int_button_map_impl";
  // A ring's turn, a symbol's strike, the ghost's moves and the win's
  // marks, video and way back.
  static constexpr double kTurnWait = 0.3;
  static constexpr double kStrikeWait = 0.5;
  static constexpr double kLevelWait = 3.2;
  static constexpr double kWinWait = 7.0;

  FightRig() : OneGameRig(Level3GameRig(kGame, {.more_widgets = {game::InterfaceWidget_BtnMap}})) {}

  const game::level3::FightState& State() { return Game()->model().State(); }
  platform::Value Saved() { return SavedUnder("state"); }

  // Turns each ring by clicks until it shows the combination.
  bool SetRings(Model::Combination to) {
    for (int k = 1; k <= Model::kRings; ++k)
      for (int guard = 0; State().button[k - 1] != to[k - 1]; ++guard) {
        if (guard > Model::kSigns || !Click(View::Ring(k))) return false;
        Wait(kTurnWait);
      }
    return true;
  }
  bool StrikeSymbol(int level, int symbol, double wait = kStrikeWait) {
    if (!Click(View::Symbol(level, symbol))) return false;
    Wait(wait);
    return true;
  }
  // The four symbols of the first level, with the ghost's approach.
  bool ClearLevel1() {
    for (int i = 1; i <= 4; ++i)
      if (!SetRings(Model::kLevel1[i - 1]) ||
          !StrikeSymbol(1, i, i == 4 ? kLevelWait : kStrikeWait))
        return false;
    return true;
  }
  bool ClearLevel2() { return SetRings(Model::kLevel2) && StrikeSymbol(2, 1, kLevelWait); }
  double Alpha(const std::string& object) { return Num(object, platform::Num::alp); }
  // The sign a ring shows, 0 when none or more than one.
  int ShownSign(int ring) {
    int shown = 0;
    for (int n = 1; n <= Model::kSigns; ++n)
      if (Alpha(View::Sign(ring, n)) == 1.0) shown = shown == 0 ? n : -1;
    return shown < 0 ? 0 : shown;
  }
  std::string GhostFunction() { return scene().Find(View::kMonster)->Get(platform::Str::anim_tag); }
};

}  // namespace testing_support
