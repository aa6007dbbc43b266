// Chapter 1 with damaged data, started as a player starts it: the menu's
// play choice continues the saved run. Every damage refuses the chapter
// with its trace line, goes back to the menu, marks nothing done, and the
// saved record and its backup stay byte for byte as they were, also after
// the application closes.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level1/level1_table.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/profile/profile_record.h"
#include "support/chapter/bad_walkthroughs.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/damaged_assets.h"
#include "support/platform/folder_bytes.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::Value;
using testing_support::ChapterRig;
using testing_support::EditedObject;
using testing_support::FolderBytes;
using testing_support::LayAssets;
using testing_support::TempDir;

// Paths are relative to the assets root, as LayAssets takes them and as the expected trace lines
// quote them.
constexpr const char* kStudy = "levels/level1/rm_mediumsstudy/scene.json";
constexpr const char* kItems = "levels/level1/scene.json";
constexpr const char* kWalkthrough = "levels/level1/walkthrough.json";
// The study's exit to the hall. Its mouse_down handler runs GotoRm, so editing this one object can
// spoil a name, an event or an argument in turn.
constexpr const char* kStudyExit = "grm_mediumsstudy_abandonedhall";

// The damaged text is made when its case runs: every start of the test
// program lists the cases, and reading the game's files there cost each
// start more than most suites take.
using DamagedText = std::function<std::optional<std::string>()>;

// One damage and the line it must leave in the log.
struct DamagedFile {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string label;
  std::string file;
  // None: the file is left out.
  DamagedText text;
  // A piece of the log line, not necessarily all of it: the object_missing row stops partway
  // through a path.
  std::string trace;
};

// Wraps a text that is already at hand in the callable form the table needs. The text is captured
// by value and so outlives the call; an empty optional passes through and means the file is left
// out.
DamagedText Text(std::optional<std::string> text) {
  return [text] { return text; };
}

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the struct's raw bytes.
void PrintTo(const DamagedFile& damaged, std::ostream* out) { *out << damaged.label; }

std::vector<DamagedFile> DamagedFiles() {
  std::vector<DamagedFile> files;
  for (const testing_support::BadWalkthrough& bad : testing_support::BadWalkthroughs())
    files.push_back({"walkthrough_" + bad.label, kWalkthrough, Text(bad.text), bad.trace});
  // A std::string, so that the expected lines below can be joined with plus; two string literals
  // could not be.
  const std::string study = std::string("levels/level1/rm_mediumsstudy/scene.json");
  // Makes a damage that touches the exit object alone. The edit is copied into the returned
  // callable, because that runs long after this call has ended and its parameter is gone.
  auto gate = [](const std::function<void(Value&)>& edit) -> DamagedText {
    return [edit] {
      return EditedObject(kStudy, kStudyExit, [&](Value& object, Value&) { edit(object); });
    };
  };
  files.push_back(
      {"object_missing", kStudy,
       [] {
         // Removes the object from the list that holds it, so the edit works on the siblings and
         // not on the object.
         return EditedObject(kStudy, kStudyExit, [](Value&, Value& siblings) {
           for (auto it = siblings.begin(); it != siblings.end(); ++it)
             if (it->value("name", "") == kStudyExit) {
               // Erasing invalidates the iterator, so the search must return at once instead of
               // stepping on.
               siblings.erase(it);
               return;
             }
         });
       },
       "common.LevelLoad: object 'grm_mediumsstudy_abandonedhall' of assets/levels/level1/"});
  files.push_back({"action_renamed", kStudy,
                   gate([](Value& o) { o["handlers"]["mouse_down"]["action"] = "GotoRoom"; }),
                   "common.LevelLoad: 'grm_mediumsstudy_abandonedhall' in " + study +
                       " names action 'GotoRoom', which is no action of the game"});
  files.push_back({"handler_event_renamed", kStudy, gate([](Value& o) {
                     // Copied out before the erase, which would otherwise destroy the handler that
                     // is to be put back under the other event.
                     Value handler = o["handlers"]["mouse_down"];
                     o["handlers"].erase("mouse_down");
                     o["handlers"]["mouse_up"] = handler;
                   }),
                   "common.LevelLoad: 'grm_mediumsstudy_abandonedhall' in " + study +
                       " runs 'GotoRm' on handler event 'mouse_up', which it does not run on"});
  files.push_back({"place_misspelt", kStudy, gate([](Value& o) {
                     // The handler's argument lacks the room prefix that the trace shows:
                     // 'abandonedhal' is reported as 'rm_abandonedhal'.
                     o["handlers"]["mouse_down"]["args"] = Value::array({"abandonedhal"});
                   }),
                   "common.LevelLoad: 'grm_mediumsstudy_abandonedhall' in " + study +
                       " names 'rm_abandonedhal' for 'GotoRm', which its world does not hold"});
  files.push_back({"use_module_misspelt", kItems,
                   [] {
                     return EditedObject(kItems, "inv_allseeingbasis", [](Value& o, Value&) {
                       // The argument is a list inside a list, a pair of module and step, which
                       // the trace joins with a dot as 'level1_in.use_allseeingbasis'.
                       o["handlers"]["drop"]["args"] =
                           Value::array({Value::array({"level1_in", "use_allseeingbasis"})});
                     });
                   },
                   "common.LevelLoad: 'inv_allseeingbasis' in levels/level1/scene.json names "
                   "'level1_in.use_allseeingbasis' for 'UseItem', which its world does not "
                   "hold"});
  // This text is still valid JSON and is refused for a field the scene data does not accept, while
  // the next row is cut off and cannot be parsed. Both end in the same trace line.
  files.push_back({"study_refused", kStudy, gate([](Value& o) { o["colour"] = "red"; }),
                   "common.LevelLoad: scene data '" + study + "' does not load"});
  files.push_back({"study_not_json", kStudy, Text("{\"name\": \"rm_mediumsstudy\", "),
                   "common.LevelLoad: scene data '" + study + "' does not load"});
  return files;
}

// The saved run the player continues: hardcore, its hard-mode count begun,
// one item taken, and a backup of the save before.
ProfileRecord SavedRun() {
  ProfileRecord saved;
  saved.gamemode = 2;
  saved.achievements = Value{{"count", {{"hard_mode", Value::array({2})}}}};
  // Indexing creates the "std" entry, and the reference writes straight into the record that is
  // returned.
  ProgressCommon& run = saved.progress["std"].common;
  run.chapter = "level1";
  run.gamestart = true;
  run.currentroom = "rm_mediumsstudy";
  saved.progress["std"].events["get_keycard"].done = 1;
  return saved;
}

class Level1RefusedStartTest : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(Level1RefusedStartTest, TheChapterIsRefusedAndTheSaveStaysAsItWas) {
  const DamagedFile& damaged = GetParam();
  TempDir assets;
  // The callable runs here, inside its own case, and its result replaces one file in a temporary
  // copy of the game's assets.
  LayAssets(HOG_SOURCE_ASSETS, assets.path(), damaged.file, damaged.text());
  ChapterRig rig({.assets_root = assets.path(),
                  .content =
                      [](platform::ModuleRegistry& registry, testing_support::ChapterJournal&) {
                        // The menu is registered beside the chapter because the run starts from
                        // its play choice and must come back to it.
                        RegisterMenuModules(registry);
                        RegisterChapterModules(registry, level1::Level1Spec());
                      },
                  .chapter = level1::Level1Spec()});
  rig.NewProfile();
  ProfileRecord saved = SavedRun();
  rig.Save(saved);
  // One more step makes the second save differ from the first, so the record and its backup have
  // different bytes and mixing them up would show.
  saved.progress["std"].events["get_corks"].done = 1;
  rig.Save(saved);
  const fs::path profiles = rig.DataDir() / "profiles";
  // Taken after both saves and before the play choice, so any write by the refused start changes
  // the comparison.
  const auto before = FolderBytes(profiles);

  ASSERT_TRUE(rig.PlayFromChoice());
  rig.Wait(2.0);

  // The damage may be traced more than once, but the chapter's refusal and the return to the menu
  // are each logged exactly once.
  EXPECT_GE(rig.LogCount(damaged.trace), 1);
  EXPECT_EQ(rig.LogCount("level1: "), 1);
  EXPECT_EQ(rig.LogCount("; back to the menu"), 1);
  EXPECT_TRUE(rig.world().Has("menu"));
  EXPECT_FALSE(rig.world().Has("level1"));
  // Nothing marked done, nor kept in memory for a later save.
  const Value memory = ProfileRecordToValue(rig.world().record());
  const Value stored = ProfileRecordToValue(rig.Stored());
  EXPECT_EQ(memory["progress"], stored["progress"]);
  EXPECT_EQ(memory["task_current"], stored["task_current"]);
  // Asked with contains, because indexing the events would insert the very entry that must be
  // absent.
  EXPECT_FALSE(rig.world().record().progress["std"].events.contains("beg_level1"));
  EXPECT_EQ(FolderBytes(profiles), before);
  rig.platform().Close();
  // Compared again because closing the application is another moment at which a profile could be
  // written.
  EXPECT_EQ(FolderBytes(profiles), before);
}

// DamagedFiles runs when the tests are registered, in every start of the program, so it should do
// no file reading of its own.
INSTANTIATE_TEST_SUITE_P(DamagedFiles, Level1RefusedStartTest, ::testing::ValuesIn(DamagedFiles()),
                         [](const ::testing::TestParamInfo<DamagedFile>& info) {
                           return info.param.label;
                         });

}  // namespace
}  // namespace game
