#pragma once
// The chalk figure on the mini-game rig given the bonus chapter, with the
// pharmacy hall's stand-in holding its gate, and its vertex clicks
// injected.
#include <string>
#include <vector>

#include "game/levels/levelext/levelext_games.h"
#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening.h"
#include "support/scenes/one_game_rig.h"

namespace testing_support {

class ChalkRig : public OneGameRig<ChalkRig, game::levelext::Mgmagicopening> {
 public:
  using Model = game::levelext::ChalkModel;
  using View = game::levelext::ChalkView;
  static constexpr const char* kGame = "mg_mgmagicopening";
  // A select or a stroke, and a little more.
  static constexpr double kClickWait = 0.45;
  static constexpr double kResetWait = 0.55;
  // The win animation and the way back.
  static constexpr double kWinWait = 6.0;

  ChalkRig() : OneGameRig(LevelextGameRig(kGame)) {}

  const Model& GameModel() { return Game()->model(); }
  bool Walk(const std::vector<int>& vertices) {
    for (int v : vertices) {
      if (!Click(View::Button(v))) return false;
      Wait(kClickWait);
    }
    return true;
  }
  // The edges whose lines are shown.
  std::vector<int> ShownLines() {
    std::vector<int> out;
    for (int k = 1; k <= Model::kEdges; ++k)
      if (Num(View::Line(k), platform::Num::alp) > 0.5) out.push_back(k);
    return out;
  }
  std::vector<int> Clickable() {
    std::vector<int> out;
    for (int v = 1; v <= Model::kVertices; ++v)
      if (Num(View::Button(v), platform::Num::input) == 1.0) out.push_back(v);
    return out;
  }
  platform::Vec2 Chalk() {
    return {Num(View::kChalk, platform::Num::pos_x), Num(View::kChalk, platform::Num::pos_y)};
  }
  platform::Vec2 Vertex(int v) {
    return {Num(View::Button(v), platform::Num::pos_x), Num(View::Button(v), platform::Num::pos_y)};
  }
  platform::Value Saved() { return SavedUnder("state"); }
};

}  // namespace testing_support
