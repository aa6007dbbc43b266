// The hex mosaic's rules and saved form, without a scene.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/level1/mg_mgstash/mgstash_model.h"

namespace game::level1 {
namespace {

using platform::Value;

// Checks the mosaic model by calling it directly: nineteen tiles, each with a cell (0 when it lies
// on none) and a step from 1 to 6, where 6 is upright. Rotating lowers the step by one and goes
// from 1 to 6, so tile 12 at step 5 needs five turns. A win needs both the right cell and step 6
// for every tile. The saved lists hold tile i at index i - 1, and a refused record must change
// nothing.
TEST(MgstashModelTest, TheRotatorStepsDownAndSixFollowsOne) {
  MgstashModel m;
  ASSERT_EQ(m.Step(12), 5);
  std::vector<int> steps;
  for (int k = 0; k < 5; ++k) steps.push_back(m.Rotate(12));
  EXPECT_EQ(steps, (std::vector<int>{4, 3, 2, 1, 6}));
}

TEST(MgstashModelTest, ADropChoosesTheFirstCellThatIsFreeOrItsOwn) {
  struct Case {
    const char* what;
    int tile;
    std::vector<int> under;
    int held_by_other;  // a cell that tile 2 occupies first, or 0
    int chosen;
  };
  // The order of the list decides: with cell 7 held, {7, 8} gives 8. The result 0 means that no
  // cell will do.
  const Case cases[] = {
      {"both free: the first", 7, {7, 8}, 0, 7}, {"the first held by another", 7, {7, 8}, 7, 8},
      {"the only one held", 7, {8}, 8, 0},       {"a fixed tile's cell", 7, {5}, 0, 0},
      {"its own cell again", 2, {9}, 9, 9},      {"over nothing", 7, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MgstashModel m;
    // The occupant is tile 2 in each case, so in "its own cell again" the cell is held by the very
    // tile being dropped.
    if (c.held_by_other) m.PlaceOn(2, c.held_by_other);
    EXPECT_EQ(m.ChooseCell(c.tile, c.under), c.chosen);
  }
}

TEST(MgstashModelTest, WinNeedsEveryTileOnItsCellUpright) {
  MgstashModel m;
  for (int i = 1; i <= 19; ++i) {
    m.PlaceOn(i, i);
    while (m.Step(i) != 6) m.Rotate(i);
  }
  EXPECT_TRUE(m.IsWin());
  // One step off, from 6 to 5, undoes the win although every tile still lies on its cell.
  m.Rotate(3);
  EXPECT_FALSE(m.IsWin());
}

TEST(MgstashModelTest, SavedFormIsTwoListsOfIntegers) {
  MgstashModel m;
  m.PlaceOn(1, 1);
  Value entry = Value::object();
  m.Write(entry);
  ASSERT_EQ(entry["value"].size(), 19u);
  EXPECT_TRUE(entry["value"][0].is_number_integer());
  EXPECT_EQ(entry["value"][0], 1);
  // Index 11 is tile 12, still at its starting step.
  EXPECT_EQ(entry["ang"][11], 5);
  MgstashModel back;
  std::string why;
  ASSERT_TRUE(back.Read(entry, why)) << why;
  EXPECT_EQ(back.Cell(1), 1);
}

TEST(MgstashModelTest, DamagedRecordsAreRefused) {
  MgstashModel start;
  Value good = Value::object();
  start.Write(good);
  // Works on a copy, so each case differs from the good record only where it is changed. The index
  // counts from 0: index 4 is tile 5 and index 10 is tile 11.
  auto with = [&good](const char* key, int index, Value v) {
    Value e = good;
    e[key][index] = std::move(v);
    return e;
  };
  struct Case {
    const char* what;
    Value entry;
  };
  Value short_list = good;
  short_list["ang"].erase(0);
  // Cell 9 would do for either tile alone; the fault is that tiles 1 and 2 both claim it.
  Value twice = with("value", 0, 9);
  twice["value"][1] = 9;
  const Case cases[] = {
      {"no keys", Value::object()},
      {"cell 20", with("value", 0, 20)},
      {"cell -1", with("value", 0, -1)},
      {"cell as text", with("value", 0, "1")},
      {"cell fraction", with("value", 0, 1.5)},
      {"a cell twice", twice},
      {"fixed tile moved", with("value", 4, 0)},
      {"fixed tile turned", with("ang", 10, 3)},
      {"step 0", with("ang", 0, 0)},
      {"step 7", with("ang", 0, 7)},
      {"18 steps", short_list},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MgstashModel m;
    // Tile 1 starts on no cell, so finding it on cell 2 afterwards shows that the refused record
    // was not taken over.
    m.PlaceOn(1, 2);
    std::string why;
    EXPECT_FALSE(m.Read(c.entry, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(m.Cell(1), 2);
  }
}

}  // namespace
}  // namespace game::level1
