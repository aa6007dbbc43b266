// The phone layer's tables over all chapters are read from the game's port/
// data: by chapter name where they are per chapter, whole where not. A
// missing or damaged file gives one trace line and no table, and the layer
// runs on without it.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/port/cheater_ios/chapter_jump_buttons.h"
#include "game/levels/common/port/exit_glow_table.h"
#include "game/levels/common/port/video_resize_names.h"
#include "platform/action_registry.h"
#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "platform/scene_graph.h"
#include "platform/value.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/chapter_rig.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// A scene loader of its own, reading one assets root.
class PortData : public ::testing::Test {
 protected:
  // The tests on real tables read this root, while damaged files are written only below the
  // temporary root that Root builds, so no test changes the game's own assets.
  const fs::path kGame = HOG_SOURCE_ASSETS;

  // Writes `text` as the root's port/<name>; answers the root.
  fs::path Root(std::string_view name, const std::string& text) {
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // a loader opens the file. Opening truncates, so a loop that calls Root again with the same
    // name replaces the former text instead of adding to it.
    fs::create_directories(dir_.path() / "port");
    std::ofstream(dir_.path() / "port" / name) << text;
    return dir_.path();
  }
  // Counts lines, not occurrences: a line that holds the fragment twice still adds 1, since each
  // find is turned into a bool before it is added.
  int Traced(std::string_view fragment) const {
    int n = 0;
    for (const std::string& line : log_.Lines()) n += line.find(fragment) != std::string::npos;
    return n;
  }

  testing_support::TempDir dir_;
  // The order of these members matters: the invoker takes the lifetime and the log, the registry
  // takes the invoker, and the loader takes the scene, the registry and the invoker. Each must be
  // declared after what it refers to; destruction then runs the other way round.
  platform::Log log_;
  platform::Lifetime lifetime_;
  platform::Invoker invoker_{lifetime_, log_};
  platform::SceneGraph scene_{log_};
  platform::ActionRegistry actions_{invoker_, log_};
  platform::SceneLoader loader_{scene_, actions_, invoker_, log_};
};

TEST_F(PortData, TheExitGlowsAreEachChaptersRowsInTheirOrder) {
  const ExitGlowTable glows = LoadExitGlows(loader_, log_, kGame);
  // The fixture, and with it the log, is new for each test, so an empty log here means the real
  // file was taken without a single trace.
  EXPECT_TRUE(log_.Lines().empty());
  const GateGlowList& first = glows.Of("level1");
  // The size is asserted before rows 7 and 8 are read. Those two neighbours carry different flags,
  // so a table shifted by one row, or one that gave all rows the same flag, would not pass.
  ASSERT_EQ(first.size(), 15u);
  EXPECT_EQ(first[7].owner, "rm_basementcorridor");
  EXPECT_EQ(first[7].glow, "grm_basementcorridor_spiritsroom_focus");
  EXPECT_EQ(first[7].flag, 1);
  EXPECT_EQ(first[8].glow, "grm_basementcorridor_torturechamber_focus");
  EXPECT_EQ(first[8].flag, 0);
  // Every chapter of the catalogue has its list, each row of the file read.
  std::ifstream in(kGame / "port" / "exit_glows.json");
  // The file is parsed a second time, apart from the loader, so the sizes compared below come from
  // the raw rows and a row dropped on loading would show.
  const platform::Value file = platform::Value::parse(in, nullptr, false);
  for (const testing_support::PlacedChapter& placed : testing_support::BuiltChaptersByPlace()) {
    const std::string& name = placed.chapter.Name();
    const platform::Value& rows = file["chapters"][name];
    ASSERT_TRUE(rows.is_array()) << name;
    EXPECT_EQ(glows.Of(name).size(), rows.size()) << name;
    EXPECT_FALSE(glows.Of(name).empty()) << name;
  }
  // Index 9 is the tenth row, so more than 9 rows must be there before it is read.
  ASSERT_GT(glows.Of("levelext").size(), 9u);
  EXPECT_EQ(glows.Of("levelext")[9].glow, "grm_armory_stashofancestors_focus");
  // The expedition and the mystery room have no rows of their own.
  for (const char* unknown : {"level", "levelscr", "", "LEVEL1"})
    EXPECT_TRUE(glows.Of(unknown).empty()) << unknown;
}

TEST_F(PortData, ADamagedExitGlowsFileGivesOneTraceAndNoGlows) {
  // A well-formed row, so the cases built from it fail for what stands around the row and not for
  // the row itself.
  const std::string row = R"({"owner": "rm_hall", "glow": "grm_hall_kitchen_focus", "flag": 1})";
  struct Case {
    std::string text;
    std::string trace;
  };
  // The cases go from the outside in: the JSON, the root object, the chapters, one chapter's list,
  // then the fields of a row. The sixth puts a good row before a bad one: its trace says row 2, so
  // rows count from 1, and the expected empty table shows that one bad row costs the good one too.
  const std::vector<Case> cases = {
      {"{\"chapters\": {\"a\": [" + row + "]", "not valid JSON"},
      {"[]", "is not an object holding only 'chapters'"},
      {"{\"chapters\": {}, \"more\": 1}", "is not an object holding only 'chapters'"},
      {"{\"chapters\": [" + row + "]}", "'chapters' is not an object"},
      {"{\"chapters\": {\"a\": " + row + "}}", "'a' is not a chapter's list of rows"},
      {"{\"chapters\": {\"a\": [" + row + ", {\"owner\": \"rm_hall\"}]}}",
       "a row 2: a row is not an object of owner, glow and flag"},
      {R"({"chapters": {"a": [{"owner": "rm_hall", "glow": "grm_hall_kitchen", "flag": 1}]}})",
       "a glow is not a name ending in _focus"},
      {R"({"chapters": {"a": [{"owner": "rm/hall", "glow": "grm_hall_focus", "flag": 1}]}})",
       "an owner is not a name"},
      {R"({"chapters": {"a": [{"owner": "rm_hall", "glow": "grm_hall_focus", "flag": 2}]}})",
       "a flag is neither 0 nor 1"},
      {R"({"chapters": {"a": [{"owner": "rm_hall", "glow": "grm_hall_focus", "flag": "1"}]}})",
       "a flag is neither 0 nor 1"},
  };
  for (const Case& c : cases) {
    // Cases share the file's prefix and some share their reason, as the second and third do, so
    // without clearing the counts below would grow from case to case.
    log_.Clear();
    const ExitGlowTable glows = LoadExitGlows(loader_, log_, Root("exit_glows.json", c.text));
    EXPECT_TRUE(glows.chapters.empty()) << c.text;
    EXPECT_TRUE(glows.Of("a").empty()) << c.text;
    EXPECT_EQ(Traced(c.trace), 1) << c.text;
    // The line above counts the reason, this one the file's prefix; both being 1 means the reason
    // is the one line traced for this file.
    EXPECT_EQ(Traced("port data port/exit_glows.json: "), 1) << c.text;
  }
}

TEST_F(PortData, AMissingFileGivesOneTraceAndNoTable) {
  // Nothing creates this directory, so the three loaders meet a root that does not exist at all,
  // not just one without the files.
  const fs::path empty = dir_.path() / "nothing";
  EXPECT_TRUE(LoadExitGlows(loader_, log_, empty).chapters.empty());
  EXPECT_TRUE(LoadVideoResizeNames(loader_, log_, empty).empty());
  EXPECT_TRUE(LoadChapterJumps(loader_, log_, empty).empty());
  // The three failures land in one log, and the file name within each fragment keeps their counts
  // apart.
  for (const char* file :
       {"exit_glows.json", "video_resize_whole_names.json", "cheater_chapter_jumps.json"})
    EXPECT_EQ(Traced(std::string("port data port/") + file + ": the file does not load"), 1)
        << file;
}

TEST_F(PortData, TheVideoResizeKeepsEveryInventoryModuleNameWhole) {
  // Whole vectors are compared, so the order of the names counts as well as the names.
  EXPECT_EQ(LoadVideoResizeNames(loader_, log_, kGame),
            (std::vector<std::string>{"level1_inv", "level_inv", "level2_inv", "level3_inv",
                                      "level4_inv", "levelext_inv"}));
  EXPECT_TRUE(log_.Lines().empty());
  // In turn: names that are not a list, an entry that is no string, an empty name, and a list
  // under another key. In the second and third the good name "a" is lost together with the bad
  // entry.
  for (const std::string text : {R"({"names": "level1_inv"})", R"({"names": ["a", 3]})",
                                 R"({"names": ["a", ""]})", R"({"list": []})"}) {
    log_.Clear();
    EXPECT_TRUE(
        LoadVideoResizeNames(loader_, log_, Root("video_resize_whole_names.json", text)).empty())
        << text;
    EXPECT_EQ(Traced("port data port/video_resize_whole_names.json: "), 1) << text;
  }
}

TEST_F(PortData, TheChapterJumpsAreTheSixButtonsAndTheirKeys) {
  const std::vector<ChapterJumpButton> jumps = LoadChapterJumps(loader_, log_, kGame);
  EXPECT_TRUE(log_.Lines().empty());
  ASSERT_EQ(jumps.size(), 6u);
  // Button names count from 1 and keys from 112: index 0 pairs the button ending in _f1 with key
  // 112, index 5 the one ending in _f6 with 117.
  for (std::size_t i = 0; i < jumps.size(); ++i) {
    EXPECT_EQ(jumps[i].button, "wnd_dialog_cheater_f" + std::to_string(i + 1));
    EXPECT_EQ(jumps[i].key, 112 + static_cast<int>(i));
  }
  EXPECT_EQ(jumps.front().action, "level1");
  EXPECT_EQ(jumps.back().action, "levelalt");
  // 0 and 256 lie just outside the range 1 to 255. The text is put into the JSON as it stands, so
  // the third key becomes a string and the fourth a fraction, and neither is accepted as 112.
  for (const std::string key : {"0", "256", "\"112\"", "112.5"}) {
    log_.Clear();
    const std::string text =
        R"({"jumps": [{"action": "a", "button": "wnd_a", "key": )" + key + "}]}";
    EXPECT_TRUE(LoadChapterJumps(loader_, log_, Root("cheater_chapter_jumps.json", text)).empty())
        << key;
    EXPECT_EQ(Traced("jump 1 is not an action, a button and a key from 1 to 255"), 1) << key;
  }
}

// The fixture chapter brings no port/ data: each start says so and runs on
// with no glows.
TEST(PortDataInAWorld, AStartWithoutTheFileHasNoGlowsAndGoesOn) {
  testing_support::ChapterRig rig(testing_support::FixtureChapterSetup());
  rig.NewProfile();
  rig.Start();
  rig.Wait(1.0);
  EXPECT_GE(rig.LogCount("port data port/exit_glows.json: the file does not load"), 1);
  const Port& port = rig.hubs().port;
  // Pointers let one loop walk four separate members without copying the lists.
  for (const GateGlowList* list :
       {&port.list_gates_1, &port.list_gates_2, &port.list_gates_3, &port.list_gates_4})
    EXPECT_TRUE(list->empty());
  // No expectation follows these calls: with empty lists they, and the second after them, only
  // have to run to the end.
  rig.hubs().port.GrmLightOn("rm_hall");
  rig.hubs().port.GrmEventLightOn("grm_hall_kitchen_focus");
  rig.Wait(1.0);
}

}  // namespace
}  // namespace game
