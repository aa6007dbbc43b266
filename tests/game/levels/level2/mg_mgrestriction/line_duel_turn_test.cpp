// The line duel's view and controller on the real scene data, with a seeded
// source, by injected press, moves into cells and release: a full turn and
// its stages, a drop that removes nothing, the win after the player's line,
// skip and reset refused while chips fall, and skip into the win.
#include <gtest/gtest.h>

#include "game/levels/level2/mg_mgrestriction/line_duel_rig.h"

namespace game::level2 {
namespace {

using platform::Num;
using platform::Value;
using testing_support::LineDuelRig;
using testing_support::SavedDuel;
using testing_support::StartBoard;
using Model = RestrictionModel;

// A negative cell marks a chip already taken from the model but not yet replaced; it lasts from
// the drop of the line until the fill.
bool AnyRemoved(const Model& model) {
  for (int r = 1; r <= Model::N; ++r)
    for (int c = 1; c <= Model::M; ++c)
      if (model.At(r, c) < 0) return true;
  return false;
}

class LineDuelTurnTest : public ::testing::Test {
 protected:
  // Each cell owns four chip objects, one per kind. At rest all four stand at offset 0, and the
  // one whose kind the model holds is the one that shows.
  void ExpectSettled() {
    EXPECT_FALSE(AnyRemoved(rig.Duel()));
    for (int r = 1; r <= Model::N; ++r)
      for (int c = 1; c <= Model::M; ++c)
        for (int t = 1; t <= 4; ++t) {
          const std::string chip = Model::model_get_item(r, c, t);
          EXPECT_EQ(rig.Num(chip, Num::pos_y), 0.0) << chip;
          EXPECT_EQ(rig.Alpha(chip), t == rig.Duel().At(r, c) ? 1.0 : 0.0) << chip;
        }
  }

  LineDuelRig rig;
};

TEST_F(LineDuelTurnTest, AFullTurnRunsThePlayersStagesThenTheresasAndSaves) {
  rig.BeginSeeded(11);
  rig.Open();
  ASSERT_TRUE(rig.SkipShown());
  EXPECT_EQ(rig.Saved()["field"], StartBoard());
  rig.Press(8, 2);
  // Pressing a chip of kind 1 halves the red of a kind 2 chip object, while objects of the pressed
  // kind keep their full colour.
  EXPECT_EQ(rig.Num(Model::model_get_item(1, 2, 2), Num::color_r), 0.5);
  EXPECT_EQ(rig.Num(Model::model_get_item(8, 3, 1), Num::color_r), 1.0);
  rig.MoveTo(8, 3);
  rig.MoveTo(8, 4);
  for (int c : {2, 3, 4}) EXPECT_EQ(rig.Alpha(Model::model_get_item_light(8, c)), 1.0) << c;
  EXPECT_EQ(rig.Alpha(Model::model_get_item_light(8, 5)), 0.0);
  rig.Release();
  EXPECT_EQ(rig.Alpha(Model::model_get_item_light(8, 2)), 0.0);
  // The points are counted at the release itself, before any stage of the animation has run: three
  // chips of kind 1 give the first counter 3.
  EXPECT_EQ(rig.Duel().state.points_player[0], 3);

  rig.Wait(0.1);  // the line fades
  EXPECT_FALSE(rig.InputFree());
  // The model runs ahead of the view here: the cell is already negative while the chip object of
  // its old kind is still fading. That is why the alpha is asked for by kind 1 and not by the
  // cell's present value.
  EXPECT_LT(rig.Duel().At(8, 3), 0);
  const double fading = rig.ChipAlpha(8, 3, 1);
  EXPECT_GT(fading, 0.0);
  EXPECT_LT(fading, 1.0);

  rig.Wait(0.25);  // 0.35 s: the chips above fall inside their cells
  // This is the chip standing on the removed (8,2). It slides down as an offset from its old cell,
  // and once the model has fallen its kind 2 is read at (8,2).
  const double fallen = rig.Num(Model::model_get_item(7, 2, 2), Num::pos_y);
  EXPECT_GT(fallen, 0.0);
  EXPECT_LT(fallen, 59.0);

  rig.Wait(0.35);  // 0.6 s: the model fell and filled; new chips drop in
  EXPECT_FALSE(AnyRemoved(rig.Duel()));
  EXPECT_EQ(rig.Duel().At(8, 2), 2);
  // The new kind was drawn at random, so the object's name is built from what the model now holds.
  // A negative offset puts the chip above its cell, still on its way in.
  const std::string fresh = Model::model_get_item(1, 2, rig.Duel().At(1, 2));
  EXPECT_LT(rig.Num(fresh, Num::pos_y), 0.0);
  EXPECT_LT(rig.Alpha(fresh), 1.0);
  EXPECT_EQ(rig.Sounds("aud_exp_chips_"), 1);

  rig.Wait(0.4);  // 1.0 s: Theresa's line fades, never lit
  EXPECT_TRUE(AnyRemoved(rig.Duel()));
  EXPECT_FALSE(rig.InputFree());
  for (int r = 1; r <= Model::N; ++r)
    for (int c = 1; c <= Model::M; ++c)
      EXPECT_EQ(rig.Alpha(Model::model_get_item_light(r, c)), 0.0);

  rig.Wait(0.9);  // 1.9 s: both moves are over
  EXPECT_TRUE(rig.InputFree());
  EXPECT_EQ(rig.Sounds("aud_exp_chips_"), 2);
  ExpectSettled();
  EXPECT_EQ(rig.Saved(), rig.Working());
  // Equality with the working state alone would also hold had nothing been played; this shows that
  // the moves really reached the save.
  EXPECT_NE(rig.Saved()["field"], StartBoard());
  EXPECT_EQ(rig.LogCount("mg_mgrestriction:"), 0);
}

TEST_F(LineDuelTurnTest, ADropOfTwoChipsScoresNothingAndTheresaWaits) {
  rig.BeginSeeded(3);
  rig.Open();
  // Taking the count after opening leaves any earlier sounds out, so the difference of 3 belongs
  // to this short drag alone.
  const int sounds = rig.Sounds("aud_select_chip_");
  rig.Line({{8, 2}, {8, 3}});
  EXPECT_EQ(rig.Sounds("aud_select_chip_"), sounds + 3);
  // With nothing removed there is no fade or fall to wait for, so input is free straight after the
  // drop.
  EXPECT_TRUE(rig.InputFree());
  rig.Wait(2.0);
  EXPECT_EQ(rig.Working()["field"], StartBoard());
  EXPECT_EQ(rig.Working()["points_player"], Value::array({0, 0, 0}));
  EXPECT_EQ(rig.Working()["points_enemy"], Value::array({0, 0, 0}));
  EXPECT_EQ(rig.Sounds("aud_exp_chips_"), 0);
  EXPECT_EQ(rig.Saved(), rig.Working());
  // A drag-enter report after the drop changes nothing.
  rig.platform().input().Call(Model::model_get_cell(8, 4), platform::InputEvent::DragEnter,
                              Value::object());
  EXPECT_TRUE(rig.Duel().current_selected_items().empty());
  EXPECT_EQ(rig.Alpha(Model::model_get_item_light(8, 4)), 0.0);
}

TEST_F(LineDuelTurnTest, ThePlayersWinningLineEndsTheDuelWithoutTheresasMove) {
  rig.BeginSeeded(5);
  // Two counters are full and the third is 3 short, so one line of three chips of kind 3 brings it
  // from 9 to 12 and wins.
  rig.SaveDuel(SavedDuel{.field = StartBoard(),
                         .points_player = Value::array({12, 12, 9}),
                         .points_enemy = Value::array({4, 5, 6})});
  rig.Open();
  const Value before = rig.Saved();
  rig.Line({{4, 4}, {4, 3}, {5, 3}});
  rig.Wait(0.85);
  // The win waits for the player's own chips to finish falling: no blow is heard at 0.85 s, and
  // one is at 0.95 s.
  EXPECT_EQ(rig.Sounds("aud_magic_spell"), 0);
  rig.Wait(0.1);  // 0.95 s: the new chips are in: Theresa's blow, no move of hers
  EXPECT_EQ(rig.Sounds("aud_magic_spell"), 1);
  EXPECT_EQ(rig.Sounds("aud_exp_chips_"), 1);
  // Counters left at 4, 5, 6 and a single chip explosion sound both show that Theresa took no
  // line.
  EXPECT_EQ(rig.Working()["points_enemy"], Value::array({4, 5, 6}));
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("win_mgrestriction"));
  // The winning line is not written to the duel's saved state, which still reads 12, 12, 9.
  EXPECT_EQ(rig.Saved(), before);
  EXPECT_EQ(rig.Num(Model::root, Num::active), 0.0);
}

TEST_F(LineDuelTurnTest, SkipAndResetWhileChipsFallChangeNothing) {
  rig.BeginSeeded(11);
  rig.Open();
  rig.Line({{8, 2}, {8, 3}, {8, 4}});
  // A quarter of a second is well inside the player's move, when input is locked and the model
  // still has gaps.
  rig.Wait(0.25);
  // The request comes by the interface button and also straight to the game object, so the refusal
  // cannot rest on the button alone.
  rig.Run([&] {
    rig.hubs().interface.ButtonSkipReload(0.0, std::nullopt);
    rig.world().FindAs<MgRestriction>(LineDuelRig::kGame)->Skip("");
    rig.world().FindAs<MgRestriction>(LineDuelRig::kGame)->Reset("");
  });
  rig.Wait(2.0);
  EXPECT_FALSE(rig.IsDone("win_mgrestriction"));
  EXPECT_EQ(rig.Sounds("aud_magic_spell"), 0);
  // A skip that got through would have raised this to 12, and a reset would have returned it to 0.
  EXPECT_EQ(rig.Working()["points_player"][0], 3);
  EXPECT_NE(rig.Working()["field"], StartBoard());
  EXPECT_TRUE(rig.InputFree());
}

TEST_F(LineDuelTurnTest, SkipFillsThePlayersCountersAndGoesStraightIntoTheWin) {
  rig.BeginSeeded(2);
  rig.SaveDuel(SavedDuel{.field = StartBoard(), .points_player = Value::array({3, 0, 12})});
  rig.Open();
  const Value before = rig.Saved();
  ASSERT_TRUE(rig.PressSkip());
  // Unlike a win by a line, the blow sounds at once, as there are no falling chips to wait for.
  EXPECT_EQ(rig.Sounds("aud_magic_spell"), 1);
  for (int k = 1; k <= 3; ++k) {
    // At 12 of 12 points the icon has climbed the whole bar length, whatever the counter held
    // before: 3, 0 or 12.
    const double start = rig.Duel().points_icon_start_pos_player[k - 1].y;
    EXPECT_DOUBLE_EQ(rig.Num(Model::model_get_point_icon_player(k), Num::pos_y),
                     start - Model::bar_length[k - 1]);
  }
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("win_mgrestriction"));
  // The skip fills the working counters alone; the saved ones keep 3, 0, 12.
  EXPECT_EQ(rig.Saved(), before);
}

}  // namespace
}  // namespace game::level2
