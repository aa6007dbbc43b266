/*
 * Exercises the profile operations against a real profile folder: creating a fresh record,
 * resetting a progress set, selecting a profile, saving, and recovering from damaged or
 * half-written files. ProfilesWorld supplies the world, the store and the folder, and Wire puts
 * the rules layer, a fake menu and recording dialogs on top. Tests change the record in memory,
 * call an operation, then compare memory with the JSON on disk, since the two may rightly differ
 * until a save. After env.Restart the world is a new one, and Wire has to run again before
 * anything else is used.
 */
#include "game/shared/common/profiles.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/common/menu_room_calls.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "platform/atomic_file.h"
#include "support/platform/profiles_world.h"

namespace game {
namespace {

using platform::Value;

constexpr std::string_view kFakeMenuPath = "tests/profiles/rm_menu";

// The menu room's profile label, as far as the profile operations see it.
class FakeMenu : public GameModule, public MenuRoomCalls {
 public:
  // The module carries the name rm_menu although it is registered under a path of its own, so it
  // can take the place of the menu room without loading the real one.
  FakeMenu() : GameModule("rm_menu") {}
  // Keeps each label instead of only the last, so a test can tell one update from several.
  void SetProfileText(const std::string& name) override { labels.push_back(name); }
  std::vector<std::string> labels;
};

// Opened in binary mode so that the text equals the bytes on disk, without any translation of line
// ends.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The constructor wires the first world, so a test can use profiles, menu and the recording lists
// at once. No profile exists yet at that point.
class ProfilesTest : public ::testing::Test {
 protected:
  ProfilesTest() { Wire(); }

  // The rules layer and fakes of the dialogs and the chapter load on the
  // current world.
  void Wire() {
    // The world is fetched afresh on each call because a restart replaces it. Everything below,
    // including menu and profiles, then belongs to the new world.
    World& w = env.world();
    w.platform().modules().Register(std::string(kFakeMenuPath),
                                    [] { return std::make_unique<FakeMenu>(); });
    w.LoadModule(paths::kCommonImpl);
    w.FindAs<CommonImplModule>("common_impl")->Init();
    menu = dynamic_cast<FakeMenu*>(w.LoadModule(kFakeMenuPath));
    // Emptied on each wiring, so after a restart the lists show only what the new world did.
    dialogs.clear();
    gamemodes.clear();
    w.hubs().common.DialogWindowShow = [this](const std::string& d,
                                              const std::optional<std::string>& p, bool) {
      dialogs.push_back(d + ":" + p.value_or(""));
    };
    w.hubs().common.UpdateGameMode = [this](int mode) { gamemodes.push_back(mode); };
    profiles = std::make_unique<Profiles>(w);
  }

  // The stored record of the only profile, as a value.
  Value StoredRecord() {
    // A test with two stored records would fail this count. The early return keeps files[0] from
    // being read when the folder holds none.
    const std::vector<std::string> files = RecordFiles();
    EXPECT_EQ(files.size(), 1u);
    if (files.empty()) return Value();
    return Value::parse(ReadText(env.profiles_folder() / files[0]));
  }
  // Picks the per-profile records out of the folder. The profile list is excluded by name, and the
  // check of the last five characters drops names such as "x.json.tmp", which contain ".json" but
  // do not end in it.
  std::vector<std::string> RecordFiles() {
    std::vector<std::string> out;
    for (const std::string& f : env.FilesWith(".json"))
      if (f != "profiles.json" && f.size() > 5 && f.substr(f.size() - 5) == ".json")
        out.push_back(f);
    return out;
  }

  // Declared before profiles and therefore destroyed after it, so the world outlives the object
  // that was built on it.
  testing_support::ProfilesWorld env;
  FakeMenu* menu = nullptr;
  std::unique_ptr<Profiles> profiles;
  std::vector<std::string> dialogs;
  std::vector<int> gamemodes;
};

// Collects the top-level keys as a set, so a comparison reports missing and surplus keys alike and
// does not depend on their order.
std::set<std::string> Keys(const Value& v) {
  std::set<std::string> out;
  for (auto it = v.begin(); it != v.end(); ++it) out.insert(it.key());
  return out;
}

TEST_F(ProfilesTest, ProfileInitMakesTheFreshRecord) {
  profiles->SetProject({"Game", "1.0"});
  // Leftovers from an earlier profile: the initialisation must bring gamemode back to 0, and
  // bonusunlock must vanish from the key set checked below.
  env.world().record().gamemode = 2;
  env.world().record().bonusunlock = true;
  profiles->ProfileInit();
  const Value r = ProfileRecordToValue(env.world().record());

  EXPECT_EQ(Keys(r),
            (std::set<std::string>{"project", "gamemode", "gamemode_custom", "inventory_autohide",
                                   "currentprogress", "progress", "task_current", "achievements",
                                   "collectibles2", "collect", "investigation",
                                   "level1_progress_count", "level2_progress_count",
                                   "level3_progress_count", "levelext_progress_count"}));
  EXPECT_EQ(r["project"], (Value{{"name", "Game"}, {"version", "1.0"}}));
  EXPECT_EQ(r["gamemode"], 0);
  // Comparing the dump checks the number types too: 60.0 is a floating-point value, and an integer
  // 60 would be written without the fraction.
  EXPECT_EQ(r["gamemode_custom"].dump(),
            R"({"cursor":true,"hint":true,"hint_value":60.0,"plus_inv":true,"skip":true,)"
            R"("skip_value":60.0,"sparkle_area":true,"tasks":true,"text":true,"tutorial":true})");
  EXPECT_EQ(r["inventory_autohide"], false);
  EXPECT_EQ(r["currentprogress"], "std");
  EXPECT_EQ(r["task_current"], "none");
  EXPECT_EQ(r["investigation"], 1);
  EXPECT_EQ(r["levelext_progress_count"], 0);

  // The four progress types and the chapter each one starts in. The names do not follow one
  // pattern: "exp" starts in plain "level".
  const std::vector<std::pair<std::string, std::string>> chapters = {
      {"std", "level1"}, {"ext", "levelext"}, {"scr", "levelscr"}, {"exp", "level"}};
  EXPECT_EQ(r["progress"].size(), 4u);
  for (const auto& [type, chapter] : chapters) {
    // No currentroom key appears in the text, so a room that was never entered is left out of the
    // record and not written as null.
    EXPECT_EQ(r["progress"][type].dump(),
              R"({"common":{"chapter":")" + chapter +
                  R"(","gamestart":false,"gamewin":false,"hinttimer":0.0}})")
        << type;
  }

  const Value& a = r["achievements"];
  // The 21 single achievements plus the two bookkeeping entries, count and found.
  EXPECT_EQ(a.size(), 21u + 2u);
  EXPECT_EQ(a["ho_three_obj_three"], (Value{{"done", 0}}));
  EXPECT_EQ(a["get_collect_2"], (Value{{"done", 0}}));
  EXPECT_EQ(a["count"]["win_mg_one_min"], 0);
  EXPECT_EQ(a["count"]["hard_mode"], Value::array());
  EXPECT_EQ(a["found"], Value::array());
  // 24 objects and the count make 25.
  EXPECT_EQ(r["collectibles2"].size(), 25u);
  EXPECT_EQ(r["collectibles2"]["count"], 0);
  EXPECT_EQ(r["collectibles2"]["get_collect2_obj_24"], (Value{{"done", false}}));
  EXPECT_EQ(r["collect"], (Value{{"objects_name", Value::array()}}));
}

// The project is optional in the record. Without SetProject it must stay absent and not become an
// empty name and version.
TEST_F(ProfilesTest, ProfileInitWithoutAProjectLeavesItAbsent) {
  profiles->ProfileInit();
  EXPECT_FALSE(env.world().record().project.has_value());
}

// One reset: the progress type, whether the old common part is handed over, the chapter expected
// afterwards, and whether the hard mode list must be emptied.
struct ResetCase {
  const char* type;
  bool kept;
  const char* chapter;
  bool hard_mode_emptied;
};

class ProfilesResetTest : public ProfilesTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ProfilesResetTest, ResetDropsTheSetAndKeepsOnlyTheWinFlag) {
  const ResetCase& c = GetParam();
  profiles->ProfileInit();
  ProfileRecord& r = env.world().record();
  ProgressSet& set = r.progress.at(c.type);
  // Every field gets a value other than its fresh one, so each check after the reset can tell a
  // cleared field from one that was never touched.
  set.common.gamewin = true;
  set.common.gamestart = true;
  set.common.currentroom = "rm_hall";
  set.common.hinttimer = 0.5;
  set.events["win_mglock"].done = 1;
  r.tutorial = Value{{"done", 0}};
  r.task_current = "task1_1";
  r.inventory_autohide = true;
  r.investigation = 7;
  r.progress_count["level2"] = 3;
  (*r.achievements)["count"]["hard_mode"] = {2};
  r.progress.at("ext").events["use_x"].done = 1;  // another set stays as it is
  // A copy taken before the reset. It carries the room, the timer and gamestart as well, yet only
  // gamewin may come back out of it.
  const std::optional<ProgressCommon> save =
      c.kept ? std::optional<ProgressCommon>(set.common) : std::nullopt;

  profiles->ProgressReset(c.type, save);

  const ProgressSet& after = r.progress.at(c.type);
  EXPECT_TRUE(after.events.empty());
  EXPECT_EQ(after.common.gamewin, c.kept);
  EXPECT_EQ(after.common.gamestart, false);
  EXPECT_FALSE(after.common.currentroom.has_value());
  EXPECT_EQ(after.common.hinttimer, 0.0);
  EXPECT_EQ(after.common.chapter, c.chapter);
  EXPECT_FALSE(r.tutorial.has_value());
  EXPECT_EQ(r.task_current, "none");
  EXPECT_FALSE(r.inventory_autohide);
  EXPECT_EQ(r.investigation, 1);
  EXPECT_EQ(r.progress_count.at("level2"), 0);
  // The list held 2 before the call. It is emptied only when std is reset with its common part
  // handed over; in the other rows the 2 must still be there.
  EXPECT_EQ((*r.achievements)["count"]["hard_mode"],
            c.hard_mode_emptied ? Value::array() : Value({2}));
  // Skipped for the ext row, where use_x belongs to the very set that was reset.
  if (std::string(c.type) != "ext") {
    EXPECT_EQ(r.progress.at("ext").events.count("use_x"), 1u);
  }
}

// The std type comes twice because the hand-over decides there: with it gamewin survives and the
// hard mode list is emptied, without it gamewin is lost and the list stays.
INSTANTIATE_TEST_SUITE_P(Types, ProfilesResetTest,
                         ::testing::Values(ResetCase{"std", true, "level1", true},
                                           ResetCase{"std", false, "level1", false},
                                           ResetCase{"ext", true, "levelext", false},
                                           ResetCase{"scr", true, "levelscr", false},
                                           ResetCase{"exp", true, "level", false}));

TEST_F(ProfilesTest, ResetOfAnUnknownTypeChangesNothing) {
  profiles->ProfileInit();
  // The dump of the whole record serves as a snapshot, so a change to any stored field would be
  // noticed.
  const std::string before = ProfileRecordToValue(env.world().record()).dump();
  profiles->ProgressReset("zzz", std::nullopt);
  EXPECT_EQ(ProfileRecordToValue(env.world().record()).dump(), before);
  EXPECT_TRUE(env.platform().log().Contains("'zzz' is no progress type"));
}

// Only spaces count as blanks: "  Ann  " becomes "Ann" and three spaces become an empty name,
// while a tab at either end stays. The space inside "Ann Lee" is kept.
TEST(ProfilesNameTrimTest, RemovesOnlyLeadingAndTrailingBlanks) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  Ann  ", "Ann"}, {"Ann Lee", "Ann Lee"}, {" Ann Lee ", "Ann Lee"},
      {"Ann\t", "Ann\t"}, {"\tAnn", "\tAnn"},     {"   ", ""},
      {"", ""},           {"Ann", "Ann"}};
  for (const auto& [in, out] : cases)
    EXPECT_EQ(Profiles::ProfileNameTrim(in), out) << "'" << in << "'";
}

TEST_F(ProfilesTest, SettingANewProfileSavesAFreshRecordAndOpensNoBox) {
  ASSERT_EQ(env.store().Add("Ann"), 1);
  env.world().record().gamemode = 1;  // as loading the framework leaves it
  // Passing true starts the profile on a fresh record, so the 1 left in memory does not reach the
  // file, where gamemode is 0.
  profiles->ProfileSet("Ann", true);

  const Value stored = StoredRecord();
  EXPECT_EQ(stored["gamemode"], 0);
  EXPECT_EQ(stored["progress"].size(), 4u);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(menu->labels, std::vector<std::string>{"Ann"});
  EXPECT_EQ(env.store().GetCurrent().name, "Ann");
}

TEST_F(ProfilesTest, SettingAnExistingProfileLoadsAndWritesItBackUnchanged) {
  ASSERT_EQ(env.store().Add("Ann"), 1);
  // Ann is added but never selected, so Bob's is the only record file and StoredRecord can be
  // used.
  ASSERT_EQ(env.store().Add("Bob"), 2);
  profiles->ProfileSet("Bob", true);
  env.world().record().gamemode = 2;
  env.world().record().progress.at("std").events["opn_hall"].done = 1;
  // A field this version does not know. It has to survive both the load and the write back, or an
  // older game would strip data from a newer profile.
  env.world().record().extra["from_a_newer_version"] = 1.5;
  profiles->SaveAll();
  const Value saved = StoredRecord();

  // Memory is wiped so that the values checked below can only have come from the file.
  env.world().record() = ProfileRecord{};
  dialogs.clear();
  profiles->ProfileSet("Bob", false);

  EXPECT_EQ(StoredRecord().dump(), saved.dump());
  EXPECT_EQ(env.world().record().gamemode, 2);
  EXPECT_EQ(gamemodes, std::vector<int>{2});
  // Profiles are numbered from 1 in the order of adding, as the results of Add show, so Bob is 2.
  EXPECT_EQ(profiles->selected(), 2);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(env.platform().timers().IsPlaying(Profiles::kFpsTimer));
  EXPECT_DOUBLE_EQ(env.platform().timers().Remaining(Profiles::kFpsTimer),
                   Profiles::kFpsCheckSeconds);
}

TEST_F(ProfilesTest, DamagedRecordOpensCorruptKeepsTheFileAsideAndSavesAFreshOne) {
  ASSERT_EQ(env.store().Add("Ann"), 1);
  profiles->ProfileSet("Ann", true);
  const std::string record_file = RecordFiles().at(0);
  // JSON cut off in the middle of an object, which no parser can accept.
  const std::string garbage = R"({"gamemode": 2, "progress": {"std": )";
  {
    std::ofstream out(env.profiles_folder() / record_file, std::ios::binary | std::ios::trunc);
    out << garbage;
  }
  // With the backup gone there is no second copy to fall back on, so the load has to treat the
  // record as damaged.
  std::filesystem::remove(platform::BackupPath(env.profiles_folder() / record_file));

  profiles->ProfileSet("Ann", false);

  EXPECT_EQ(dialogs, std::vector<std::string>{"common:corrupt"});
  // The game mode is not applied when the record could not be read, although the broken text still
  // contains a 2.
  EXPECT_TRUE(gamemodes.empty());
  const std::vector<std::string> aside = env.FilesWith(".damaged-");
  ASSERT_EQ(aside.size(), 1u);
  // The file set aside must hold the broken text byte for byte, while the record under the normal
  // name is already the fresh one with gamemode 0.
  EXPECT_EQ(ReadText(env.profiles_folder() / aside[0]), garbage);
  EXPECT_EQ(StoredRecord()["gamemode"], 0);
  EXPECT_TRUE(env.platform().log().Contains("are damaged"));
}

TEST_F(ProfilesTest, NoProfileClearsTheLabelAndOpensTheAddProfileDialog) {
  profiles->ProfileCheck();
  EXPECT_EQ(menu->labels, std::vector<std::string>{""});
  EXPECT_EQ(dialogs, std::vector<std::string>{"addprofile:new"});
}

TEST_F(ProfilesTest, DamagedProfileListOpensCorrupt) {
  std::filesystem::create_directories(env.profiles_folder());
  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before the restart reads the list.
  std::ofstream(env.profiles_folder() / "profiles.json") << "not json";
  env.Restart();
  Wire();
  profiles->ProfileCheck();
  EXPECT_EQ(dialogs, std::vector<std::string>{"common:corrupt"});
}

TEST_F(ProfilesTest, UnknownProfileNameChangesNothing) {
  ASSERT_EQ(env.store().Add("Ann"), 1);
  profiles->ProfileSet("Ann", true);
  // Set in memory but not saved. Memory must keep the 3 and the file its 0, which shows that the
  // failed selection neither loaded nor saved anything.
  env.world().record().gamemode = 3;
  profiles->ProfileSet("Nobody", true);
  EXPECT_EQ(env.store().GetCurrent().name, "Ann");
  EXPECT_EQ(env.world().record().gamemode, 3);
  EXPECT_EQ(StoredRecord()["gamemode"], 0);
  EXPECT_TRUE(env.platform().log().Contains("no profile 'Nobody'"));
}

TEST_F(ProfilesTest, SaveInterruptedBeforeTheRenameLeavesTheOldRecordReadable) {
  ASSERT_EQ(env.store().Add("Ann"), 1);
  profiles->ProfileSet("Ann", true);
  env.world().record().gamemode = 2;
  ASSERT_TRUE(profiles->SaveAll());
  const std::filesystem::path file = env.profiles_folder() / RecordFiles().at(0);
  // The next save died after writing half of its temporary file.
  std::string next = ReadText(file);
  // The 12 characters replaced are the quoted key (10), the colon and the digit. Should the text
  // be missing, replace throws and the test fails instead of going on with an unchanged record.
  next.replace(next.find("\"gamemode\":2"), 12, "\"gamemode\":3");
  std::ofstream(file.string() + ".tmp", std::ios::binary) << next.substr(0, next.size() / 2);
  // The backup gets a broken temporary file as well, so neither leftover may be mistaken for a
  // record.
  std::ofstream(platform::BackupPath(file).string() + ".tmp", std::ios::binary) << "{";

  env.Restart();
  Wire();
  ASSERT_TRUE(profiles->LoadCurrent());
  EXPECT_EQ(env.world().record().gamemode, 2);
  env.world().record().gamemode = 1;
  // The leftover temporary files must not block the next save. The second restart then proves that
  // the new value 1 really reached the disk.
  EXPECT_TRUE(profiles->SaveAll());
  env.Restart();
  Wire();
  ASSERT_TRUE(profiles->LoadCurrent());
  EXPECT_EQ(env.world().record().gamemode, 1);
}

TEST_F(ProfilesTest, PublishedEntriesReachTheOperations) {
  CommonProfiles& hub = env.world().hubs().common;
  // The hub entries are called through the hub from here on, so this shows that they lead to the
  // same operations as the direct calls above.
  profiles->Publish(hub);
  ASSERT_EQ(env.store().Add("Ann"), 1);
  hub.ProfileSetIos("Ann", true);  // portable layout: on everywhere
  EXPECT_EQ(StoredRecord()["gamemode"], 0);
  EXPECT_EQ(hub.ProfileNameTrim("  x "), "x");
}

}  // namespace
}  // namespace game
