// The tutorial's page table as data: the game's table as the rules give it,
// and every damaged table refused with its trace line.
#include "game/levels/common/tutorial/tutorial_pages.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/common/common_module.h"
#include "platform/string_tables.h"
#include "support/platform/temp_dir.h"
#include "support/platform/walkthrough_reader.h"

namespace game {
namespace {

using platform::Value;

// Checks the shipped table by its size, by a few pages with special values and by the text of each
// page. A page added to the data needs the count here changed too.
TEST(TutorialPagesTest, TheGamesTableHoldsEveryPage) {
  testing_support::WalkthroughReader reader;
  const std::optional<TutorialPages> pages =
      LoadTutorialPages(reader.loader, reader.log, HOG_SOURCE_ASSETS);
  // This must be an assertion that stops the test, since the lines below dereference the optional.
  ASSERT_TRUE(pages.has_value());
  EXPECT_TRUE(reader.log.Lines().empty());
  EXPECT_EQ(pages->size(), 23u);

  const TutorialPage& start = pages->at(kTutorialStart);
  EXPECT_TRUE(start.noskip);
  EXPECT_TRUE(start.input);
  EXPECT_TRUE(start.arrows.empty());
  const TutorialPage& minigame = pages->at("tutorial_minigame");
  EXPECT_FALSE(minigame.input);
  EXPECT_DOUBLE_EQ(minigame.posx, 512);
  // The arrows are compared as one list, so their order counts as well as their values. Three is
  // also the most that a page may have.
  EXPECT_EQ(ArrowsValue(minigame),
            Value::parse(R"([{"pos_x": 0.0, "pos_y": -90.0, "ang": 3.14, "target": "obj_int_infopanel"},
                             {"pos_x": -70.0, "pos_y": -50.0, "ang": -2.4,
                              "target": "obj_int_button_skip_impl"},
                             {"pos_x": -2.0, "pos_y": -70.0, "ang": 3.14,
                              "target": "obj_int_button_reset_impl"}])"));
  const TutorialPage& map = pages->at("tutorial_map_2");
  EXPECT_FALSE(map.noskip);
  EXPECT_DOUBLE_EQ(map.posy, 200);
  EXPECT_EQ(pages->at("tutorial_deploy").arrows.at(0).target, "inv_ipsedativesachet");

  // Every page's text is in the tables the framework loads.
  platform::StringTables strings(reader.log);
  // The tables come from the module's own list, so a page whose text was put in a table outside
  // that list fails here, even if the text exists.
  for (std::string_view table : CommonModule::kStringTables)
    ASSERT_TRUE(strings.LoadTable(HOG_SOURCE_ASSETS, table));
  for (const auto& [id, page] : *pages) EXPECT_TRUE(strings.Has(TutorialText(id))) << id;
}

TEST(TutorialPagesTest, ADamagedTableIsRefusedWithItsTraceLine) {
  // One damaged table: the label for a failure message, the JSON text and the end of the expected
  // trace line, which names the page and the reason.
  struct Bad {
    const char* why;
    const char* table;
    const char* trace;
  };
  // Each table breaks one rule and keeps the rest valid, so the trace can have only one cause.
  // Pages are numbered from 1, and page 0 stands for the file itself. The id is quoted even when
  // it is the bad field, as in 'A b'.
  const std::vector<Bad> bad = {
      {"not a record", R"([])", "page 0 '': the file is not a record"},
      {"no pages", R"({"rows": []})", "page 0 '': unknown field 'rows'"},
      {"pages not a list", R"({"pages": {}})", "page 0 '': no list of pages"},
      {"page not a record", R"({"pages": [1]})", "page 1 '': the page is not a record"},
      {"unknown field", R"({"pages": [{"id": "a", "noskip": true, "posx": 1, "posy": 2, "z": 0}]})",
       "page 1 'a': unknown field 'z'"},
      {"missing noskip", R"({"pages": [{"id": "a", "posx": 1, "posy": 2}]})",
       "page 1 'a': no 'noskip'"},
      {"position as text", R"({"pages": [{"id": "a", "noskip": true, "posx": "1", "posy": 2}]})",
       "page 1 'a': 'posx' must be a number"},
      {"id not a name", R"({"pages": [{"id": "A b", "noskip": true, "posx": 1, "posy": 2}]})",
       "page 1 'A b': 'id' must be a name of [a-z0-9_]"},
      {"input not a flag",
       R"({"pages": [{"id": "a", "noskip": true, "posx": 1, "posy": 2, "input": 1}]})",
       "page 1 'a': 'input' must be true or false"},
      {"four arrows",
       R"({"pages": [{"id": "a", "noskip": true, "posx": 1, "posy": 2, "arrows": [
           {"pos_x": 0, "pos_y": 0, "ang": 0, "target": "b"},
           {"pos_x": 0, "pos_y": 0, "ang": 0, "target": "b"},
           {"pos_x": 0, "pos_y": 0, "ang": 0, "target": "b"},
           {"pos_x": 0, "pos_y": 0, "ang": 0, "target": "b"}]}]})",
       "page 1 'a': 'arrows' must be a list of up to 3 arrows"},
      {"arrow without a target",
       R"({"pages": [{"id": "a", "noskip": true, "posx": 1, "posy": 2, "arrows": [
           {"pos_x": 0, "pos_y": 0, "ang": 0}]}]})",
       "page 1 'a': no 'target'"},
      {"page given twice",
       R"({"pages": [{"id": "a", "noskip": true, "posx": 1, "posy": 2},
                     {"id": "a", "noskip": false, "posx": 1, "posy": 2}]})",
       "page 2 'a': the page is given twice"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.why);
    // A new log for each table keeps a line from an earlier one from satisfying the check.
    platform::Log log;
    // One bad page refuses the whole table, with no partial result: the repeated id stands on page
    // 2 after a valid page 1. The text must be valid JSON here, as broken JSON is tested through
    // the loader below.
    EXPECT_FALSE(ReadTutorialPages(Value::parse(b.table), "pages.json", log).has_value());
    EXPECT_TRUE(log.Contains(std::string("tutorial pages pages.json ") + b.trace))
        << (log.Lines().empty() ? "no trace" : log.Lines().front());
  }
}

TEST(TutorialPagesTest, AMissingOrUnreadableFileGivesNoTable) {
  testing_support::TempDir dir;
  testing_support::WalkthroughReader reader;
  // The directory is still empty, so this is the case of the missing file. The trace names the
  // file by its path relative to the assets root.
  EXPECT_FALSE(LoadTutorialPages(reader.loader, reader.log, dir.path()).has_value());
  EXPECT_TRUE(reader.log.Contains("tutorial pages levels/common/tutorial_pages.json page 0 '': "
                                  "the file does not load"));

  // An output stream does not create folders. Without this line the write would fail silently, and
  // the second half would only test the missing file again.
  std::filesystem::create_directories(dir.path() / "levels/common");
  // The list and the record are left open, so the file exists but does not parse. The temporary
  // stream is closed at the end of the statement, before the loader reads.
  std::ofstream(dir.path() / kTutorialPagesFile) << R"({"pages": [)";
  // The first half logged the same words, so without clearing them the last check would pass even
  // if nothing new was traced.
  reader.log.Clear();
  EXPECT_FALSE(LoadTutorialPages(reader.loader, reader.log, dir.path()).has_value());
  EXPECT_TRUE(reader.log.Contains("the file does not load"));
}

}  // namespace
}  // namespace game
