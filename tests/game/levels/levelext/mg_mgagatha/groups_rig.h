#pragma once
// The point groups on the mini-game rig given the bonus chapter, with the
// broken astral square's stand-in holding its gate, and their buttons held
// for counted ticks by injected presses.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "game/levels/levelext/levelext_games.h"
#include "game/levels/levelext/mg_mgagatha/mgagatha.h"
#include "support/scenes/one_game_rig.h"

namespace testing_support {

class GroupsRig : public OneGameRig<GroupsRig, game::levelext::Mgagatha> {
 public:
  using Model = game::levelext::GroupsModel;
  using View = game::levelext::GroupsView;
  using Side = game::levelext::GroupSide;
  static constexpr const char* kGame = "mg_mgagatha";
  static constexpr double kGlideWait = 0.55;

  GroupsRig() : OneGameRig(LevelextGameRig(kGame)) {}

  const Model& GameModel() { return Game()->model(); }
  // Pressed on the button until its group has taken `steps` steps (the
  // press's own, then one a tick), released unless `keep`.
  bool Hold(int group, Side side, int steps, bool keep = false) {
    const std::string button = View::Button(group, side);
    if (!Exists(button)) return false;
    const game::levelext::GroupRow before = GameModel().Row(group);
    auto taken = [&] {
      const game::levelext::GroupRow now = GameModel().Row(group);
      if (side == Side::Turn)
        return static_cast<int>(std::lround((before.ang - now.ang) / Model::kTurnStep));
      return static_cast<int>(
          std::lround((std::abs(now.x - before.x) + std::abs(now.y - before.y)) / Model::kStep));
    };
    const platform::Vec2 at = Centre(button);
    platform::InputSystem& input = platform().input();
    input.MouseMove(at);
    input.MouseDown(at);
    for (int ticks = 0; taken() < steps && ticks <= steps + 2; ++ticks) platform().Advance(kTick);
    if (!keep) input.MouseUp(at);
    return taken() == steps;
  }
  void Release(int group, Side side) {
    platform().input().MouseUp(Centre(View::Button(group, side)));
  }
  // The holds that bring every group from the default to the win layout,
  // the last one's release left to the caller.
  bool HoldToWin() {
    struct H {
      int g;
      Side s;
      int steps;
    };
    const H holds[] = {{1, Side::Left, 100},  {1, Side::Up, 56},    {1, Side::Turn, 65},
                       {2, Side::Right, 192}, {2, Side::Down, 10},  {3, Side::Left, 16},
                       {3, Side::Down, 8},    {3, Side::Turn, 71},  {4, Side::Left, 105},
                       {4, Side::Up, 82},     {4, Side::Turn, 453}, {5, Side::Left, 27},
                       {5, Side::Down, 118},  {5, Side::Turn, 355}};
    for (std::size_t k = 0; k < std::size(holds); ++k)
      if (!Hold(holds[k].g, holds[k].s, holds[k].steps, k + 1 == std::size(holds))) return false;
    return true;
  }
  int LitTargets() {
    int lit = 0;
    for (int t = 1; t <= Model::kItems; ++t)
      if (Num(View::TargetLight(t), platform::Num::alp) == 1.0) ++lit;
    return lit;
  }
  int LitLines() {
    int lit = 0;
    for (int k = 1; k <= Model::kLines; ++k)
      if (Num(View::Line(k), platform::Num::alp) == 1.0) ++lit;
    return lit;
  }
  game::levelext::GroupRow Shown(int g) {
    return {Num(View::Group(g), platform::Num::pos_x), Num(View::Group(g), platform::Num::pos_y),
            Num(View::Group(g), platform::Num::ang)};
  }
  platform::Value Saved() { return SavedUnder("state"); }
  static platform::Value Layout(const Model::Layout& layout) {
    platform::Value rows = platform::Value::array();
    for (const auto& r : layout) rows.push_back(platform::Value::array({r.x, r.y, r.ang}));
    return platform::Value{{"group_params", rows}};
  }
  // A profile whose game was left at `layout`, reloaded and entered.
  void EnterSaved(const platform::Value& extra) {
    Begin();
    Entry(kWin).start = 1;
    Entry(kWin).extra = extra;
    Run([&] { hubs().common.SaveAll(); });
    Restart();
    Launch();
    Enter(kGame);
  }
};

}  // namespace testing_support
