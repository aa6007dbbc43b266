#pragma once
// The sphere game on the mini-game rig given the bonus chapter (with the
// HUD's map button), the astral ground's stand-in holding its gate, and
// its rotate controls clicked by injected input.
#include <string>
#include <vector>

#include "game/levels/levelext/levelext_games.h"
#include "game/levels/levelext/mg_mgrobertssphere/mgrobertssphere.h"
#include "support/scenes/one_game_rig.h"

namespace testing_support {

class SphereRig : public OneGameRig<SphereRig, game::levelext::Mgrobertssphere> {
 public:
  using Model = game::levelext::SphereModel;
  using View = game::levelext::SphereView;
  static constexpr const char* kGame = "mg_mgrobertssphere";
  static constexpr const char* kThrowSound = "audio/levelext/aud_launch_ball";
  static constexpr const char* kEffectSound = "audio/levelext/aud_ball_to_wand";
  static constexpr const char* kStartTimer = "mgrobert_start";
  static constexpr double kTurnWait = 0.15;

  SphereRig()
      : OneGameRig(LevelextGameRig(kGame, {.more_widgets = {game::InterfaceWidget_BtnMap}})) {}

  const Model& GameModel() { return Game()->model(); }
  // Runs the clock until a sphere flies; false after `limit` seconds.
  bool WaitForSphere(double limit = 8.0) {
    for (double t = 0.0; t < limit; t += 0.05) {
      if (GameModel().InFlight() && InputFree()) return true;
      Wait(0.05);
    }
    return false;
  }
  bool Turn(int symbol, int times = 1) {
    for (int k = 0; k < times; ++k) {
      if (!Click(View::Rotate(symbol))) return false;
      Wait(kTurnWait);
    }
    return true;
  }
  // The turns that clear the stage's sphere.
  bool ClearStage() {
    const int stage = GameModel().Stage();
    for (int symbol : Model::SphereSymbols(stage)) {
      int turns = 0;
      for (int p = Model::StartPositions(stage)[symbol - 1]; p != Model::kUpright;
           p = Model::Next(p))
        ++turns;
      if (!Turn(symbol, turns)) return false;
    }
    return true;
  }
  // The position each symbol's angle shows, 0 for none of the four.
  Model::Positions Shown() {
    Model::Positions out{};
    for (int n = 1; n <= Model::kSymbols; ++n)
      for (int p = 1; p <= Model::kTurns; ++p)
        if (std::abs(Num(View::Symbol(n), platform::Num::ang) - Model::Angle(p)) < 1e-9)
          out[n - 1] = p;
    return out;
  }
  std::string Picture(int n) { return scene().GetParam(View::Symbol(n), "res").get<std::string>(); }
  double Bar() { return Num(View::kBar, platform::Num::scale_x); }
  platform::Value SavedStage() { return SavedUnder("stage"); }
};

}  // namespace testing_support
