// The line duel rebuilt from progress alone: a reload mid-duel, and saved
// states damaged in every field, which are traced and replaced by the
// start board, saved, without a crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/mg_mgrestriction/line_duel_rig.h"

namespace game::level2 {
namespace {

using platform::Value;
using testing_support::LineDuelRig;
using testing_support::StartBoard;
using Model = RestrictionModel;

TEST(LineDuelSavesTest, AReloadMidDuelRebuildsTheBoardAndCountersFromProgress) {
  LineDuelRig rig;
  rig.BeginSeeded(11);
  rig.Open();
  rig.Line({{8, 2}, {8, 3}, {8, 4}});
  // Two seconds outlast the player's move and Theresa's answer, so the copy taken next holds
  // settled counters and a filled board rather than a state in mid-fall.
  rig.Wait(2.0);
  const Value saved = rig.Saved();
  rig.Reload();
  rig.Enter(LineDuelRig::kGame);
  // The entrance sound stays silent while the board and Theresa are at full alpha below: a resumed
  // duel is shown at once, not introduced again.
  EXPECT_EQ(rig.Sounds("aud_theresa_appear"), 0);
  EXPECT_EQ(rig.Working(), saved);
  EXPECT_EQ(rig.Alpha(Model::root), 1.0);
  EXPECT_EQ(rig.Alpha(RestrictionView::kTheresa), 1.0);
  // Model cells count from 1 and the saved arrays from 0, so the chip at (8,2) is read from
  // saved["field"][7][1].
  for (int r = 1; r <= Model::N; ++r)
    for (int c = 1; c <= Model::M; ++c)
      EXPECT_EQ(rig.ChipAlpha(r, c, saved["field"][r - 1][c - 1].get<int>()), 1.0);
  // A smaller y is higher. The line gave 3 of the 12 points, so the icon must stand a quarter of
  // bar_length[0] above its starting mark.
  const double start = rig.Duel().points_icon_start_pos_player[0].y;
  EXPECT_DOUBLE_EQ(rig.Num(Model::model_get_point_icon_player(1), platform::Num::pos_y),
                   start - saved["points_player"][0].get<int>() / 12.0 * Model::bar_length[0]);
  EXPECT_EQ(rig.LogWith("duel refused"), std::vector<std::string>{});
  EXPECT_EQ(rig.LogWith("'win_mgrestriction' refused"), std::vector<std::string>{});
}

struct Damage {
  const char* what;
  std::function<void(Value&)> spoil;
};

// The counters are all nonzero, so a state that was wrongly accepted cannot be mistaken for the
// start state's zeros.
Value Good() {
  return Value{{"field", StartBoard()},
               {"points_player", Value::array({1, 2, 3})},
               {"points_enemy", Value::array({4, 5, 6})}};
}

TEST(LineDuelSavesTest, DamagedSavedStatesAreTracedAndTheDuelStartsFromTheStartBoard) {
  const std::vector<Damage> damages = {
      {"a cell of 0", [](Value& s) { s["field"][2][3] = 0; }},
      {"a cell of 5", [](Value& s) { s["field"][7][0] = 5; }},
      {"a removed chip", [](Value& s) { s["field"][0][0] = -2; }},
      {"a cell of 1.5", [](Value& s) { s["field"][4][4] = 1.5; }},
      {"a cell as text", [](Value& s) { s["field"][1][1] = "1"; }},
      {"seven rows", [](Value& s) { s["field"].erase(7); }},
      {"a row of five", [](Value& s) { s["field"][3].erase(5); }},
      {"no field", [](Value& s) { s.erase("field"); }},
      {"the player past 12", [](Value& s) { s["points_player"][1] = 13; }},
      {"the opponent past 15", [](Value& s) { s["points_enemy"][2] = 16; }},
      {"a negative counter", [](Value& s) { s["points_player"][0] = -1; }},
      {"two counters", [](Value& s) { s["points_enemy"].erase(2); }},
      {"a counter of 2.5", [](Value& s) { s["points_enemy"][0] = 2.5; }},
      {"a state of text", [](Value& s) { s = "board"; }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // Each case gets its own rig, so no log line or saved state carries over from the case before.
    LineDuelRig rig;
    rig.BeginSeeded(1);
    Value state = Good();
    damage.spoil(state);
    rig.SaveDuel(state);
    rig.Enter(LineDuelRig::kGame);
    // Either of two messages may report the refusal, so their counts are added and one hit is
    // enough.
    EXPECT_GE(rig.LogCount("duel refused") + rig.LogCount("'win_mgrestriction' refused"), 1);
    EXPECT_EQ(rig.Working()["field"], StartBoard());
    EXPECT_EQ(rig.Working()["points_player"], Value::array({0, 0, 0}));
    EXPECT_EQ(rig.Saved(), rig.Working());
    // The JSON library compares 1 and 1.0 as equal, so the equality checks above would miss a cell
    // saved as a fraction type.
    EXPECT_TRUE(rig.Saved()["field"][0][0].is_number_integer());
    EXPECT_EQ(rig.Alpha(Model::model_get_item(1, 1, 1)), 1.0);
  }
}

}  // namespace
}  // namespace game::level2
