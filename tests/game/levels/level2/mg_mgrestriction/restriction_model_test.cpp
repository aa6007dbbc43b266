// The line duel's rules and saved form, without a scene.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/level2/mg_mgrestriction/mgrestriction_model.h"

namespace game::level2 {
namespace {
namespace model_rules {

using platform::Value;
using Cells = RestrictionLine;

// A plain enumeration: every path copied at every step, neighbours looked
// up in the path by value. Slow, and shares nothing with the game's walk.
void BruteFrom(const RestrictionField& f, RestrictionCell at, Cells path, std::vector<Cells>& out) {
  // Works by recursion: the cell is added to this call's own copy of the path, so returning to the
  // caller undoes the step without any clean-up. The neighbours are tried down, up, right, left.
  // Tests compare whole lists in order, so this order has to match that of the game's walk.
  path.push_back(at);
  const RestrictionCell next[] = {
      {at.row + 1, at.col}, {at.row - 1, at.col}, {at.row, at.col + 1}, {at.row, at.col - 1}};
  bool any = false;
  for (const RestrictionCell n : next) {
    // The bounds are tested first because the field is indexed with the neighbour further down.
    if (n.row < 1 || n.row > 8 || n.col < 1 || n.col > 6) continue;
    if (std::find(path.begin(), path.end(), n) != path.end()) continue;
    if (f[n.row - 1][n.col - 1] != f[at.row - 1][at.col - 1]) continue;
    any = true;
    BruteFrom(f, n, path, out);
  }
  // A path counts only when it cannot go on. Three equal chips with a fourth free beside the last
  // give a line of four and no separate line of three from that walk; dead ends shorter than three
  // are dropped.
  if (!any && path.size() >= 3) out.push_back(path);
}

// Starts are taken row by row from every cell, so a line that is maximal at both ends appears
// twice, once from each end.
std::vector<Cells> BruteLines(const RestrictionField& f) {
  std::vector<Cells> out;
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 6; ++c) BruteFrom(f, {r, c}, {}, out);
  return out;
}

// Cells are compared in order, so a line and its reverse are counted separately.
int Count(const std::vector<Cells>& lines, const Cells& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

RestrictionField Filled(int type) {
  RestrictionField f{};
  for (auto& row : f) row.fill(type);
  return f;
}

// Random boards of `types` kinds, from a seed.
RestrictionField RandomBoard(platform::Random& random, int types) {
  // The draw is even over the kinds, unlike the weighted draw the model uses to fill gaps.
  RestrictionField f{};
  for (auto& row : f)
    for (int& v : row) v = static_cast<int>(random.Int(1, types));
  return f;
}

// A path through the board row by row, turning at the ends (each cell a
// neighbour of the last).
Cells Snake(int length) {
  // Odd rows run left to right and even rows right to left. A length of 8 gives (1,1) to (1,6),
  // then (2,6) and (2,5). At most 48 cells can come out, the whole board.
  Cells cells;
  for (int r = 1; r <= 8 && static_cast<int>(cells.size()) < length; ++r)
    for (int i = 0; i < 6 && static_cast<int>(cells.size()) < length; ++i)
      cells.push_back({r, r % 2 == 1 ? 1 + i : 6 - i});
  return cells;
}

// The model is handed the addresses of random and entry and callbacks that capture this rig, so a
// copied rig would still work on the first one's members.
struct ModelRig {
  platform::Random random{42};
  std::vector<std::string> sounds;
  std::vector<std::string> traces;
  RestrictionModel model;
  Value entry = Value::object();

  ModelRig() {
    model.BindServices({&random, [this](const std::string& s) { sounds.push_back(s); },
                        [this](std::string_view t) { traces.emplace_back(t); }});
    // Progress is bound before the initialisation, which loads the state from the bound entry.
    model.BindProgress(&entry);
    model.model_init();
  }
  // Plays a drag as the controller would: the first cell is the press, the others are drag-enters.
  // The list must not be empty, since its front is read unconditionally.
  void Select(const Cells& cells) {
    model.model_mdown(cells.front().row, cells.front().col);
    for (std::size_t i = 1; i < cells.size(); ++i)
      model.model_menter_drag(cells[i].row, cells[i].col);
  }
};

TEST(RestrictionModelTest, TheStartBoardListsThirtyLinesInTheWalksOrder) {
  const RestrictionField start = RestrictionModel::model_get_state_default().field;
  const LineSearchResult found = FindAllLines(start);
  const std::vector<Cells> brute = BruteLines(start);
  EXPECT_FALSE(found.capped);
  EXPECT_EQ(found.lines, brute);
  // The thirty count both directions of a line, as the pairs below show.
  ASSERT_EQ(found.lines.size(), 30u);
  // The walk goes down column 1 from (1,1) until another kind stops it at (3,1), then right to
  // (3,2). There it tries down before up, which leads to (4,2) rather than (2,2).
  EXPECT_EQ(found.lines.front(), (Cells{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {4, 2}}));
  // The two counts are added for the same three cells read from either end, so 2 is expected in
  // total here and for the two lines that follow.
  EXPECT_EQ(
      Count(found.lines, {{5, 3}, {4, 3}, {4, 4}}) + Count(found.lines, {{4, 4}, {4, 3}, {5, 3}}),
      2);
  EXPECT_EQ(
      Count(found.lines, {{6, 5}, {7, 5}, {7, 6}}) + Count(found.lines, {{7, 6}, {7, 5}, {6, 5}}),
      2);
  EXPECT_EQ(
      Count(found.lines, {{8, 2}, {8, 3}, {8, 4}}) + Count(found.lines, {{8, 4}, {8, 3}, {8, 2}}),
      2);
  // Each line is of one kind, so its first cell is enough to show that no line of the fourth kind,
  // the one that cuts counters, is on offer at the start.
  for (const Cells& line : found.lines) EXPECT_NE(start[line[0].row - 1][line[0].col - 1], 4);

  // The model keeps the list of its last full search.
  ModelRig rig;
  EXPECT_EQ(rig.model.model_find_all_lines(), brute);
  EXPECT_EQ(rig.model.list_lines(), brute);
}

TEST(RestrictionModelTest, TheWalkMatchesThePlainEnumerationOnRandomBoards) {
  platform::Random random(7);
  for (int board = 0; board < 60; ++board) {
    SCOPED_TRACE(board);
    // Boards of three kinds alternate with boards of four: fewer kinds give larger patches and so
    // longer, more branching paths.
    const RestrictionField f = RandomBoard(random, board % 2 == 0 ? 4 : 3);
    const LineSearchResult found = FindAllLines(f);
    const std::vector<Cells> brute = BruteLines(f);
    EXPECT_EQ(found.lines, brute);
    // The flood fill answers exactly what the search finds.
    EXPECT_EQ(HasAnyLine(f), !brute.empty());
  }
  RestrictionField none{};
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 6; ++c) none[r][c] = 1 + (r + c) % 2 + 2 * (r % 2);
  EXPECT_TRUE(BruteLines(none).empty());
  EXPECT_FALSE(HasAnyLine(none));
}

TEST(RestrictionModelTest, TheWalkFromOneCellContinuesAGivenPath) {
  ModelRig rig;
  // (1,1) was walked already: the walk from (2,1) may not come back to it.
  rig.model.model_find_from_cell(2, 1, {{1, 1}});
  ASSERT_FALSE(rig.model.list_lines().empty());
  EXPECT_EQ(rig.model.list_lines().front(), (Cells{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {4, 2}}));
  // The given cells stay as the beginning of each line found, so every line still starts at (1,1)
  // although the walk began at (2,1).
  for (const Cells& line : rig.model.list_lines()) EXPECT_EQ(line.front(), (RestrictionCell{1, 1}));
}

TEST(RestrictionModelTest, DrawsFallIntoTheirWeightsBrackets) {
  for (int r = 0; r <= 36; ++r) {
    SCOPED_TRACE(r);
    // The kinds have weights 10, 10, 10 and 5, laid end to end: 10 is the last draw for kind 1 and
    // 11 the first for kind 2. Draws of 0 and 36 lie outside the sum of 35 and give -1.
    const int expected = r < 1 ? -1 : r <= 10 ? 1 : r <= 20 ? 2 : r <= 30 ? 3 : r <= 35 ? 4 : -1;
    EXPECT_EQ(RestrictionModel::TypeForDraw(r), expected);
  }
  ModelRig rig;
  EXPECT_EQ(rig.model.random_chance_sum, 35);
  // Seeded like the rig's own source, the twin foretells its numbers. The two stay in step for 200
  // draws only if each call takes exactly one number and the initialisation took none.
  platform::Random twin(42);
  for (int i = 0; i < 200; ++i)
    ASSERT_EQ(rig.model.model_get_next_random(),
              RestrictionModel::TypeForDraw(static_cast<int>(twin.Int(1, 35))));
}

TEST(RestrictionModelTest, LinesScoreUpToTheCapsAndTheFourthKindCutsTheOtherSide) {
  // One line taken by one side, with both sides' counters before and after, so a change on the
  // wrong side is caught as well.
  struct Case {
    const char* what;
    bool enemy;
    int type;
    int length;
    std::array<int, 3> player_before, enemy_before, player_after, enemy_after;
  };
  // Kinds 1 to 3 add the line's length to the taker's counter of that kind, up to 12 for the
  // player and 15 for the opponent. Kind 4 takes a third of the length, rounded down, from all
  // three counters of the other side, stopping at 0: seven chips cut 2, turning 5, 1, 0 into 3, 0,
  // 0.
  const Case cases[] = {
      {"player's five of 2 stop at 12", false, 2, 5, {0, 10, 0}, {0, 0, 0}, {0, 12, 0}, {0, 0, 0}},
      {"player's three of 1 add 3", false, 1, 3, {4, 0, 0}, {1, 1, 1}, {7, 0, 0}, {1, 1, 1}},
      {"opponent's three of 1 stop at 15",
       true,
       1,
       3,
       {0, 0, 0},
       {14, 0, 0},
       {0, 0, 0},
       {15, 0, 0}},
      {"opponent's eleven of 3", true, 3, 11, {5, 5, 5}, {0, 0, 2}, {5, 5, 5}, {0, 0, 13}},
      {"player's seven of 4 cut 2", false, 4, 7, {1, 2, 3}, {5, 1, 0}, {1, 2, 3}, {3, 0, 0}},
      {"opponent's three of 4 cut 1", true, 4, 3, {12, 12, 0}, {2, 2, 2}, {11, 11, 0}, {2, 2, 2}},
      {"player's five of 4 cut 1", false, 4, 5, {0, 0, 0}, {9, 9, 9}, {0, 0, 0}, {8, 8, 8}},
      {"player's nine of 4 cut 3", false, 4, 9, {0, 0, 0}, {9, 2, 3}, {0, 0, 0}, {6, 0, 0}},
      {"opponent's twelve of 4 cut 4", true, 4, 12, {4, 5, 12}, {0, 0, 0}, {0, 1, 8}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModelRig rig;
    // A board of one kind lets the snake be selected at any length, as each of its steps goes to
    // an equal neighbour.
    rig.model.state.field = Filled(c.type);
    rig.model.state.points_player = c.player_before;
    rig.model.state.points_enemy = c.enemy_before;
    const Cells line = Snake(c.length);
    rig.Select(line);
    // Checked before scoring: had the selection stopped early, the counters below would be judged
    // for a line of the wrong length.
    ASSERT_EQ(rig.model.current_selected_items(), line);
    EXPECT_TRUE(rig.model.model_try_remove_line(c.enemy));
    EXPECT_EQ(rig.model.state.points_player, c.player_after);
    EXPECT_EQ(rig.model.state.points_enemy, c.enemy_after);
    EXPECT_TRUE(rig.model.current_selected_items().empty());
    // A removed cell keeps its kind with the sign turned, so it reads as a gap while still telling
    // which chip stood there.
    for (const RestrictionCell cell : line) EXPECT_EQ(rig.model.At(cell.row, cell.col), -c.type);
  }
}

TEST(RestrictionModelTest, ADropOfTwoRemovesNothingAndClearsTheSelection) {
  ModelRig rig;
  // A full copy, so the later comparison covers the board as well as both sides' counters.
  const RestrictionState before = rig.model.state;
  rig.Select({{1, 1}, {2, 1}});
  ASSERT_EQ(rig.model.current_selected_items().size(), 2u);
  EXPECT_FALSE(rig.model.model_try_remove_line());
  EXPECT_EQ(rig.model.state, before);
  EXPECT_TRUE(rig.model.current_selected_items().empty());
}

TEST(RestrictionModelTest, TheSelectionGrowsAndCutsBackWithItsSounds) {
  struct Case {
    const char* what;
    Cells drag;  // the press, then each drag-enter
    Cells selection;
    int sounds;
  };
  // The drags run on the start board, where (1,1), (2,1), (3,1), (2,2) and (3,2) are of kind 1.
  // The press is silent, each cell added gives one sound and each cut gives one however many cells
  // it drops: three additions and one cut make the 4 of the first case.
  const Case cases[] = {
      {"back onto the second cell cuts two",
       {{3, 1}, {3, 2}, {2, 2}, {2, 1}, {3, 2}},
       {{3, 1}, {3, 2}},
       4},
      {"the last cell again is silent", {{3, 1}, {3, 2}, {3, 2}}, {{3, 1}, {3, 2}}, 1},
      {"the first cell cuts to itself", {{3, 1}, {3, 2}, {2, 2}, {3, 1}}, {{3, 1}}, 3},
      {"a diagonal is ignored", {{3, 1}, {2, 2}}, {{3, 1}}, 0},
      {"another kind is ignored", {{3, 1}, {4, 1}}, {{3, 1}}, 0},
      {"a cell skipped over is ignored", {{1, 1}, {3, 1}}, {{1, 1}}, 0},
      {"off the board is ignored", {{1, 1}, {0, 1}}, {{1, 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModelRig rig;
    rig.Select(c.drag);
    EXPECT_EQ(rig.model.current_selected_items(), c.selection);
    EXPECT_EQ(rig.model.current_type(), 1);
    ASSERT_EQ(static_cast<int>(rig.sounds.size()), c.sounds);
    for (const std::string& s : rig.sounds) {
      EXPECT_EQ(s.rfind("audio/level2/aud_select_chip_", 0), 0u) << s;
      // The sound is one of six variants, so the test reads the final digit and checks its range
      // instead of expecting a certain one.
      const int n = std::stoi(s.substr(s.size() - 1));
      EXPECT_TRUE(n >= 1 && n <= 6) << s;
    }
  }
  // A report after the drop (empty selection) changes nothing.
  ModelRig rig;
  rig.Select({{3, 1}, {3, 2}, {2, 2}});
  rig.model.model_try_remove_line();
  const RestrictionState after = rig.model.state;
  rig.sounds.clear();
  // Before the drop (2,1) would have extended this drag, being an equal neighbour of (2,2). With
  // the selection emptied there is nothing to extend.
  rig.model.model_menter_drag(2, 1);
  EXPECT_TRUE(rig.model.current_selected_items().empty());
  EXPECT_TRUE(rig.sounds.empty());
  EXPECT_EQ(rig.model.state, after);
}

TEST(RestrictionModelTest, AColumnFallsToTheBottomAndOnlyEmptyCellsAreFilled) {
  ModelRig rig;
  RestrictionField& f = rig.model.state.field;
  // Column 2 from row 8 up: empty, A, empty, B, C, D, E, F.
  const int column[8] = {-1, 1, -3, 2, 3, 4, 1, 2};
  for (int i = 0; i < 8; ++i) f[7 - i][1] = column[i];
  f[0][4] = -4;  // one more gap, at the top of column 5
  // Each entry is a chip's old cell and its new row, lowest chip first. The chip in row 7 has one
  // gap below it and falls to 8; those from row 5 up have two and fall two rows. The gap on top of
  // column 5 has no chip above it, so it adds no entry.
  const std::vector<RestrictionFall> expected = {{{7, 2}, 8}, {{5, 2}, 7}, {{4, 2}, 6},
                                                 {{3, 2}, 5}, {{2, 2}, 4}, {{1, 2}, 3}};
  // Asked before the drop, because the moves are worked out from the gaps and the drop closes
  // them.
  EXPECT_EQ(rig.model.FallMoves(), expected);
  const RestrictionField before_fall = f;
  rig.model.model_drop_old_items();
  // The chips keep their order from the bottom up, and the two cells freed at the top both read
  // -1, whatever kind was removed lower down.
  const int settled[8] = {1, 2, 3, 4, 1, 2, -1, -1};  // rows 8 up to 1
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f[7 - i][1], settled[i]) << "row " << 8 - i;
  // The old mark of -4 is replaced by the plain -1 too, although nothing fell in this column.
  EXPECT_EQ(f[0][4], -1);
  for (int r = 0; r < 8; ++r)
    for (int c : {0, 2, 3, 5}) EXPECT_EQ(f[r][c], before_fall[r][c]);

  // The fill draws row by row, left to right, into the empty cells only.
  const RestrictionField before_fill = f;
  // Copying the generator in its present state lets the twin foretell the fill's draws without
  // using up any of the model's.
  platform::Random twin = rig.random;
  rig.model.model_add_new_items();
  // Cell (2,2) comes last; a fill that went column by column would give it the second number
  // instead of (1,5).
  const RestrictionCell order[] = {{1, 2}, {1, 5}, {2, 2}};
  for (const RestrictionCell cell : order)
    EXPECT_EQ(rig.model.At(cell.row, cell.col),
              RestrictionModel::TypeForDraw(static_cast<int>(twin.Int(1, 35))));
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 6; ++c) {
      const bool was_empty = before_fill[r - 1][c - 1] < 0;
      if (!was_empty) {
        EXPECT_EQ(rig.model.At(r, c), before_fill[r - 1][c - 1]);
      }
      // Every value of 1 or more is a real kind, so no gap is left after the fill.
      EXPECT_GE(rig.model.At(r, c), 1);
    }
}

TEST(RestrictionModelTest, SkipFillsOnlyThePlayersCountersAndTheTestsNeedExactCaps) {
  ModelRig rig;
  rig.model.state.points_player = {3, 0, 12};
  // The first counter is below 15, so two full counters must not be enough for the opponent to
  // win.
  rig.model.state.points_enemy = {4, 15, 15};
  const RestrictionState before = rig.model.state;
  EXPECT_FALSE(rig.model.model_win_check());
  EXPECT_FALSE(rig.model.model_lose_check());
  rig.model.model_skip();
  EXPECT_EQ(rig.model.state.points_player, (std::array<int, 3>{12, 12, 12}));
  EXPECT_EQ(rig.model.state.points_enemy, before.points_enemy);
  EXPECT_EQ(rig.model.state.field, before.field);
  EXPECT_TRUE(rig.model.model_win_check());
  // The player's counters are still full here, so the win and lose tests each look at their own
  // side and can both hold at once.
  rig.model.state.points_enemy = {15, 15, 15};
  EXPECT_TRUE(rig.model.model_lose_check());
  EXPECT_TRUE(rig.entry.empty());  // skip saves nothing
}

TEST(RestrictionModelTest, LoadAndSaveWorkOnCopies) {
  ModelRig rig;  // an entry without `state`
  EXPECT_EQ(rig.model.state, RestrictionModel::model_get_state_default());
  // An entry that has never held a state is a normal beginning and not damage, so the start state
  // is taken without a trace.
  EXPECT_TRUE(rig.traces.empty());

  rig.model.state.points_player = {1, 2, 3};
  rig.model.state.field[0][0] = 4;
  rig.entry["state"] = Value::object();
  // Saving must write its own keys into the existing record rather than replace it, or this
  // unknown key would be lost.
  rig.entry["state"]["later_version_key"] = "kept";
  rig.model.model_save();
  const Value saved = rig.entry;
  EXPECT_EQ(saved["state"]["points_player"], Value({1, 2, 3}));
  // A fraction type would still compare equal to the right number, so the stored type is checked
  // by itself.
  EXPECT_TRUE(saved["state"]["field"][0][0].is_number_integer());
  EXPECT_EQ(saved["state"]["later_version_key"], "kept");

  // Changing the working state leaves the entry alone until the next save.
  rig.model.state.points_enemy = {9, 9, 9};
  EXPECT_EQ(rig.entry, saved);

  RestrictionModel other;
  // This second model has no services bound: loading a good state needs neither a random source
  // nor a sound callback.
  other.BindProgress(&rig.entry);
  EXPECT_TRUE(other.model_init());
  EXPECT_EQ(other.state.points_player, (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(other.state.field[0][0], 4);
  // Altering the loaded state must not reach back into the entry it came from.
  other.state.points_player[0] = 11;
  EXPECT_EQ(rig.entry, saved);

  // The getters hand out fresh copies.
  RestrictionState copy = RestrictionModel::model_get_state_default();
  // The altered copy is followed by a new call to the getter, which would show 3 if both shared
  // one object.
  copy.field[0][0] = 3;
  EXPECT_EQ(RestrictionModel::model_get_state_default().field[0][0], 1);
  RestrictionState win = RestrictionModel::model_get_state_win();
  win.points_player[0] = 0;
  EXPECT_EQ(RestrictionModel::model_get_state_win().points_player[0], 12);
}

TEST(RestrictionModelTest, ADamagedSavedStateIsTracedAndTheStartBoardTaken) {
  // Built by the model's own writer, so apart from the one spot spoiled later each case has the
  // form the game itself saves.
  const Value good = [] {
    RestrictionModel m;
    Value e = Value::object();
    m.Write(e);
    return e["state"];
  }();
  struct Case {
    const char* what;
    const char* pointer;  // where the damage goes, "" for the whole state
    Value bad;
  };
  // Each case breaks one rule. The missing field is played by a null under its key. The truth
  // value and the text are not numbers even though they resemble one, and 1e300 does not fit an
  // int, so its range has to be judged before any conversion.
  const Case cases[] = {
      {"state not a record", "", Value::array()},
      {"field missing", "/field", nullptr},
      {"seven rows", "/field", Value(std::vector<std::vector<int>>(7, std::vector<int>(6, 1)))},
      {"a row of five", "/field/2", Value({1, 2, 3, 4, 1})},
      {"a chip of 5", "/field/0/0", 5},
      {"a chip of 0", "/field/7/5", 0},
      {"a removed chip", "/field/4/4", -2},
      {"a fraction", "/field/1/1", 2.5},
      {"a text", "/field/1/1", "2"},
      {"a truth value", "/field/1/1", true},
      {"player above 12", "/points_player/1", 13},
      {"player below 0", "/points_player/0", -1},
      {"two player counters", "/points_player", Value({1, 2})},
      {"opponent above 15", "/points_enemy/2", 16},
      {"a huge opponent counter", "/points_enemy/0", 1e300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ModelRig rig;
    Value state = good;
    // The entry holds fives and the working state is set to sevens, so the zeros expected
    // afterwards can come from neither: a refused load must reset the whole state.
    state["points_player"] = {5, 5, 5};
    // An empty pointer addresses the document itself, so the first case replaces the whole state
    // with an array.
    state[Value::json_pointer(c.pointer)] = c.bad;
    rig.entry["state"] = state;
    rig.model.state.points_player = {7, 7, 7};
    EXPECT_FALSE(rig.model.model_load());
    EXPECT_EQ(rig.model.state, RestrictionModel::model_get_state_default());
    // Exactly one trace is expected: the initialisation found no state and stayed quiet, so this
    // one comes from the load.
    ASSERT_EQ(rig.traces.size(), 1u);
    EXPECT_NE(rig.traces[0].find("refused"), std::string::npos) << rig.traces[0];
  }
}

TEST(RestrictionModelTest, TheOpponentTakesOneListedLineChosenUniformly) {
  ModelRig rig;
  const std::vector<Cells> lines = FindAllLines(rig.model.state.field).lines;
  // Copied before the move, so the twin draws the same number the opponent is about to draw.
  platform::Random twin = rig.random;
  const Cells& expected =
      lines[static_cast<std::size_t>(twin.Int(1, static_cast<std::int64_t>(lines.size())) - 1)];
  const int type = rig.model.At(expected[0].row, expected[0].col);
  ASSERT_TRUE(rig.model.EnemyTakeLine());
  EXPECT_EQ(rig.model.current_type(), type);
  for (const RestrictionCell cell : expected) EXPECT_EQ(rig.model.At(cell.row, cell.col), -type);
  EXPECT_EQ(rig.model.state.points_player, (std::array<int, 3>{0, 0, 0}));
  // A line of kind 4 has no counter of its own, so its index would run past the three that exist.
  if (type <= 3) {
    EXPECT_EQ(rig.model.state.points_enemy[type - 1], static_cast<int>(expected.size()));
  }

  // With no line on the board, it does not move.
  RestrictionField none{};
  // The same pattern as in the random board test: no cell equals a neighbour, so no line exists.
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 6; ++c) none[r][c] = 1 + (r + c) % 2 + 2 * (r % 2);
  rig.model.state.field = none;
  const RestrictionState before = rig.model.state;
  EXPECT_FALSE(rig.model.EnemyTakeLine());
  EXPECT_FALSE(rig.model.model_is_available_lines());
  EXPECT_EQ(rig.model.state, before);
}

TEST(RestrictionModelTest, AOneKindBoardStopsAtTheBoundAndTheDuelGoesOn) {
  ModelRig rig;
  // A board of one kind has far too many paths to list in full, so the search has to give up at
  // its bound while still leaving the opponent something to take.
  rig.model.state.field = Filled(2);
  ASSERT_TRUE(rig.model.model_is_available_lines());
  ASSERT_TRUE(rig.model.EnemyTakeLine());
  EXPECT_TRUE(rig.model.last_search_capped());
  ASSERT_EQ(rig.traces.size(), 1u);
  EXPECT_NE(rig.traces[0].find("100000"), std::string::npos) << rig.traces[0];
  EXPECT_FALSE(rig.model.list_lines().empty());
  // The first walk goes down column 1, up column 2, down column 3 and so on, passing through all 8
  // x 6 cells before it is stuck.
  EXPECT_EQ(rig.model.list_lines().front().size(), 48u);  // the first maximal path
  // The size of the chosen line depends on the draw, so the check is merely that kind 2 scored in
  // the second counter.
  EXPECT_GT(rig.model.state.points_enemy[1], 0);
  rig.model.model_drop_old_items();
  rig.model.model_add_new_items();
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 6; ++c) EXPECT_GE(rig.model.At(r, c), 1);

  const LineSearchResult bounded = FindAllLines(Filled(1));
  EXPECT_TRUE(bounded.capped);
  // The count stops at the bound itself and not one step beyond it.
  EXPECT_EQ(bounded.extensions, kRestrictionSearchBound);
  // What it found is what the unbounded walk finds first, in order.
  const LineSearchResult small = FindAllLines(Filled(1), {.max_extensions = 500});
  ASSERT_FALSE(small.lines.empty());
  EXPECT_TRUE(std::equal(small.lines.begin(), small.lines.end(), bounded.lines.begin()));
}

TEST(RestrictionModelTest, ObjectNamesAreBuiltInPlainDecimal) {
  EXPECT_EQ(RestrictionModel::model_get_cell(8, 6), "obj_mgrestriction_cell_zone_8_6");
  EXPECT_EQ(RestrictionModel::model_get_cell_obj(1, 2), "obj_mgrestriction_cell_1_2");
  // The arguments are row, column and kind, but the name puts the kind first: row 3, column 4,
  // kind 2 becomes 2_3_4.
  EXPECT_EQ(RestrictionModel::model_get_item(3, 4, 2), "spr_mgrestriction_item_2_3_4");
  EXPECT_EQ(RestrictionModel::model_get_item_light(5, 1), "spr_mgrestriction_item_light_5_1");
  EXPECT_EQ(RestrictionModel::model_get_drag_obj(), "obj_mgrestriction_drag");
  EXPECT_EQ(RestrictionModel::model_get_point_icon_player(1), "spr_mg_mgrestriction_icon_player_1");
  EXPECT_EQ(RestrictionModel::model_get_point_icon_enemy(2), "spr_mg_mgrestriction_icon_enemy_2");
  EXPECT_EQ(RestrictionModel::model_get_point_bar_player(3), "spr_mg_mgrestriction_bar_player_3");
  EXPECT_EQ(RestrictionModel::model_get_point_bar_enemy(1), "spr_mg_mgrestriction_bar_enemy_1");
  // The position found counts from 1, so the second cell gives 2; a cell that is not in the list
  // gives an empty optional rather than 0.
  EXPECT_EQ(RestrictionModel::model_table_contains({{1, 1}, {2, 1}}, {2, 1}), 2);
  EXPECT_EQ(RestrictionModel::model_table_contains({{1, 1}}, {1, 2}), std::nullopt);
}

}  // namespace model_rules
}  // namespace
}  // namespace game::level2
