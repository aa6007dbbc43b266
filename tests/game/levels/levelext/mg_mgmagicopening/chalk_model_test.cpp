// The chalk figure's rules without the scene: the edge table, select, move
// and error clicks, the way back closed after a move, a chord drawn, the
// seventeen clicks round the figure and the saved state's checks.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/levelext/mg_mgmagicopening/mgmagicopening_model.h"

namespace game::levelext {
namespace {

using platform::Value;
using Kind = ChalkClick::Kind;

// Plain ChalkModel objects are clicked by vertex number and asked for the kind of click, the edge
// drawn and the state of the walk, with no scene or timing. Edges 1 to 16 form the cycle, edge k
// joining vertex k to the next and edge 16 closing it from 16 to 1; edges from 17 up are chords,
// which lose. The first click selects a vertex and later ones draw edges from it, so the order of
// clicks decides each result. Saved states are written from one model and read into another.
TEST(ChalkModelTest, TheEdgesMakeTheFiguresDegreesWithNoPairTwice) {
  // The degrees add up to 100 and each edge counts at both its ends, which gives 50 edges; a pair
  // listed twice would leave the sum short.
  const int degrees[] = {5, 7, 8, 5, 5, 5, 5, 6, 6, 8, 6, 7, 8, 6, 5, 8};
  for (int v = 1; v <= 16; ++v) {
    int degree = 0;
    for (int w = 1; w <= 16; ++w)
      if (w != v && ChalkModel::EdgeBetween(v, w)) ++degree;
    EXPECT_EQ(degree, degrees[v - 1]) << v;
  }
  EXPECT_EQ(ChalkModel::EdgeBetween(16, 1), 16);
  EXPECT_EQ(ChalkModel::EdgeBetween(3, 1), 17);
  EXPECT_FALSE(ChalkModel::EdgeBetween(1, 4));
}

TEST(ChalkModelTest, SelectMoveAndErrorClicks) {
  struct Case {
    std::vector<int> before;
    int click;
    Kind kind;
    int edge;
  };
  // A chord such as 5 to 11 is still a Move, with its edge number 32; losing is reported
  // separately. Errors come from an unjoined vertex, the chalk's own vertex or an edge already
  // drawn.
  const Case cases[] = {
      {{}, 7, Kind::Select, 0},         {{5}, 6, Kind::Move, 5},
      {{5}, 11, Kind::Move, 32},        {{5}, 7, Kind::Error, 0},
      {{5}, 5, Kind::Error, 0},         {{5, 6}, 5, Kind::Error, 0},
      {{5, 6, 7}, 8, Kind::Move, 7},    {{1, 2, 3}, 2, Kind::Error, 0},
  };
  for (const Case& c : cases) {
    ChalkModel m;
    for (int v : c.before) m.Click(v);
    // Copied after the preparing clicks, so an error click can be shown to change nothing.
    const ChalkModel before = m;
    const ChalkClick click = m.Click(c.click);
    SCOPED_TRACE(testing::Message() << "click " << c.click << " after " << c.before.size());
    EXPECT_EQ(click.kind, c.kind);
    EXPECT_EQ(click.edge, c.edge);
    if (c.kind == Kind::Error) {
      EXPECT_EQ(m.Selected(), before.Selected());
      EXPECT_EQ(m.DrawnEdges(), before.DrawnEdges());
    }
  }
}

TEST(ChalkModelTest, TheWayBackClosesAfterAMoveAndAChordLoses) {
  ChalkModel m;
  for (int v = 1; v <= 16; ++v) EXPECT_TRUE(m.Clickable(v));
  m.Click(1);
  // From the start both cycle neighbours and every chord neighbour.
  for (int v = 1; v <= 16; ++v)
    EXPECT_EQ(m.Clickable(v), v == 2 || v == 16 || v == 3 || v == 12 || v == 13) << v;
  m.Click(2);
  EXPECT_FALSE(m.Clickable(1));
  EXPECT_FALSE(m.Clickable(2));
  EXPECT_TRUE(m.Clickable(3));
  EXPECT_EQ(m.Previous(), 1);
  EXPECT_FALSE(m.IsLost());
  m.Click(12);
  EXPECT_TRUE(m.IsLost());
  EXPECT_FALSE(m.IsWin());
  m.Reset();
  EXPECT_EQ(m.Selected(), 0);
  EXPECT_EQ(m.DrawnEdges(), ChalkModel::Drawn{});
}

TEST(ChalkModelTest, SeventeenClicksWalkRoundTheFigure) {
  ChalkModel m;
  int clicks = 0;
  // One select and sixteen moves: the walk ends on 9, where it began, and the win is absent before
  // each click, including the last.
  for (int v : {9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    EXPECT_FALSE(m.IsWin());
    EXPECT_NE(m.Click(v).kind, Kind::Error) << v;
    ++clicks;
  }
  EXPECT_EQ(clicks, 17);
  EXPECT_TRUE(m.IsWin());
  EXPECT_FALSE(m.IsLost());
  ChalkModel skipped;
  skipped.Click(4);
  skipped.Skip();
  EXPECT_TRUE(skipped.IsWin());
  // Skip completes the figure but leaves the chalk's vertex as it was.
  EXPECT_EQ(skipped.Selected(), 4);
}

TEST(ChalkModelTest, SavedStatesAreCheckedBeforeTheyPlaceTheChalk) {
  ChalkModel m;
  m.Click(3);
  m.Click(4);
  Value entry = Value::object();
  m.Write(entry);
  EXPECT_EQ(entry["state"]["selected_button"], 4);
  EXPECT_EQ(entry["state"]["preselected_button"], 3);
  EXPECT_EQ(entry["value"], Value::object());
  ChalkModel back;
  std::string why;
  ASSERT_TRUE(back.Read(entry, why));
  EXPECT_TRUE(back.IsDrawn(3));
  EXPECT_EQ(back.Selected(), 4);

  const Value lines = entry["state"]["line_check"];
  Value chord = lines;
  // Flags are indexed from 0, so index 20 is edge 21, a chord.
  chord[20] = true;
  Value short_lines = lines;
  short_lines.erase(short_lines.size() - 1);
  Value not_bool = lines;
  not_bool[0] = 1;
  // The vertices 0 and 17 lie just outside 1 to 16, and a previous vertex without a selected one
  // is refused as well.
  const Value bad[] = {
      Value{{"state", 5}},
      Value{{"state", {{"line_check", lines}, {"selected_button", 0}}}},
      Value{{"state", {{"line_check", lines}, {"selected_button", 17}}}},
      Value{{"state", {{"line_check", lines}, {"selected_button", "4"}}}},
      Value{{"state", {{"line_check", lines}, {"preselected_button", 3}}}},
      Value{{"state", {{"line_check", chord}}}},
      Value{{"state", {{"line_check", short_lines}}}},
      Value{{"state", {{"line_check", not_bool}}}},
      Value{{"state", Value::object()}},
  };
  for (const Value& b : bad) {
    ChalkModel r;
    // Gives the model a state of its own, so that a refused Read is seen to leave it untouched.
    r.Click(9);
    std::string reason;
    EXPECT_FALSE(r.Read(b, reason)) << b.dump();
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(r.Selected(), 9);
  }
}

}  // namespace
}  // namespace game::levelext
