// The apprentice game's rules without the scene: which slot a drop matches
// in each stage, at the radius's edge on both sides, the clamping, the swap
// and the sorting, when each stage counts as solved, and which saved
// records are taken.
#include <functional>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/levels/level2/mg_mgpharmacistapprentice/mgpharmacistapprentice_model.h"

namespace game::level2 {
namespace {

using platform::Value;
using platform::Vec2;

// Checks the apprentice model by itself, with points given straight to it in place of drags. A
// drop goes through Clamp, then MatchAt for the table index of the piece whose slot is hit, then
// Swap, then Sort; since Sort can reorder the table, an index must be looked up again after it.
// Solved compares the slots with each row's solved position, while Write and Read carry the stage
// and table through JSON. A model starts at stage 1 unless StartStage or Read moves it on.
ApprenticeModel AtStage(int stage) {
  ApprenticeModel model;
  EXPECT_TRUE(model.StartStage(stage));
  return model;
}

// The piece whose slot a drop at the point matches, 0 for none.
int MatchedPiece(const ApprenticeModel& model, Vec2 at) {
  // MatchAt gives a negative index when no slot is near enough. Piece numbers start at 1, which
  // leaves 0 free to mean none.
  const int index = model.MatchAt(model.Clamp(at));
  return index < 0 ? 0 : model.Table()[static_cast<std::size_t>(index)].row->number;
}

// A drop point before clamping and the number of the piece expected there, with 0 for no match.
struct DropCase {
  int stage;
  Vec2 at;
  int piece;
};

TEST(ApprenticeModelTest, ADropMatchesTheSlotCloserThanTheRadius) {
  // The radius is exclusive and holds for each coordinate by itself. Stage 1 uses 45 on x: 713 is
  // 44 from the slot on 757 and matches, 712 is 45 away and does not. Stage 2 uses 70: (933, 176)
  // is 69 off (864, 245) both ways and matches, though the straight distance is over 97. Stage 3
  // uses 60 around (600, 200). Points far outside are clamped first, so x 300 becomes 561 and hits
  // card 1.
  const DropCase cases[] = {
      {1, {600, 0}, 1},    {1, {713, 0}, 5},   {1, {712, 0}, 0},    {1, {801, 0}, 5},
      {1, {802, 0}, 0},    {1, {300, 0}, 1},   {1, {2000, 999}, 2}, {2, {933, 176}, 1},
      {2, {934, 245}, 0},  {2, {864, 315}, 0}, {2, {2000, 100}, 0}, {2, {653, 335}, 2},
      {3, {659, 259}, 1},  {3, {660, 200}, 0}, {3, {540, 140}, 0},  {3, {541, 141}, 1},
      {3, {1200, 700}, 0}, {3, {979, 579}, 9}, {3, {820, 420}, 0},
  };
  for (const DropCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " at " << c.at.x << "," << c.at.y);
    EXPECT_EQ(MatchedPiece(AtStage(c.stage), c.at), c.piece);
  }
}

TEST(ApprenticeModelTest, TheClampHoldsThePointInTheStageRanges) {
  const ApprenticeModel cards = AtStage(1);
  EXPECT_EQ(cards.Clamp({100, 50}).x, 561);
  // Stage 1 limits x only, so y passes through unchanged; stages 2 and 3 limit both.
  EXPECT_EQ(cards.Clamp({100, 50}).y, 50);
  EXPECT_EQ(cards.Clamp({1200, 50}).x, 953);
  const ApprenticeModel pieces = AtStage(2);
  EXPECT_EQ(pieces.Clamp({1200, 50}).x, 963);
  EXPECT_EQ(pieces.Clamp({1200, 50}).y, 160);
  const ApprenticeModel squares = AtStage(3);
  EXPECT_EQ(squares.Clamp({0, 700}).x, 500);
  EXPECT_EQ(squares.Clamp({0, 700}).y, 600);
}

TEST(ApprenticeModelTest, ASwapTradesSlotsAndTheListStaysSortedByPosition) {
  ApprenticeModel model;
  // Card 5 (on 757) dropped at x 600 trades with card 1.
  const int card5 = model.IndexOf(5);
  // 600 is 39 from card 1's slot on 561, within the radius of 45. The index in card5 is good only
  // up to the Sort that follows.
  model.Swap(card5, model.MatchAt(model.Clamp({600, 0})));
  model.Sort();
  std::vector<int> left_to_right;
  for (const ApprenticeModel::Piece& p : model.Table()) left_to_right.push_back(p.row->number);
  EXPECT_EQ(left_to_right, (std::vector<int>{5, 3, 1, 4, 2}));
  EXPECT_EQ(model.Table()[0].slot.x, 561);
  EXPECT_EQ(model.Table()[2].slot.x, 757);
  // Stage 2 sorts by y; stage 3 keeps its list order.
  ApprenticeModel pieces = AtStage(2);
  // Piece 1 starts on the top slot, at y 245, so after the trade piece 3 sorts to the front.
  pieces.Swap(pieces.IndexOf(1), pieces.IndexOf(3));
  pieces.Sort();
  EXPECT_EQ(pieces.Table()[0].row->number, 3);
  ApprenticeModel squares = AtStage(3);
  squares.Swap(squares.IndexOf(1), squares.IndexOf(9));
  squares.Sort();
  EXPECT_EQ(squares.Table()[0].row->number, 1);
  // Square 1 keeps index 0 although it now lies in the column at x 920.
  EXPECT_EQ(squares.Table()[0].slot.x, 920);
}

// Drags each piece onto its solved slot in turn; the last swap solves it.
void SolveByDrops(ApprenticeModel& model, const std::vector<int>& order) {
  // One pass is enough: each swap puts a piece on its own solved slot, and later swaps aim at
  // other slots, so a placed piece is not moved again.
  for (int number : order) {
    const ApprenticeModel::Piece& p =
        model.Table()[static_cast<std::size_t>(model.IndexOf(number))];
    // Copied before the swap, because p refers into the table and may show another piece after
    // Swap and Sort.
    const Vec2 to = p.row->correct;
    // An earlier swap, or the start layout, may already have put this piece in place.
    if (p.slot.x == to.x && p.slot.y == to.y) continue;
    EXPECT_FALSE(model.Solved());
    model.Swap(model.IndexOf(number), model.MatchAt(model.Clamp(to)));
    model.Sort();
  }
}

TEST(ApprenticeModelTest, EachStageIsSolvedOnlyWhenEveryPieceIsInPlace) {
  struct Case {
    int stage;
    std::vector<int> order;
  };
  // Each stage is solved in two orders, so that the result does not hang on one sequence of swaps.
  const Case cases[] = {{1, {5, 4, 3, 2, 1}},
                        {1, {1, 2, 3, 4, 5}},
                        {2, {3, 1, 2}},
                        {2, {2, 1, 3}},
                        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                        {3, {9, 8, 7, 6, 5, 4, 3, 2, 1}}};
  for (const Case& c : cases) {
    ApprenticeModel model = AtStage(c.stage);
    SolveByDrops(model, c.order);
    EXPECT_TRUE(model.Solved()) << "stage " << c.stage;
  }
  // Square 6 starts on its slot; the other eight do not.
  ApprenticeModel squares = AtStage(3);
  int in_place = 0;
  for (const ApprenticeModel::Piece& p : squares.Table())
    in_place += p.slot.x == p.row->correct.x && p.slot.y == p.row->correct.y;
  EXPECT_EQ(in_place, 1);
  squares.Solve();
  EXPECT_TRUE(squares.Solved());
  ApprenticeModel cards;
  EXPECT_FALSE(cards.Solved());
  cards.Solve();
  // Sorting after Solve must not undo it: pieces move in the table, but each keeps its slot.
  cards.Sort();
  EXPECT_TRUE(cards.Solved());
}

TEST(ApprenticeModelTest, TheSavedTableRoundTripsAndIsCheckedPieceByPiece) {
  ApprenticeModel model = AtStage(2);
  // These are table indexes, not piece numbers: pieces 1 and 3 trade slots, and the sort then puts
  // piece 3 first.
  model.Swap(0, 2);
  model.Sort();
  Value entry = Value::object();
  model.Write(entry);
  EXPECT_EQ(entry["stage"], 2);
  EXPECT_EQ(entry["mg_tbl"][0]["obj"], "obj_mgpharmacistapprentice_piece3");
  EXPECT_EQ(entry["mg_tbl"][0]["pos_y"], 245);
  ApprenticeModel read;
  std::string why;
  ASSERT_TRUE(read.Read(entry, why)) << why;
  EXPECT_EQ(read.Stage(), 2);
  EXPECT_EQ(read.Table()[0].row->number, 3);

  ApprenticeModel cards;
  Value saved = Value::object();
  cards.Write(saved);
  // A fresh model is written in list order, not sorted: entry 1 is card 2, on the rightmost slot.
  EXPECT_EQ(saved["mg_tbl"][1]["pos"], 953);
  EXPECT_FALSE(saved["mg_tbl"][1].contains("pos_y"));
  // Spoils a copy, so each case has a single fault, and passes only if Read both refuses the
  // record and gives a reason.
  auto damaged = [&](const std::function<void(Value&)>& spoil) {
    Value copy = saved;
    spoil(copy);
    ApprenticeModel m;
    std::string reason;
    return !m.Read(copy, reason) && !reason.empty();
  };
  EXPECT_TRUE(damaged([](Value& v) { v["stage"] = 4; }));
  EXPECT_TRUE(damaged([](Value& v) { v["stage"] = 2; }));
  EXPECT_TRUE(damaged([](Value& v) { v["mg_tbl"].erase(std::size_t{0}); }));
  // 600 lies within the stage's range but is no card's slot; the case after it puts two cards on
  // one slot.
  EXPECT_TRUE(damaged([](Value& v) { v["mg_tbl"][0]["pos"] = 600; }));
  EXPECT_TRUE(damaged([](Value& v) { v["mg_tbl"][0]["pos"] = v["mg_tbl"][1]["pos"]; }));
  EXPECT_TRUE(damaged([](Value& v) { v["mg_tbl"][0]["order"] = 1; }));
  EXPECT_TRUE(
      damaged([](Value& v) { v["mg_tbl"][0]["spr"] = "spr_mgpharmacistapprentice_card2"; }));
  // The count of entries stays right, but one card appears twice and another is missing.
  EXPECT_TRUE(damaged([](Value& v) { v["mg_tbl"][1] = v["mg_tbl"][0]; }));
  EXPECT_TRUE(damaged([](Value& v) { v["mg_tbl"][0] = "card"; }));
}

TEST(ApprenticeModelTest, ASavedSquareMustKeepItsOwnSolvedSlot) {
  ApprenticeModel squares = AtStage(3);
  Value entry = Value::object();
  squares.Write(entry);
  // 920 is a real column of this stage, so a check on range alone would let it pass; it has to
  // match the square's own row.
  entry["mg_tbl"][0]["correct_x"] = 920;
  ApprenticeModel read;
  std::string why;
  EXPECT_FALSE(read.Read(entry, why));
  // A refused record leaves the model on the stage it had before.
  EXPECT_EQ(read.Stage(), 1);
}

}  // namespace
}  // namespace game::level2
