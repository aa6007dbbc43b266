#pragma once
// The rings on the mini-game rig given the bonus chapter, with the armory's
// stand-in holding its gate, and their clicks injected.
#include <array>
#include <cmath>
#include <string>

#include "game/levels/levelext/levelext_games.h"
#include "game/levels/levelext/mg_mgthingsofancestors/mgthingsofancestors.h"
#include "support/scenes/one_game_rig.h"

namespace testing_support {

class RingsRig : public OneGameRig<RingsRig, game::levelext::Mgthingsofancestors> {
 public:
  using Model = game::levelext::RingsModel;
  using View = game::levelext::RingsView;
  static constexpr const char* kGame = "mg_mgthingsofancestors";
  static constexpr const char* kGet = "get_familycoatofarms";
  static constexpr double kTurnWait = 0.4;
  static constexpr double kGlideWait = 0.55;

  RingsRig() : OneGameRig(LevelextGameRig(kGame)) {}

  // The position each ring's angle shows, -1 for an angle between them.
  Model::Positions Shown() {
    Model::Positions out{};
    for (int i = 1; i <= Model::kRings; ++i) {
      out[i - 1] = -1;
      for (int p = 0; p < Model::kPositions; ++p)
        if (std::abs(Num(View::Ring(i), platform::Num::ang) - Model::Angle(p)) < 1e-9)
          out[i - 1] = p;
    }
    return out;
  }
  bool Turn(int ring, int times = 1) {
    for (int k = 0; k < times; ++k) {
      if (!Click(View::Ring(ring))) return false;
      Wait(kTurnWait);
    }
    return true;
  }
  platform::Value Saved() { return SavedUnder("state"); }
};

}  // namespace testing_support
