/*
 * Runs ProfileStore on real folders below the system's temporary directory and checks the files it
 * leaves as well as what it returns. Reopen builds a new store on folder_, which stands for a
 * restart, so the usual path is to save through one store, alter files by hand, reopen and load.
 * AnnaSavedTwice gives the common start: a main record and a backup that differ, so a test can
 * tell which one was read. Reopen destroys the earlier store, so references to it must not be used
 * afterwards, while log_ gathers lines for the whole test.
 */
#include "platform/profile_store.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/atomic_file.h"

namespace platform {
namespace {
namespace fs = std::filesystem;
using State = ProfileStore::CurrentState;
using Names = std::vector<std::string>;

class ProfileStoreTest : public ::testing::Test {
 protected:
  // The process id and the counter give each test its own root, so test programs running at the
  // same time do not share files. folder_ is only named here, not created, because some tests
  // check whether the store creates it.
  ProfileStoreTest() {
    static int n = 0;
    root_ =
        fs::temp_directory_path() / fmt::format("hog_profile_store_test_{}_{}", ::getpid(), n++);
    // An earlier process with the same id may have left a folder of this name; its files would
    // otherwise show up in the test.
    fs::remove_all(root_);
    fs::create_directories(root_);
    folder_ = root_ / "profiles";
  }
  ~ProfileStoreTest() override {
    // With an error code the removal does not throw on file system errors; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // A new store on the folder, as at the next start of the game.
  ProfileStore& Reopen() {
    // The new store is built before the assignment destroys the old one, so the old store's
    // destructor runs after the new one has opened the folder.
    store_ = std::make_unique<ProfileStore>(log_, folder_);
    return *store_;
  }
  fs::path Index() const { return folder_ / "profiles.json"; }
  // The record file of the only profile file in the folder.
  fs::path OnlyRecord() const {
    // Backups end in ".json.bak" and so fail the suffix test. The size check comes first because
    // size() - 5 would wrap around for a shorter name.
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(folder_)) {
      const std::string n = e.path().filename().string();
      if (n != "profiles.json" && n.size() > 5 && n.substr(n.size() - 5) == ".json")
        found.push_back(e.path());
    }
    // A fatal assertion cannot be used in a function that returns a value, so a wrong count is
    // reported here and the test goes on with the first match or an empty path.
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? fs::path() : found[0];
  }
  // Names of the files the store has set aside, in whatever order the directory gives them.
  // Callers therefore compare the count, or check that there is just one before they use aside[0].
  std::vector<std::string> Aside() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder_)) {
      const std::string n = e.path().filename().string();
      if (n.find(".damaged-") != std::string::npos) out.push_back(n);
    }
    return out;
  }
  // Overwrites the file in place, without a temporary or a backup, which is how the tests plant
  // damage. The stream closes at the end of the statement, so the text is on disk for the next
  // open. The parent folder must exist, as a failed open goes unnoticed.
  static void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Get(const fs::path& file) { return ReadFile(file).value_or("<missing>"); }

  // One profile "Anna", current, whose record was saved twice: the backup
  // holds {"save": 1}, the main file {"save": 2}.
  ProfileStore& AnnaSavedTwice() {
    ProfileStore& s = Reopen();
    // Position 1 is right only in a folder without profiles, so tests that call this in a loop
    // clear folder_ first.
    EXPECT_EQ(s.Add("Anna"), 1);
    EXPECT_TRUE(s.SetCurrent("Anna"));
    s.Record() = {{"save", 1}};
    EXPECT_TRUE(s.SaveAll());
    // The value has to change, because an unchanged record is not written; this second write is
    // what turns {"save": 1} into the backup.
    s.Record() = {{"save", 2}};
    EXPECT_TRUE(s.SaveAll());
    return s;
  }

  fs::path root_;
  fs::path folder_;
  Log log_;
  // Declared after log_ so that it is destroyed before the log it was built with.
  std::unique_ptr<ProfileStore> store_;
};

TEST_F(ProfileStoreTest, StartsEmptyAndWritesNothingUntilAsked) {
  ProfileStore& s = Reopen();
  EXPECT_EQ(s.GetCurrent().state, State::NoProfile);
  EXPECT_EQ(s.Names(), Names{});
  EXPECT_EQ(s.Record(), Value::object());
  EXPECT_FALSE(s.LoadCurrent());
  // Neither opening, nor reading, nor a failed load may create the folder.
  EXPECT_FALSE(fs::exists(folder_));
}

// Add returns the profile's position counted from 1, and 0 when nothing was added. Adding alone
// makes no profile current.
TEST_F(ProfileStoreTest, AddsInOrderAndRefusesBadNames) {
  ProfileStore& s = Reopen();
  EXPECT_EQ(s.Add("Zoe"), 1);
  EXPECT_EQ(s.Add("anna"), 2);
  EXPECT_EQ(s.Add("Anna"), 3);  // case matters here; the game checks case itself
  EXPECT_EQ(s.Add("Zoe"), 0);
  EXPECT_EQ(s.Add(""), 0);
  EXPECT_EQ(s.Add("bad\xc3"), 0);
  EXPECT_EQ(s.GetCurrent().state, State::NoProfile);
  EXPECT_FALSE(s.SetCurrent("zoe"));
  ASSERT_TRUE(s.SetCurrent("anna"));
  EXPECT_EQ(s.GetCurrent().name, "anna");
  ASSERT_TRUE(s.SaveAll());

  ProfileStore& again = Reopen();
  // The order is that of adding, not of the alphabet, and it has to survive the restart.
  EXPECT_EQ(again.Names(), (Names{"Zoe", "anna", "Anna"}));
  EXPECT_EQ(again.GetCurrent().state, State::Ok);
  EXPECT_EQ(again.GetCurrent().name, "anna");
}

TEST_F(ProfileStoreTest, ANewProfileHasNoRecordUntilSaved) {
  ProfileStore& s = Reopen();
  ASSERT_EQ(s.Add("Anna"), 1);
  ASSERT_TRUE(s.SetCurrent("Anna"));
  s.Record() = {{"fresh", true}};
  // The failed load leaves the record in memory untouched, so the game can go on with it and the
  // save below can store it.
  EXPECT_FALSE(s.LoadCurrent());
  EXPECT_TRUE(log_.Contains("no saved record"));
  EXPECT_EQ(s.Record(), (Value{{"fresh", true}}));
  ASSERT_TRUE(s.SaveAll());
  // Emptied so that the value checked below can only have come from the file.
  s.Record() = Value::object();
  ASSERT_TRUE(s.LoadCurrent());
  EXPECT_EQ(s.Record(), (Value{{"fresh", true}}));
}

TEST_F(ProfileStoreTest, RecordRoundTripKeepsUnknownFieldsAndNumberKinds) {
  ProfileStore& s = Reopen();
  ASSERT_EQ(s.Add("Anna"), 1);
  ASSERT_TRUE(s.SetCurrent("Anna"));
  // "big" is 2^53 + 1, which a double cannot hold: read as a float it would come back as
  // 9007199254740992.
  const Value record = {
      {"gamemode", 1},
      {"progress",
       {{"std",
         {{"common", {{"gamestart", true}, {"hinttimer", 0.0}, {"chapter", "level1"}}},
          {"ev_a", {{"done", 1}, {"start", 0}, {"skiptimer", 1.0}, {"found", {"x", "y"}}}}}}}},
      {"from_a_newer_version", {{"deep", {1, 1.0, true, nullptr, "1", -0.5}}}},
      {"big", 9007199254740993LL},
  };
  s.Record() = record;
  ASSERT_TRUE(s.SaveAll());

  ProfileStore& again = Reopen();
  ASSERT_TRUE(again.LoadCurrent());
  const Value& got = again.Record();
  EXPECT_EQ(got, record);
  // JSON equality counts 1 and 1.0 as equal, so the comparison above would miss a number that
  // changed kind; the kinds are checked one by one.
  const Value& deep = got["from_a_newer_version"]["deep"];
  EXPECT_TRUE(deep[0].is_number_integer());
  EXPECT_TRUE(deep[1].is_number_float());
  EXPECT_TRUE(deep[2].is_boolean());
  EXPECT_TRUE(got["progress"]["std"]["common"]["hinttimer"].is_number_float());
  EXPECT_TRUE(got["progress"]["std"]["ev_a"]["skiptimer"].is_number_float());
  EXPECT_EQ(got["big"].get<long long>(), 9007199254740993LL);
}

// Each name here would cause trouble if used as a file name: some climb out of the folder, some
// collide with the profile list, some are special to a shell or system.
TEST_F(ProfileStoreTest, NamesNeverBecomePaths) {
  const Names names = {"../escape",     "a/b",    "..",          ".",          "profiles",
                       "profiles.json", "x.json", "\\win\\path", "  spaced  ", "Ünïcødé 名前",
                       "/abs",          "~",      "con"};
  ProfileStore& s = Reopen();
  for (const std::string& n : names) ASSERT_GT(s.Add(n), 0) << n;
  for (const std::string& n : names) {
    ASSERT_TRUE(s.SetCurrent(n));
    // Each record holds its own profile's name, so two profiles sharing a file would show up in
    // the last loop.
    s.Record() = {{"who", n}};
    ASSERT_TRUE(s.SaveAll()) << n;
  }
  // The files allowed are the list, the records named p plus 16 hex digits, and a backup of
  // either.
  const std::regex allowed(R"(profiles\.json(\.bak)?|p[0-9a-f]{16}\.json(\.bak)?)");
  int records = 0;
  for (const auto& e : fs::directory_iterator(folder_)) {
    const std::string f = e.path().filename().string();
    EXPECT_TRUE(std::regex_match(f, allowed)) << f;
    // A main record's name has 1 + 16 + 5 = 22 characters; its backup has 26 and the list 13, so
    // only main records are counted.
    if (f.size() == 22) ++records;
  }
  EXPECT_EQ(records, static_cast<int>(names.size()));
  std::vector<std::string> outside;
  for (const auto& e : fs::directory_iterator(root_)) outside.push_back(e.path().filename());
  // A name such as "../escape" taken as a path would have put a file here, next to the folder.
  EXPECT_EQ(outside, Names{"profiles"});

  ProfileStore& again = Reopen();
  EXPECT_EQ(again.Names(), names);
  for (const std::string& n : names) {
    ASSERT_TRUE(again.SetCurrent(n));
    ASSERT_TRUE(again.LoadCurrent());
    EXPECT_EQ(again.Record()["who"], n);
  }
}

TEST_F(ProfileStoreTest, DeleteRemovesTheProfileAndItsFiles) {
  ProfileStore& s = AnnaSavedTwice();
  ASSERT_EQ(s.Add("Bob"), 2);
  // Bob has been added but never saved, so the one record file is Anna's. Its path is taken before
  // the delete, while the file can still be found.
  const fs::path anna = OnlyRecord();
  EXPECT_FALSE(s.Delete("nobody"));
  ASSERT_TRUE(s.Delete("Anna"));
  EXPECT_EQ(s.GetCurrent().state, State::NoProfile);
  EXPECT_EQ(s.Names(), Names{"Bob"});
  EXPECT_FALSE(fs::exists(anna));
  EXPECT_FALSE(fs::exists(BackupPath(anna)));
  // This destroys the store behind s, so the test goes on with a new reference.
  EXPECT_EQ(Reopen().Names(), Names{"Bob"});

  // Deleting another profile keeps the current one.
  ProfileStore& t = Reopen();
  ASSERT_EQ(t.Add("Cid"), 2);
  ASSERT_TRUE(t.SetCurrent("Bob"));
  ASSERT_TRUE(t.Delete("Cid"));
  EXPECT_EQ(t.GetCurrent().name, "Bob");
}

TEST_F(ProfileStoreTest, DamagedRecordFallsBackToItsBackup) {
  AnnaSavedTwice();
  const fs::path record = OnlyRecord();
  // The text breaks off inside a string, as after a write cut short.
  Put(record, "{\"save\": 2, \"trunc");

  ProfileStore& s = Reopen();
  ASSERT_TRUE(s.LoadCurrent());
  EXPECT_EQ(s.Record(), (Value{{"save", 1}}));
  EXPECT_TRUE(log_.Contains("using its backup"));
  const std::vector<std::string> aside = Aside();
  ASSERT_EQ(aside.size(), 1u);
  // The damaged file is moved aside with its content intact, not deleted.
  EXPECT_EQ(Get(folder_ / aside[0]), "{\"save\": 2, \"trunc");

  s.Record()["save"] = 3;
  ASSERT_TRUE(s.SaveAll());
  // The backup still holds 1: the damaged file had been moved away by the load, so this save had
  // no main file to turn into a backup.
  EXPECT_EQ(Get(BackupPath(record)), "{\"save\":1}");
  ASSERT_TRUE(Reopen().LoadCurrent());
  // Read through store_, since the Reopen above has replaced the store that s refers to.
  EXPECT_EQ(store_->Record(), (Value{{"save", 3}}));
}

// A saved mini-game table repeated 50,000 times in one entry: far larger
// than any record the game writes, refused by its size before any parse.
TEST_F(ProfileStoreTest, ARecordLargerThanTheBoundIsRefusedUnreadAndKeptAside) {
  AnnaSavedTwice();
  const fs::path record = OnlyRecord();
  std::string card;
  // The five cards count order down from 5 to 1 and pos up in steps of 98: 561, 659, 757, 855,
  // 953.
  for (int k = 1; k <= 5; ++k)
    card += fmt::format(R"({}{{"obj":"obj_mgpharmacistapprentice_card{}",)"
                        R"("spr":"spr_mgpharmacistapprentice_card{}","order":{},"pos":{}}})",
                        k == 1 ? "" : ",", k, k, 6 - k, 561 + 98 * (k - 1));
  std::string text = R"({"save":2,"progress":{"std":{"win_mgpharmacistapprentice":{"stage":1)";
  // Repeating a key is still well-formed JSON and the braces are closed below, so size is the only
  // ground for refusing this file.
  for (int i = 0; i < 50000; ++i) text += R"(,"mg_tbl":[)" + card + "]";
  text += "}}}}";
  // Guards the test itself: if the bound were raised past this text, the checks below would no
  // longer be about size.
  ASSERT_GT(text.size(), kMaxStoredBytes);
  Put(record, text);

  ProfileStore& s = Reopen();
  ASSERT_TRUE(s.LoadCurrent());
  EXPECT_EQ(s.Record(), (Value{{"save", 1}}));
  EXPECT_TRUE(log_.Contains("refused unread: larger than"));
  EXPECT_TRUE(log_.Contains("using its backup"));
  const std::vector<std::string> aside = Aside();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(fs::file_size(folder_ / aside[0]), text.size()) << "kept as it was";
}

TEST_F(ProfileStoreTest, SavingARecordUnchangedSinceItsLoadLeavesItsFileAndBackupAlone) {
  AnnaSavedTwice();
  const fs::path record = OnlyRecord();
  ProfileStore& s = Reopen();
  ASSERT_TRUE(s.LoadCurrent());
  ASSERT_TRUE(s.SaveAll());
  EXPECT_EQ(Get(record), "{\"save\":2}");
  // The backup shows whether a write took place, which the main file cannot, as it would read the
  // same either way.
  EXPECT_EQ(Get(BackupPath(record)), "{\"save\":1}");  // a rewrite would have made it save 2
  s.Record()["save"] = 3;
  ASSERT_TRUE(s.SaveAll());
  EXPECT_EQ(Get(record), "{\"save\":3}");
  EXPECT_EQ(Get(BackupPath(record)), "{\"save\":2}");
}

TEST_F(ProfileStoreTest, SavingOverADamagedRecordKeepsTheGoodBackup) {
  // In the first round the store itself wrote the good file, so the save has to notice that it has
  // since been damaged. In the second the load already finds the damage and falls back to the
  // backup. Both must end with the same backup and one file set aside.
  for (const bool same_store : {true, false}) {
    SCOPED_TRACE(same_store ? "damaged under the running store" : "damaged before a start");
    fs::remove_all(folder_);
    ProfileStore* s = &AnnaSavedTwice();
    const fs::path record = OnlyRecord();
    Put(record, "[not a record]");
    if (!same_store) {
      s = &Reopen();
      EXPECT_TRUE(s->LoadCurrent());  // only a loaded record is ever saved
    }
    s->Record() = {{"save", 9}};
    ASSERT_TRUE(s->SaveAll());
    EXPECT_EQ(Get(BackupPath(record)), "{\"save\":1}");
    EXPECT_EQ(Aside().size(), 1u);
  }
}

TEST_F(ProfileStoreTest, RecordAndBackupBothDamagedFailsTheLoad) {
  AnnaSavedTwice();
  const fs::path record = OnlyRecord();
  // The two kinds of damage differ: an empty file is not JSON at all, while 42 is valid JSON but
  // not an object.
  Put(record, "");
  Put(BackupPath(record), "42");
  ProfileStore& s = Reopen();
  s.Record() = {{"in", "memory"}};
  EXPECT_FALSE(s.LoadCurrent());
  // A failed load must not clear or half fill the record in memory.
  EXPECT_EQ(s.Record(), (Value{{"in", "memory"}}));
  EXPECT_EQ(Aside().size(), 2u);
  // The fresh record the game saves next is then the one stored.
  ASSERT_TRUE(s.SaveAll());
  ASSERT_TRUE(Reopen().LoadCurrent());
  EXPECT_EQ(store_->Record(), (Value{{"in", "memory"}}));
}

TEST_F(ProfileStoreTest, DamagedIndexFallsBackToItsBackup) {
  ProfileStore& s = AnnaSavedTwice();
  ASSERT_EQ(s.Add("Bob"), 2);  // the backup lists Anna only
  // The only entry has no name, so the list is valid JSON but not a valid list.
  Put(Index(), "{\"format\":1,\"profiles\":[{\"id\":\"p1\"}]}");
  ProfileStore& again = Reopen();
  EXPECT_EQ(again.GetCurrent().state, State::Ok);
  // Bob is lost with the damaged list, as the backup dates from before he was added; Anna's record
  // is a file of its own and still loads in full.
  EXPECT_EQ(again.Names(), Names{"Anna"});
  EXPECT_TRUE(log_.Contains("backup profile list"));
  EXPECT_EQ(Aside().size(), 1u);
  ASSERT_TRUE(again.LoadCurrent());
  EXPECT_EQ(again.Record(), (Value{{"save", 2}}));
}

TEST_F(ProfileStoreTest, DamagedIndexWithoutGoodBackupIsKeptAndRefused) {
  // The longer texts are valid JSON that breaks a rule of the list: format is the number 1,
  // profiles is an array of objects, ids and names are unique, a name is non-empty text, and
  // current is null or a listed id. An id of "profiles" would make the record file profiles.json,
  // the list itself.
  const char* damaged[] = {
      "",
      "{",
      "[]",
      "null",
      R"({"format":2,"current":null,"profiles":[]})",
      R"({"format":"1","current":null,"profiles":[]})",
      R"({"current":null,"profiles":[]})",
      R"({"format":1,"current":null,"profiles":{}})",
      R"({"format":1,"current":null,"profiles":[{"id":"p1","name":"A"},{"id":"p1","name":"B"}]})",
      R"({"format":1,"current":null,"profiles":[{"id":"p1","name":"A"},{"id":"p2","name":"A"}]})",
      R"({"format":1,"current":null,"profiles":[{"id":"../x","name":"A"}]})",
      R"({"format":1,"current":null,"profiles":[{"id":"P1","name":"A"}]})",
      R"({"format":1,"current":null,"profiles":[{"id":"","name":"A"}]})",
      R"({"format":1,"current":null,"profiles":[{"id":"profiles","name":"A"}]})",
      R"({"format":1,"current":null,"profiles":[{"id":"p1","name":7}]})",
      R"({"format":1,"current":null,"profiles":[{"id":"p1","name":""}]})",
      R"({"format":1,"current":null,"profiles":["p1"]})",
      R"({"format":1,"current":"p2","profiles":[{"id":"p1","name":"A"}]})",
      R"({"format":1,"current":1,"profiles":[{"id":"p1","name":"A"}]})",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    Put(Index(), text);
    Put(BackupPath(Index()), "{\"format\":1");
    // Stands for a player's record, which must survive even though no readable list mentions it.
    Put(folder_ / "p1.json", "{\"keep\":1}");
    ProfileStore& s = Reopen();
    EXPECT_EQ(s.GetCurrent().state, State::ListDamaged);
    EXPECT_EQ(s.Names(), Names{});
    EXPECT_EQ(s.Add("New"), 0);
    // Several of the texts do contain a profile "A", so this also checks that nothing from a
    // refused list is used.
    EXPECT_FALSE(s.SetCurrent("A"));
    EXPECT_FALSE(s.Delete("A"));
    EXPECT_FALSE(s.LoadCurrent());
    EXPECT_FALSE(s.SaveAll());
    // From here on every file must be as it was: the store moves or overwrites nothing until
    // ResetDamagedList is called.
    EXPECT_EQ(Get(Index()), text);
    EXPECT_EQ(Get(BackupPath(Index())), "{\"format\":1");
    EXPECT_EQ(Get(folder_ / "p1.json"), "{\"keep\":1}");
    EXPECT_EQ(Aside(), Names{});
  }
  // A file that is not the index at all counts as damaged too.
  fs::remove_all(folder_);
  // A directory where the list should be cannot be read as a file, yet must not be taken for a
  // missing list, which would start the store empty.
  fs::create_directories(Index());
  EXPECT_EQ(Reopen().GetCurrent().state, State::ListDamaged);
}

TEST_F(ProfileStoreTest, ResetDamagedListSetsTheFilesAsideAndStartsOver) {
  fs::create_directories(folder_);
  Put(Index(), "garbage");
  Put(BackupPath(Index()), "more garbage");
  ProfileStore& s = Reopen();
  ASSERT_EQ(s.GetCurrent().state, State::ListDamaged);
  ASSERT_TRUE(s.ResetDamagedList());
  // The second call has no damaged list left to reset, so it returns false.
  EXPECT_FALSE(s.ResetDamagedList());
  EXPECT_EQ(s.GetCurrent().state, State::NoProfile);
  EXPECT_EQ(Aside().size(), 2u);
  ASSERT_EQ(s.Add("Anna"), 1);
  ASSERT_TRUE(s.SetCurrent("Anna"));
  ASSERT_TRUE(s.SaveAll());
  EXPECT_EQ(Reopen().Names(), Names{"Anna"});
  // Still the two old files: the later saves neither removed them nor set more aside.
  EXPECT_EQ(Aside().size(), 2u);
}

TEST_F(ProfileStoreTest, CarryOverYieldsTheUnsavedRecordOnce) {
  ProfileStore& s = AnnaSavedTwice();
  s.Record() = {{"save", 2}, {"gamemode", 3}, {"unsaved", true}};
  // Taken before CarryOver, to show that neither it nor the load that follows writes to disk.
  const std::string index_before = Get(Index());
  const std::string record_before = Get(OnlyRecord());
  s.CarryOver();
  s.Record()["gamemode"] = 1;  // what the framework load does before the chapter load
  ASSERT_TRUE(s.LoadCurrent());
  // gamemode is 3, not 1: the carried record is the one held when CarryOver was called, and the
  // later change is lost.
  EXPECT_EQ(s.Record(), (Value{{"save", 2}, {"gamemode", 3}, {"unsaved", true}}));
  EXPECT_EQ(Get(Index()), index_before);
  EXPECT_EQ(Get(OnlyRecord()), record_before);
  // The carried record is used up by one load, so this one reads the file.
  ASSERT_TRUE(s.LoadCurrent());
  EXPECT_EQ(s.Record(), (Value{{"save", 2}}));
}

TEST_F(ProfileStoreTest, MakingAProfileCurrentCancelsTheCarryOver) {
  ProfileStore& s = AnnaSavedTwice();
  ASSERT_EQ(s.Add("Bob"), 2);
  struct Case {
    const char* what;
    void (*act)(ProfileStore& s);
    bool loads;
    bool carried;
  };
  // The cases share one store and run in this order: Bob has to exist for the second, and the
  // third deletes Anna, after which nothing can be loaded.
  const Case cases[] = {
      {"same profile again", [](ProfileStore& s) { EXPECT_TRUE(s.SetCurrent("Anna")); }, true,
       false},
      {"deleting another profile", [](ProfileStore& s) { EXPECT_TRUE(s.Delete("Bob")); }, true,
       true},
      {"deleting the current profile", [](ProfileStore& s) { EXPECT_TRUE(s.Delete("Anna")); },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.Record() = {{"unsaved", true}};
    s.CarryOver();
    c.act(s);
    EXPECT_EQ(s.LoadCurrent(), c.loads);
    // "unsaved" is there if the record was carried, but also if the load failed, since that leaves
    // memory alone. So the third case expects it although nothing was carried.
    EXPECT_EQ(s.Record().contains("unsaved"), c.carried || !c.loads);
  }
}

TEST_F(ProfileStoreTest, FailedWritesAreReportedAndChangeNothing) {
  Put(root_ / "file", "x");
  // The parent is a plain file, so the folder cannot be created and each write fails. A store
  // takes its folder when built, hence the change before Reopen.
  folder_ = root_ / "file" / "profiles";
  ProfileStore& s = Reopen();
  EXPECT_EQ(s.Add("Anna"), 0);
  EXPECT_EQ(s.Names(), Names{});
  EXPECT_FALSE(s.SaveAll());

  folder_ = root_ / "profiles";
  ProfileStore& t = AnnaSavedTwice();
  const std::string index_before = Get(Index());
  // A non-empty directory in the place of the temporary file: it cannot be opened for writing, and
  // a plain remove does not clear it.
  fs::create_directories(folder_ / "profiles.json.tmp" / "x");
  EXPECT_EQ(t.Add("Bob"), 0);
  EXPECT_FALSE(t.Delete("Anna"));
  // The list in memory must go back to, or stay at, what is on disk, so Bob is not shown and Anna
  // is still current.
  EXPECT_EQ(t.Names(), Names{"Anna"});
  EXPECT_EQ(t.GetCurrent().name, "Anna");
  t.Record() = {{"save", 3}};  // something to write: an unchanged record is not written
  fs::create_directories(TemporaryPath(OnlyRecord()) / "x");
  EXPECT_FALSE(t.SaveAll());
  EXPECT_EQ(Get(Index()), index_before);
  ASSERT_TRUE(t.LoadCurrent());
}

TEST_F(ProfileStoreTest, AFailedAddSaysWhy) {
  using Fault = ProfileStore::AddFault;
  Put(root_ / "file", "x");
  folder_ = root_ / "file" / "profiles";
  // The name is acceptable, so the fault here comes from the disk and not from the name.
  EXPECT_EQ(Reopen().TryAdd("Anna").fault, Fault::NotWritten);
  folder_ = root_ / "profiles";
  ProfileStore& s = Reopen();
  const ProfileStore::AddOutcome added = s.TryAdd("Anna");
  EXPECT_EQ(added.position, 1);
  EXPECT_EQ(added.fault, Fault::None);
  EXPECT_EQ(s.TryAdd("Anna").fault, Fault::NameExists);
  EXPECT_EQ(s.TryAdd("").fault, Fault::Refused);
  EXPECT_EQ(s.Names(), Names{"Anna"});
}

TEST_F(ProfileStoreTest, ARecordThatIsNotARecordIsNotSaved) {
  ProfileStore& s = AnnaSavedTwice();
  // An array is valid JSON, but a record has to be an object; the save fails and the stored file
  // stays as it was.
  s.Record() = Value::array();
  EXPECT_FALSE(s.SaveAll());
  ASSERT_TRUE(s.LoadCurrent());
  EXPECT_EQ(s.Record(), (Value{{"save", 2}}));
}

TEST_F(ProfileStoreTest, RecordIsWrittenOnlyWhenThisRunLoadedItAndItChanged) {
  struct Case {
    const char* what;
    void (*run)(ProfileStore& s);
    bool written;
  };
  // Each case starts in a new store where Anna is current from the list but her record has not
  // been loaded. Without that load, a save must not replace her stored progress with whatever is
  // in memory.
  const Case cases[] = {
      {"never loaded, a record in memory",
       [](ProfileStore& s) {
         s.Record() = {{"save", 9}};
       },
       false},
      {"loaded, nothing changed", [](ProfileStore& s) { EXPECT_TRUE(s.LoadCurrent()); }, false},
      {"loaded and changed",
       [](ProfileStore& s) {
         EXPECT_TRUE(s.LoadCurrent());
         s.Record()["save"] = 9;
       },
       true},
      {"loaded, then made current again without a load",
       [](ProfileStore& s) {
         EXPECT_TRUE(s.LoadCurrent());
         // Making a profile current forgets that its record was loaded, even when it was the
         // current one already.
         EXPECT_TRUE(s.SetCurrent("Anna"));
         s.Record() = {{"save", 9}};
       },
       false},
      {"carried over from a record never loaded",
       [](ProfileStore& s) {
         s.Record() = {{"save", 9}};
         s.CarryOver();
         // The load succeeds with the carried record, but the stored one was still never read in
         // this run, so it stays protected from the save.
         EXPECT_TRUE(s.LoadCurrent());
         EXPECT_EQ(s.Record(), (Value{{"save", 9}}));
       },
       false},
      {"carried over from a loaded record",
       [](ProfileStore& s) {
         EXPECT_TRUE(s.LoadCurrent());
         s.Record() = {{"save", 9}};
         s.CarryOver();
         EXPECT_TRUE(s.LoadCurrent());
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder_);
    AnnaSavedTwice();
    const fs::path record = OnlyRecord();
    const std::string index = Get(Index());
    const std::string index_bak = Get(BackupPath(Index()));
    const std::string main = Get(record);
    const std::string bak = Get(BackupPath(record));
    ProfileStore& s = Reopen();
    c.run(s);
    ASSERT_TRUE(s.SaveAll());
    ASSERT_TRUE(s.SaveAll());  // a second save of the same record writes nothing more
    EXPECT_EQ(Get(Index()), index);
    EXPECT_EQ(Get(BackupPath(Index())), index_bak);
    if (c.written) {
      EXPECT_EQ(Get(record), "{\"save\":9}");
      // The backup holds the former main text, which proves a single write: a second would have
      // put {"save":9} here too.
      EXPECT_EQ(Get(BackupPath(record)), main);
    } else {
      EXPECT_EQ(Get(record), main);
      EXPECT_EQ(Get(BackupPath(record)), bak);
    }
  }
  // The log spans all the cases, so these lines show only that some case left each trace.
  EXPECT_TRUE(log_.Contains("was not loaded in this run"));
  EXPECT_TRUE(log_.Contains("was never loaded; it will not be saved"));
}

TEST_F(ProfileStoreTest, SavingTheSameRecordAgainKeepsThePreviousCopyAsBackup) {
  ProfileStore& s = AnnaSavedTwice();
  const fs::path record = OnlyRecord();
  const std::string index_backup = Get(BackupPath(Index()));
  // A newly built value equal to the stored one: what counts is the content, not whether the
  // record was assigned.
  s.Record() = {{"save", 2}};
  ASSERT_TRUE(s.SaveAll());
  ASSERT_TRUE(s.SaveAll());
  EXPECT_EQ(Get(record), "{\"save\":2}");
  EXPECT_EQ(Get(BackupPath(record)), "{\"save\":1}");
  EXPECT_EQ(Get(BackupPath(Index())), index_backup);
}

TEST_F(ProfileStoreTest, AKilledWriteLeavesTemporariesThatTheNextOpenRemoves) {
  AnnaSavedTwice();
  const fs::path record = OnlyRecord();
  // Killed mid-write: half of the next record, a backup staged, the list too.
  const std::vector<fs::path> stale = {TemporaryPath(record), TemporaryPath(BackupPath(record)),
                                       TemporaryPath(Index()), TemporaryPath(BackupPath(Index()))};
  for (const fs::path& f : stale) Put(f, "{\"save\": 3, \"tr");
  // Has the same ending but belongs to none of the store's files, so the clean-up must leave it.
  const fs::path other = folder_ / "notes.txt.tmp";
  Put(other, "not the store's");

  ProfileStore& s = Reopen();
  for (const fs::path& f : stale) EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_TRUE(fs::exists(other));
  int traced = 0;
  for (const std::string& line : log_.Lines())
    if (line.find("removed the unfinished temporary file") != std::string::npos) ++traced;
  // One trace for each of the four files, so none is removed silently.
  EXPECT_EQ(traced, 4);
  // The half-written temporaries never replaced the real files, so main and backup are both
  // intact.
  ASSERT_TRUE(s.LoadCurrent());
  EXPECT_EQ(s.Record(), (Value{{"save", 2}}));
  EXPECT_EQ(Get(BackupPath(record)), "{\"save\":1}");
}

TEST_F(ProfileStoreTest, NamesThatCannotBeShownAreRefusedAndNoNameForgesALogLine) {
  ProfileStore& s = Reopen();
  const std::vector<std::string> refused = {"   ", "\t", "\xc2\xa0" /* no-break space */,
                                            "Ann\nprofiles: forged line", "A\x1b[31m"};
  // A raw name in the failure message could break up the test output too, hence ForTrace.
  for (const std::string& name : refused) EXPECT_EQ(s.Add(name), 0) << ForTrace(name);
  EXPECT_EQ(s.Names(), Names{});
  for (const char* name : {"  Ann  ", "Ünïcødé 名前", "a\\b", "Jo\xc2\xa0Lee"})
    EXPECT_GT(s.Add(name), 0) << name;
  // A failed lookup also puts the name it was given into the log, so it needs the same escaping as
  // a refused add.
  EXPECT_FALSE(s.SetCurrent("Eve\nprofiles: forged"));
  for (const std::string& line : log_.Lines()) {
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << line;
    EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
  }
  EXPECT_TRUE(log_.Contains("add 'Ann\\nprofiles: forged line' refused: the name holds control"));
  EXPECT_TRUE(log_.Contains("add '\\t' refused: the name holds control"));
  EXPECT_TRUE(log_.Contains("add '   ' refused: the name is only white space"));
  EXPECT_TRUE(log_.Contains("no profile 'Eve\\nprofiles: forged'"));
}

}  // namespace
}  // namespace platform
