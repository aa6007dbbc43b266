// The walkthrough loader: rows as written, and every refusal with its one
// trace line.
#include "game/levels/common/walkthrough_file.h"

#include <chrono>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/chapter/bad_walkthroughs.h"
#include "support/platform/temp_dir.h"
#include "support/platform/walkthrough_reader.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using testing_support::BadWalkthrough;

// Writes walkthrough texts into a temporary folder, loads them through the reader, and compares
// the rows, the fault count and the log. Each fixture has its own folder and log, so lines from
// one case never count in another. The path below serves twice: as the place of the file and as
// the name that the expected trace lines carry. A refused file gives no rows at all, even when
// some of its rows are good.
const std::string kFile = "levels/level1/walkthrough.json";

struct LoaderFixture {
  testing_support::TempDir dir;
  testing_support::WalkthroughReader reader;
  // Refers to the log inside this fixture's own reader, so a copied fixture would still read the
  // log of the original.
  const platform::Log& log = reader.log;

  void Write(const std::string& text) {
    std::filesystem::create_directories(dir.path() / "levels/level1");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a Load follows. Writing again replaces the whole file.
    std::ofstream(dir.path() / kFile) << text;
  }
  WalkthroughTable Load() { return reader.Read(dir.path(), kFile); }
  // The loader's own lines (the guarded reader adds its own before them).
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const std::string& line : log.Lines())
      if (line.starts_with("walkthrough ")) out.push_back(line);
    return out;
  }
};

// No prerequisites is stored as a list with one empty text, so [] and [""] load alike. The second
// row also waits for use_c, which comes after it: a prerequisite may name a later row, and the
// rows are not sorted for it.
TEST(WalkthroughFileTest, RowsComeInFileOrderAndAnEmptyListMeansNone) {
  LoaderFixture f;
  f.Write(testing_support::WalkthroughRows(
      R"({"event": "beg_x", "place": "rm_a", "prerequisites": []},
         {"event": "get_b", "place": "inv_ipc", "prerequisites": ["beg_x", "use_c"]},
         {"event": "use_c", "place": "rm_a", "prerequisites": [""]})"));
  const WalkthroughTable table = f.Load();
  ASSERT_TRUE(table.Ok());
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_EQ(table.rows[0].event, "beg_x");
  EXPECT_THAT(table.rows[0].prerequisites, ElementsAre(""));
  EXPECT_EQ(table.rows[1].place, "inv_ipc");
  EXPECT_THAT(table.rows[1].prerequisites, ElementsAre("beg_x", "use_c"));
  EXPECT_THAT(table.rows[2].prerequisites, ElementsAre(""));
  // The whole log is checked here, not only the loader's lines, so a good file must leave the
  // guarded reader silent too.
  EXPECT_TRUE(f.log.Lines().empty());
}

// A row written without the field carries no list at all, kept apart from
// the empty list; whatever waits for it only needs it to be a row.
TEST(WalkthroughFileTest, ARowWithoutTheFieldHasNoListApartFromAnEmptyOne) {
  LoaderFixture f;
  f.Write(testing_support::WalkthroughRows(
      R"({"event": "beg_x", "place": "rm_a", "prerequisites": []},
         {"event": "get_b", "place": "rm_a"},
         {"event": "use_b", "place": "rm_a", "prerequisites": ["get_b"]})"));
  const WalkthroughTable table = f.Load();
  ASSERT_TRUE(table.Ok());
  ASSERT_EQ(table.rows.size(), 3u);
  EXPECT_THAT(table.rows[0].prerequisites, ElementsAre(""));
  // A missing field gives a truly empty vector, while [] gives one empty text; empty() therefore
  // tells the two apart.
  EXPECT_TRUE(table.rows[1].prerequisites.empty());
  EXPECT_THAT(table.rows[2].prerequisites, ElementsAre("get_b"));
  EXPECT_TRUE(f.log.Lines().empty());
}

TEST(WalkthroughFileTest, EachBadFileIsRefusedWithItsOneTraceLine) {
  for (const BadWalkthrough& bad : testing_support::BadWalkthroughs()) {
    SCOPED_TRACE(bad.label);
    // Made anew for each case, so the single expected line cannot come from an earlier one.
    LoaderFixture f;
    // A case without text writes nothing, and the load meets a missing file.
    if (bad.text) f.Write(*bad.text);
    const WalkthroughTable table = f.Load();
    EXPECT_FALSE(table.Ok());
    EXPECT_TRUE(table.rows.empty());
    EXPECT_THAT(f.Lines(), ElementsAre(bad.trace));
  }
}

TEST(WalkthroughFileTest, EveryFaultOfOneFileHasItsLine) {
  LoaderFixture f;
  f.Write(R"({"rows": [{"event": "a", "place": "rm_x", "prerequisites": ["a"]},
                       {"event": "b", "place": "rm_x", "prerequisites": ["z"]},
                       {"event": "c", "place": "rm_x", "prerequisites": [4]},
                       "row"], "note": 1})");
  const WalkthroughTable table = f.Load();
  // The count goes on past the first fault: the stray field, two misshapen rows, one unknown name
  // and one cycle make five.
  EXPECT_EQ(table.faults, 5);
  // The lines follow the checks, not the rows: first the shape of the file and its rows, then
  // unknown names, then cycles, so row 1 comes last. Rows count from 1, row 0 stands for the file
  // itself, and the name is empty where no event can be given.
  EXPECT_THAT(f.Lines(),
              ElementsAre("walkthrough " + kFile + " row 0 '': unknown field 'note'",
                          "walkthrough " + kFile + " row 3 'c': a prerequisite is not text",
                          "walkthrough " + kFile + " row 4 '': the row is not a record",
                          "walkthrough " + kFile + " row 2 'b': unknown prerequisite 'z'",
                          "walkthrough " + kFile + " row 1 'a': cycle a -> a"));
}

TEST(WalkthroughFileTest, ALongChainOfRowsIsWalkedWithoutDeepCalls) {
  LoaderFixture f;
  // The first row waits for the last, which closes the chain into a ring of 20000 rows. A walk
  // that made one nested call per row would go that deep.
  std::string rows = R"({"event": "e0", "place": "rm_x", "prerequisites": ["e19999"]})";
  for (int i = 1; i < 20000; ++i)
    rows += ",{\"event\": \"e" + std::to_string(i) +
            "\", \"place\": \"rm_x\", \"prerequisites\": [\"e" + std::to_string(i - 1) + "\"]}";
  f.Write(testing_support::WalkthroughRows(rows));
  const WalkthroughTable table = f.Load();
  // The whole ring is one fault, not one for each row on it.
  EXPECT_EQ(table.faults, 1);
  ASSERT_EQ(f.Lines().size(), 1u);
  // Only the start of the very long line is compared: the walk begins at the first row and steps
  // to what it waits for, from e0 to e19999.
  EXPECT_THAT(f.Lines()[0], ::testing::StartsWith("walkthrough " + kFile +
                                                  " row 1 'e0': cycle e0 -> e19999 -> "));
}


// The menu world and every chapter's world read the same files again: a
// load answers what the file holds now, and a refused file says so each time.
TEST(WalkthroughFileTest, EveryLoadAnswersTheFileAsItIsNow) {
  LoaderFixture f;
  f.Write(testing_support::WalkthroughRows(
      R"({"event": "beg_x", "place": "rm_a", "prerequisites": []})"));
  ASSERT_TRUE(f.Load().Ok());
  // Taken before the rewrite, so the times set below, one and two seconds later, differ from this
  // one and from each other.
  const auto before = std::filesystem::last_write_time(f.dir.path() / kFile);
  f.Write(testing_support::WalkthroughRows(
      R"({"event": "beg_y", "place": "rm_b", "prerequisites": []},
         {"event": "end_y", "place": "rm_b", "prerequisites": ["beg_y"]})"));
  // File times are coarse: the rewrite must show even within one tick.
  std::filesystem::last_write_time(f.dir.path() / kFile, before + std::chrono::seconds(1));
  const WalkthroughTable again = f.Load();
  ASSERT_TRUE(again.Ok());
  ASSERT_EQ(again.rows.size(), 2u);
  EXPECT_EQ(again.rows[0].event, "beg_y");
  EXPECT_EQ(again.rows[1].place, "rm_b");

  f.Write(R"({"rows": [{"event": "a", "place": "rm_x", "prerequisites": ["z"]}]})");
  std::filesystem::last_write_time(f.dir.path() / kFile, before + std::chrono::seconds(2));
  EXPECT_FALSE(f.Load().Ok());
  // Nothing changed since the load before, yet the file must be refused and logged again.
  EXPECT_FALSE(f.Load().Ok());
  const std::string line = "walkthrough " + kFile + " row 1 'a': unknown prerequisite 'z'";
  // The log gathers over the whole test, so exactly two lines also means that the two good loads
  // added none.
  EXPECT_THAT(f.Lines(), ElementsAre(line, line));
}

}  // namespace
}  // namespace game
