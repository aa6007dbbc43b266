#pragma once
// The symbol ring on the mini-game rig given chapter 3, with the plunderers'
// hall's stand-in holding its gate, and its moves by injected clicks.
#include <string>

#include "game/levels/level3/level3_games.h"
#include "game/levels/level3/mg_mgsymbolsmovement/mgsymbolsmovement.h"
#include "support/scenes/one_game_rig.h"

namespace testing_support {

class SymbolsRig : public OneGameRig<SymbolsRig, game::level3::Mgsymbolsmovement> {
 public:
  using Model = game::level3::SymbolsModel;
  using View = game::level3::SymbolsView;
  using Arrangement = Model::Arrangement;
  static constexpr const char* kGame = "mg_mgsymbolsmovement";
  // A move, a skip's or a reset's fades, and a little more.
  static constexpr double kMoveWait = 0.4;
  static constexpr double kFadeWait = 0.7;

  SymbolsRig() : OneGameRig(Level3GameRig(kGame)) {}

  const Model& GameModel() { return Game()->model(); }
  // The symbol each place shows: the one whose group stands on its centre.
  Arrangement Shown() {
    Arrangement out{};
    for (int k = 1; k <= Model::kPlaces; ++k)
      for (int p = 1; p <= Model::kPlaces; ++p) {
        const platform::Vec2 c = Model::Centre(p);
        if (Num(View::Group(k), platform::Num::pos_x) == c.x &&
            Num(View::Group(k), platform::Num::pos_y) == c.y)
          out[p - 1] = k;
      }
    return out;
  }
  double Lit(int symbol) { return Num(View::Highlight(symbol), platform::Num::alp); }
  bool ClickPlace(int place) { return Click(View::ClickSprite(GameModel().SymbolAt(place))); }
  // Selects the symbol on place a, clicks the one on place b and waits for
  // the move.
  bool Move(int a, int b) {
    if (!ClickPlace(a)) return false;
    Wait(0.05);
    if (!ClickPlace(b)) return false;
    Wait(kMoveWait);
    return true;
  }
  platform::Value Saved() { return SavedUnder("value"); }
  int ReplaceSounds() { return Sounds("audio/level3/aud_element_replace_"); }
};

}  // namespace testing_support
