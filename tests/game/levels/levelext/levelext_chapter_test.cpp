// The bonus chapter as the game installs it. An install that lacks one of
// its modules: the chapter load writes one trace for it, refuses the
// chapter and goes back to the menu with the saved room kept. A walkthrough
// file with a cycle is refused before any module loads. The three
// multi-part items count their parts on their one slot each.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/levelext/levelext_table.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/profile_record.h"
#include "support/chapter/chapter_rig.h"
#include "support/chapter/damaged_assets.h"
#include "support/platform/folder_bytes.h"
#include "support/platform/temp_dir.h"

namespace game {
namespace {

using testing_support::ChapterRig;

constexpr const char* kLeftOut = "mgagatha";

// The bonus chapter with its last game missing from the install.
const ChapterSpec& WithoutTheLastGame() {
  static const ChapterSpec spec = [] {
    ChapterSpec copy = levelext::LevelextSpec();
    for (SceneModuleRow& row : copy.scenes)
      if (row.name == kLeftOut) row.factory = {};
    return copy;
  }();
  return spec;
}

// The bonus chapter's modules as the install registers them.
testing_support::ChapterRigSetup BonusSetup(const std::filesystem::path& assets,
                                            const ChapterSpec& spec = levelext::LevelextSpec()) {
  return {.assets_root = assets,
          .content =
              [&spec](platform::ModuleRegistry& registry, testing_support::ChapterJournal&) {
                RegisterMenuModules(registry);
                RegisterChapterModules(registry, spec);
              },
          .chapter = spec};
}

// A run saved in the pharmacy hall.
ProfileRecord SavedRun() {
  ProfileRecord saved;
  saved.gamemode = 2;
  ProgressCommon& run = saved.progress["ext"].common;
  run.chapter = "levelext";
  run.gamestart = true;
  run.currentroom = "rm_pharmacyhall";
  saved.progress["ext"].events["opn_castlevillage"].done = 1;
  return saved;
}

TEST(LevelextChapterTest, WhileAModuleIsMissingTheChapterIsRefusedAndTheSavedRoomKept) {
  const ChapterSpec& spec = WithoutTheLastGame();
  ChapterRig rig(BonusSetup(HOG_SOURCE_ASSETS, spec));
  rig.NewProfile();
  rig.Save(SavedRun());
  const auto before = testing_support::FolderBytes(rig.DataDir() / "profiles");

  rig.Start();
  rig.Wait(2.0);

  for (const SceneModuleRow& row : spec.scenes) {
    const std::string line =
        "common.LevelLoad: module '" + SceneModulePath(spec, row) + "' cannot be loaded";
    EXPECT_EQ(rig.LogCount(line), row.factory ? 0 : 1) << line;
  }
  EXPECT_EQ(rig.LogCount("levelext: its scene data misses what its modules need; back to the menu"),
            1);
  EXPECT_TRUE(rig.world().Has("menu"));
  EXPECT_FALSE(rig.world().Has("levelext"));
  EXPECT_EQ(testing_support::FolderBytes(rig.DataDir() / "profiles"), before);
  const ProfileRecord stored = rig.Stored();
  ASSERT_TRUE(stored.progress.contains("ext"));
  EXPECT_EQ(stored.progress.at("ext").common.currentroom,
            std::optional<std::string>("rm_pharmacyhall"));
  EXPECT_FALSE(stored.progress.at("ext").events.contains("beg_levelext"));
}

TEST(LevelextChapterTest, AWalkthroughWithATwoEventCycleIsRefusedAndTheRecordKept) {
  const std::string file = "levels/levelext/walkthrough.json";
  platform::Value table = testing_support::ReadGameFile(file);
  // The opening waits for the dialogue that waits for the opening.
  table["rows"][1]["prerequisites"] = platform::Value::array({"dlg_villageheadman1"});
  testing_support::TempDir assets;
  testing_support::LayAssets(HOG_SOURCE_ASSETS, assets.path(), file, table.dump(1));
  ChapterRig rig(BonusSetup(assets.path()));
  rig.NewProfile();
  rig.Save(SavedRun());
  const auto before = testing_support::FolderBytes(rig.DataDir() / "profiles");

  rig.Start();
  rig.Wait(2.0);

  EXPECT_EQ(rig.LogCount("walkthrough " + file +
                         " row 2 'opn_castlevillage': cycle opn_castlevillage -> "
                         "dlg_villageheadman1 -> opn_castlevillage"),
            1);
  EXPECT_EQ(rig.LogCount("levelext: the walkthrough is refused; back to the menu"), 1);
  EXPECT_EQ(rig.LogCount("cannot be loaded"), 0);
  EXPECT_TRUE(rig.world().Has("menu"));
  EXPECT_EQ(testing_support::FolderBytes(rig.DataDir() / "profiles"), before);
  rig.platform().Close();
  EXPECT_EQ(testing_support::FolderBytes(rig.DataDir() / "profiles"), before);
}

TEST(LevelextChapterTest, EachMultiPartItemCountsItsPartsOnItsOneSlot) {
  struct Counted {
    const char* slot;
    int parts;
  };
  ChapterRig rig(levelext::LevelextSpec());
  rig.NewProfile();
  rig.Start();
  rig.Wait(2.0);
  for (const Counted& c :
       {Counted{"headmansbracer55", 5}, Counted{"pieceofglass33", 3}, Counted{"bookbuckle33", 3}}) {
    SCOPED_TRACE(c.slot);
    const std::string item = std::string("inv_") + c.slot;
    const std::string count = "txt_inv_" + std::string(c.slot) + "_count";
    const platform::Object* text = rig.scene().Find(count);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Get(platform::Str::text_p1), "0");
    EXPECT_EQ(text->Get(platform::Str::text_p2), std::to_string(c.parts));
    for (int part = 1; part <= c.parts; ++part) {
      // As a room's pick-up of one part does.
      rig.Run([&] {
        rig.hubs().interface.InventoryItemAdd(item, {});
        rig.hubs().common_impl.CountInv(c.slot);
      });
      rig.Wait(1.0);
      EXPECT_EQ(rig.scene().Find(count)->Get(platform::Str::text_p1), std::to_string(part));
    }
    const std::vector<std::string> items = rig.Items();
    EXPECT_EQ(std::count(items.begin(), items.end(), item), 1);
  }
}

}  // namespace
}  // namespace game
