// Developer keys and jumps against the player's saved game. A player run
// ignores every developer key; a cheat run acts on them, but a jump to a
// chapter this build does not hold, or one made without a player, is refused
// before anything is written; a start in chapter 1 on a profile that finished
// it never saves chapter 2's room as chapter 1's.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/developer_start.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/module_paths.h"
#include "support/menu/menu_rig.h"
#include "support/platform/player_profile.h"
#include "support/platform/saved_profiles.h"

#ifdef HOG_CHEATS
#include "game/shared/cheater/cheater_module.h"
#include "game/shared/cheater/review_mode.h"
#include "game/shared/hubs.h"
#endif

namespace game {
namespace {

using testing_support::kLaunchSeconds;
using testing_support::MenuRig;
using testing_support::SavedProfileFiles;
using testing_support::Story;

constexpr double kIntroSeconds = 120.0;  // chapter 1's intro video
constexpr int kF1 = 112;
constexpr int kF2 = 113;
constexpr int kF3 = 114;
constexpr int kF4 = 115;
constexpr int kF12 = 123;
constexpr int kHome = 36;
constexpr int kU = 85;

// Every code the developer tools read: the console's hot keys (both Insert
// codes), the digits that follow Alt, F1..F12 and Pause.
std::vector<int> DeveloperKeyCodes() {
  std::vector<int> codes = {0,  16, 18, 19, 32, 33, 34,  35,  36,  45,  46,  67,  73,  81,  83,
                            84, 85, 88, 90, 98, 99, 100, 102, 104, 105, 107, 109, 144, 187, 189};
  for (int digit = 48; digit <= 57; ++digit) codes.push_back(digit);
  for (int f = kF1; f <= kF12; ++f) codes.push_back(f);
  return codes;
}

platform::DeviceProfile Device(bool cheat) {
  platform::DeviceProfile device;
  device.cheat_build = cheat;
  device.editor_build = cheat;
  return device;
}

void StartLevel1(MenuRig& rig) {
  const auto start = platform::StartTrigger::Make("level1");
  ASSERT_TRUE(start);
  ASSERT_TRUE(RequestDeveloperStart(rig.platform(), std::string(paths::kCommon), *start));
}

bool Done(MenuRig& rig, const std::string& event) {
  const ProfileRecord& record = rig.world().record();
  const auto set = record.progress.find("std");
  if (set == record.progress.end()) return false;
  const auto entry = set->second.events.find(event);
  return entry != set->second.events.end() && entry->second.done == 1;
}

// The player's saved game in chapter 1, its first room on screen and its
// intro video over, so only a key could change the story.
void InChapter1(MenuRig& rig) {
  testing_support::AddPlayerProfile(rig.platform().profiles());
  ConsentGiven(rig);
  StartLevel1(rig);
  for (double t = 0.0; t < kIntroSeconds && !Done(rig, "beg_level1"); t += 0.5) rig.Advance(0.5);
  rig.Advance(1.0);
  ASSERT_TRUE(rig.world().Has("level1"));
  ASSERT_EQ(rig.Current(), "rm_mediumsstudy");
  ASSERT_TRUE(Done(rig, "beg_level1"));
}

std::filesystem::path DataDir(const MenuRig& rig) { return rig.dir().path() / "data"; }

TEST(DeveloperKeys, APlayerRunIgnoresEveryDeveloperKeyAndWritesNothing) {
  MenuRig rig({.device = Device(false)});
  InChapter1(rig);
  const testing_support::SavedFiles saved = SavedProfileFiles(DataDir(rig));
  const std::string story = Story(rig.world().record());
  const int switches = rig.LogCount("level switch: requested");
  ASSERT_FALSE(saved.empty());

  for (int code : DeveloperKeyCodes()) {
    rig.platform().Key(code);
    rig.platform().Key(code, {.alt = true});
    rig.Advance(0.05);
  }
  rig.Advance(2.0);

  EXPECT_EQ(SavedProfileFiles(DataDir(rig)), saved) << "nothing written";
  EXPECT_EQ(Story(rig.world().record()), story);
  EXPECT_EQ(rig.LogCount("level switch: requested"), switches) << "no chapter jump";
  EXPECT_TRUE(rig.world().Has("level1"));
  EXPECT_EQ(rig.Current(), "rm_mediumsstudy");
  EXPECT_FALSE(rig.world().Has("cheater")) << "no console in a player run";
  EXPECT_FALSE(std::filesystem::exists(DataDir(rig) / "screenshots")) << "no review mode";
}

#ifdef HOG_CHEATS

TEST(DeveloperKeys, ACheatRunActsOnTheKeys) {
  struct Case {
    const char* what;
    int key;
    std::function<bool(MenuRig&)> acted;
  };
  const Case cases[] = {
      {"F1 starts chapter 1 afresh", kF1,
       [](MenuRig& r) { return r.LogCount("common.Start('level1','1');") > 0; }},
      {"U unlocks the bonus chapter and saves it", kU,
       [](MenuRig& r) {
         const auto record = testing_support::SavedCurrentRecord(DataDir(r));
         return record && record->bonusunlock == true;
       }},
      {"F12 opens review mode", kF12,
       [](MenuRig& r) {
         auto* console = r.world().FindAs<CheaterModule>(CheaterModule::kName);
         return console && console->review().On();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MenuRig rig({.device = Device(true)});
    InChapter1(rig);
    rig.platform().Key(c.key);
    rig.Advance(0.5);
    EXPECT_TRUE(c.acted(rig));
  }
}

TEST(DeveloperKeys, AJumpToAChapterThisBuildLacksIsRefusedBeforeAnythingIsWritten) {
  MenuRig rig({.device = Device(true)});
  InChapter1(rig);
  const testing_support::SavedFiles saved = SavedProfileFiles(DataDir(rig));
  const std::string story = Story(rig.world().record());
  const int switches = rig.LogCount("level switch: requested");
  struct Case {
    int key;
    const char* chapter;
  };
  const Case cases[] = {{kF3, "level3"}, {kF4, "levelext"}, {kHome, "levelext"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A chapter with a table is in the build, even before all its rooms are.
    const game::ChapterEntry* entry = game::DefaultChapterCatalogue()->Find(c.chapter);
    if (entry && entry->spec) continue;
    const std::string refusal = std::string("developer jump to '") + c.chapter +
                                "' refused: this build has no such chapter";
    const int refused = rig.LogCount(refusal);
    rig.platform().Key(c.key);
    rig.Advance(2.0);
    EXPECT_EQ(rig.LogCount(refusal), refused + 1);
    EXPECT_EQ(rig.LogCount("level switch: requested"), switches);
    EXPECT_EQ(SavedProfileFiles(DataDir(rig)), saved);
    EXPECT_EQ(Story(rig.world().record()), story);
    EXPECT_TRUE(rig.world().Has("level1"));
  }
}

TEST(DeveloperKeys, F1InTheMenuWithoutAPlayerStartsNothingAndAsksForOne) {
  MenuRig rig({.device = Device(true)});
  ConsentGiven(rig);
  for (double t = 0.0; t < kLaunchSeconds && rig.Current() != "rm_menu"; t += 0.5) rig.Advance(0.5);
  rig.Advance(1.0);
  ASSERT_EQ(rig.Current(), "rm_menu");
  ASSERT_TRUE(rig.WindowOpen("addprofile"));
  // Put away, so the key's own opening shows.
  auto* window = rig.world().FindAs<WindowWidget>(WindowWidget::kName);
  ASSERT_TRUE(window);
  rig.Run([&](World&) { window->Hide(std::string("wnd_dialog_addprofile")); });
  rig.Advance(1.0);
  ASSERT_FALSE(rig.WindowOpen("addprofile"));
  const testing_support::SavedFiles saved = SavedProfileFiles(DataDir(rig));

  rig.platform().Key(kF1);
  rig.Advance(2.0);

  EXPECT_EQ(rig.LogCount("developer jump to 'level1' refused: no current profile"), 1);
  EXPECT_EQ(rig.LogCount("level switch: requested"), 0);
  EXPECT_FALSE(rig.world().Has("level1"));
  EXPECT_EQ(rig.Current(), "rm_menu");
  EXPECT_TRUE(rig.WindowOpen("addprofile"));
  EXPECT_TRUE(rig.platform().profiles().Names().empty()) << "no profile made silently";
  EXPECT_EQ(SavedProfileFiles(DataDir(rig)), saved);
}

#endif  // HOG_CHEATS

TEST(DeveloperStartOnAFinishedChapter, StartsChapter1WithoutSavingChapter2sRoomAsItsOwn) {
  MenuRig rig;
  testing_support::AddPlayerProfile(rig.platform().profiles());
  // Through the world, whose record the closing of the run writes back.
  rig.Run([](World& w) {
    w.record() = testing_support::StoryRecordAtStartOf("level2");
    ASSERT_TRUE(w.hubs().common.SaveAll());
  });
  ConsentGiven(rig);
  ASSERT_EQ(
      testing_support::SavedCurrentRecord(DataDir(rig))->progress.at("std").common.currentroom,
      "rm_villagesquare");
  StartLevel1(rig);
  // The start's first save comes with the entry into the first room.
  for (int i = 0; i < 30; ++i) {
    const auto record = testing_support::SavedCurrentRecord(DataDir(rig));
    ASSERT_TRUE(record);
    const ProgressCommon& story = record->progress.at("std").common;
    ASSERT_FALSE(story.chapter == "level1" && story.currentroom == "rm_villagesquare")
        << "after " << i * 0.1 << " s";
    rig.Advance(0.1);
  }
  EXPECT_TRUE(rig.world().Has("level1"));
  EXPECT_EQ(rig.Current(), "rm_mediumsstudy");
  rig.platform().Close();
  const auto record = testing_support::SavedCurrentRecord(DataDir(rig));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->progress.at("std").common.chapter, "level1");
  EXPECT_EQ(record->progress.at("std").common.currentroom, "rm_mediumsstudy");
}

}  // namespace
}  // namespace game
