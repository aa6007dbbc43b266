// Chapter 3's start on the game's own assets, its rooms, scenes and games
// standing in where they are not built yet: the HUD's z orders, the start
// items and both counters, a spent start item left out of a saved run, and
// the refusal of a walkthrough file with a cycle, the save left as it was.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/profile/profile_record.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/damaged_assets.h"
#include "support/platform/folder_bytes.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing_support::ChapterRig;
using testing_support::FolderBytes;
using testing_support::TempDir;

// Takes the first scene row whose module name matches and tells whether it has a factory. A name
// in no row also gives false, so a misspelt module would skip a test instead of failing it.
bool Built(const std::string& module) {
  for (const SceneModuleRow& row : level3::Level3Spec().scenes)
    if (SceneModuleName(row) == module) return static_cast<bool>(row.factory);
  return false;
}

TEST(Level3ChapterTest, ANewRunHasTheThreeStartItemsAndBothCountersAtNone) {
  ChapterRig rig(level3::Level3Spec());
  rig.NewProfile();
  rig.Start();
  rig.Wait(2.0);
  EXPECT_EQ(rig.hubs().common.GetCurrentRoom(), std::optional<std::string>("rm_castlewall"));
  EXPECT_THAT(rig.Items(),
              ElementsAre("inv_allseeingsolution3", "inv_ipweakeningspell", "inv_rightlever3"));
  // Each pair is a counter and its number of parts as text: "mirrorshard44" looks up
  // "txt_inv_mirrorshard44_count", which must hold "0" in text_p1 and "4" in text_p2.
  for (const auto& [counter, parts] :
       std::vector<std::pair<std::string, std::string>>{{"mirrorshard44", "4"},
                                                        {"chandelierstick55", "5"}}) {
    SCOPED_TRACE(counter);
    const platform::Object* count = rig.scene().Find("txt_inv_" + counter + "_count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Get(platform::Str::text_p1), "0");
    EXPECT_EQ(count->Get(platform::Str::text_p2), parts);
  }
}

// The castle wall's replayed use of the right lever takes the lever back out.
TEST(Level3ChapterTest, ASavedRunWithTheRightLeverUsedShowsTheOtherTwoStartItems) {
  if (!Built("rm_castlewall")) GTEST_SKIP() << "the castle wall is not built yet";
  ChapterRig rig(level3::Level3Spec());
  rig.NewProfile();
  ProfileRecord record;
  ProgressSet& set = record.progress["std"];
  set.common.chapter = "level3";
  set.common.gamestart = true;
  set.common.currentroom = "rm_castlewall";
  for (const char* event : {"beg_level3", "opn_castlewall", "use_rightlever3"})
    set.events[event].done = 1;
  // Saved before Start so that the run begins from these done events.
  rig.Save(record);
  rig.Start();
  rig.Wait(2.0);
  EXPECT_THAT(rig.Items(), ElementsAre("inv_allseeingsolution3", "inv_ipweakeningspell"));
}

// The file with the net's pick-up waiting for its own use.
std::string WalkthroughWithACycle() {
  const fs::path shipped = fs::path(HOG_SOURCE_ASSETS) / WalkthroughFileOf("level3");
  nlohmann::json file = nlohmann::json::parse(std::ifstream(shipped));
  // Only the get_net3 row changes, and its prerequisites are replaced, not added to. The loop
  // closes because use_net3 in turn waits for get_net3, as the log line expected below spells out.
  // Without a get_net3 row the text would come back with no cycle put in.
  for (nlohmann::json& row : file["rows"])
    if (row["event"] == "get_net3") row["prerequisites"] = nlohmann::json::array({"use_net3"});
  return file.dump();
}

TEST(Level3ChapterTest, AWalkthroughWithATwoEventCycleIsRefusedAndTheSaveStaysAsItWas) {
  // Declared ahead of the rig, so it is destroyed after it and the assets folder outlives the rig
  // that reads it.
  TempDir assets;
  testing_support::LayAssets(HOG_SOURCE_ASSETS, assets.path(), "levels/level3/walkthrough.json",
                             WalkthroughWithACycle());
  const ChapterSpec& spec = level3::Level3Spec();
  ChapterRig rig({.assets_root = assets.path(),
                  .content =
                      [&spec](platform::ModuleRegistry& registry, testing_support::ChapterJournal&) {
                        RegisterMenuModules(registry);
                        RegisterChapterModules(registry, spec);
                      },
                  .stand_ins = testing_support::StandInsOf(spec),
                  .chapter = spec});
  rig.NewProfile();
  ProfileRecord saved;
  saved.gamemode = 2;
  ProgressCommon& run = saved.progress["std"].common;
  run.chapter = "level3";
  run.gamestart = true;
  run.currentroom = "rm_castlewall";
  rig.Save(saved);
  // This save differs from the one before only in get_net3 being done, an event inside the cycle.
  saved.progress["std"].events["get_net3"].done = 1;
  rig.Save(saved);
  const fs::path profiles = rig.DataDir() / "profiles";
  // Taken after both saves and before the play, so any byte the refused start wrote would show in
  // the comparisons below.
  const auto before = FolderBytes(profiles);

  ASSERT_TRUE(rig.PlayFromChoice());
  rig.Wait(2.0);

  // The text holds the row's place, 3, and the cycle's path, so moving the get_net3 row in the
  // shipped file changes what must be expected here.
  EXPECT_EQ(rig.LogCount("walkthrough levels/level3/walkthrough.json row 3 'get_net3': cycle "
                         "get_net3 -> use_net3 -> get_net3"),
            1)
      << ::testing::PrintToString(rig.platform().log().Lines());
  EXPECT_EQ(rig.LogCount("level3: "), 1);
  EXPECT_EQ(rig.LogCount("; back to the menu"), 1);
  EXPECT_TRUE(rig.world().Has("menu"));
  EXPECT_FALSE(rig.world().Has("level3"));
  // The contains call looks the event up without adding it, which indexing would do.
  EXPECT_FALSE(rig.world().record().progress["std"].events.contains("beg_level3"));
  EXPECT_EQ(FolderBytes(profiles), before);
  // Closing gets its own comparison, since a write made on the way out would be missed by the one
  // above.
  rig.platform().Close();
  EXPECT_EQ(FolderBytes(profiles), before);
}

}  // namespace
}  // namespace game
