/*
 * Checks file writing that leaves either the old content or the new, never a part, and keeps the
 * previous content as a backup. Each test works on real files in a temporary folder of its own,
 * then reads back the file, its backup and the names left beside them. An optional content check
 * decides whether an existing file or backup is good; a damaged one is moved to a name of its own
 * instead of being lost. The JSON helpers for stored text are tested here too, as is the removal
 * of leftover temporaries.
 */
#include "platform/atomic_file.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace platform {
namespace {
namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side apart, and the counter does so for
  // the tests within one. Clearing the folder first removes what an earlier process with the same
  // id may have left.
  AtomicFileTest() {
    static int n = 0;
    root_ = fs::temp_directory_path() / fmt::format("hog_atomic_file_test_{}_{}", ::getpid(), n++);
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~AtomicFileTest() override {
    // The error code overload keeps a failed cleanup from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  static void Put(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Get(const fs::path& file) { return ReadFile(file).value_or("<missing>"); }
  // Names in the folder that start with prefix, sorted.
  std::vector<std::string> Entries(const std::string& prefix = "") const {
    // Directory iteration has no set order, so the names are sorted before tests compare them. The
    // default empty prefix matches every name.
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(root_)) {
      const std::string name = e.path().filename().string();
      if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path root_;
  Log log_;
};

TEST_F(AtomicFileTest, WritesCreatingTheFolderAndKeepsThePreviousCopy) {
  const fs::path file = root_ / "sub" / "deeper" / "data.json";
  ASSERT_TRUE(WriteFileAtomic(file, "one", log_));
  EXPECT_EQ(Get(file), "one");
  EXPECT_FALSE(fs::exists(BackupPath(file)));

  // The backup is one write behind: after "three" it holds "two", and "one" is gone. The listing
  // below also shows that no temporary stays.
  ASSERT_TRUE(WriteFileAtomic(file, "two", log_));
  ASSERT_TRUE(WriteFileAtomic(file, "three", log_));
  EXPECT_EQ(Get(file), "three");
  EXPECT_EQ(Get(BackupPath(file)), "two");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(file.parent_path()))
    left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"data.json", "data.json.bak"}));
}

TEST_F(AtomicFileTest, FailureLeavesTheOldFileAndNoTemporary) {
  const fs::path file = root_ / "data.json";
  struct Case {
    const char* what;
    void (*spoil)(const fs::path& file);
  };
  // Each case puts a folder where the writer needs a file name. The inner "x" keeps that folder
  // from being empty, so neither a plain remove nor a rename can clear it away.
  const Case cases[] = {
      {"temporary name taken by a folder",
       [](const fs::path& f) { fs::create_directories(fs::path(f.string() + ".tmp") / "x"); }},
      {"backup name taken by a folder",
       [](const fs::path& f) { fs::create_directories(BackupPath(f) / "x"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from an empty folder, or the first case's blocker would make the second
    // fail for the wrong reason.
    fs::remove_all(root_);
    fs::create_directories(root_);
    Put(file, "old");
    c.spoil(file);
    log_.Clear();
    EXPECT_FALSE(WriteFileAtomic(file, "new", log_));
    EXPECT_EQ(Get(file), "old");
    EXPECT_TRUE(log_.Contains("was not written"));
    // Asks for a regular file because in the first case a folder rightly still has this name.
    EXPECT_FALSE(fs::is_regular_file(file.string() + ".tmp"));
  }
}

TEST_F(AtomicFileTest, RefusesWhereNoFileCanBe) {
  Put(root_ / "plain", "a file");
  EXPECT_FALSE(WriteFileAtomic(root_ / "plain" / "data.json", "x", log_));
  EXPECT_TRUE(log_.Contains("cannot create folder"));
  EXPECT_EQ(Get(root_ / "plain"), "a file");

  // A folder as the target is refused too: its content stays, and no temporary or backup named
  // after it is left.
  fs::create_directories(root_ / "dir" / "inner");
  EXPECT_FALSE(WriteFileAtomic(root_ / "dir", "x", log_));
  EXPECT_TRUE(fs::is_directory(root_ / "dir" / "inner"));
  EXPECT_EQ(Entries("dir."), std::vector<std::string>{});
}

TEST_F(AtomicFileTest, DamagedPreviousFileIsSetAsideAndNeverBecomesTheBackup) {
  const fs::path file = root_ / "data.json";
  const ContentCheck is_good = [](std::string_view t) { return t.rfind("good", 0) == 0; };
  ASSERT_TRUE(WriteFileAtomic(file, "good 1", log_, is_good));
  ASSERT_TRUE(WriteFileAtomic(file, "good 2", log_, is_good));
  // By now the backup holds "good 1". The garbage replaces "good 2" from outside, so the next
  // write must set it aside and leave the backup alone; copying it over would destroy the last
  // good content.
  Put(file, "garbage");
  ASSERT_TRUE(WriteFileAtomic(file, "good 3", log_, is_good));
  EXPECT_EQ(Get(file), "good 3");
  EXPECT_EQ(Get(BackupPath(file)), "good 1");
  const std::vector<std::string> aside = Entries("data.json.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Get(root_ / aside[0]), "garbage");
  EXPECT_TRUE(log_.Contains("damaged file"));
}

TEST_F(AtomicFileTest, MoveAsideNeverOverwrites) {
  const fs::path file = root_ / "data.json";
  // Three moves in quick succession must get three different names. The texts are sorted before
  // comparing, so the test does not rely on how those names order.
  for (const char* text : {"first", "second", "third"}) {
    Put(file, text);
    ASSERT_TRUE(MoveAside(file, log_));
    EXPECT_FALSE(fs::exists(file));
  }
  const std::vector<std::string> aside = Entries("data.json.damaged-");
  ASSERT_EQ(aside.size(), 3u);
  std::vector<std::string> texts;
  for (const auto& name : aside) texts.push_back(Get(root_ / name));
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(log_.Contains(file.string()));
  EXPECT_FALSE(MoveAside(root_ / "missing.json", log_));
}

TEST_F(AtomicFileTest, ReadFileAnswersOnlyForRegularFiles) {
  // The explicit length of 3 carries the zero byte into the string; without it the text would stop
  // after "x".
  Put(root_ / "a", std::string("x\0y", 3));
  EXPECT_EQ(ReadFile(root_ / "a"), std::string("x\0y", 3));
  EXPECT_EQ(ReadFile(root_ / "missing"), std::nullopt);
  EXPECT_EQ(ReadFile(root_), std::nullopt);
}

TEST_F(AtomicFileTest, StoredJsonKeepsNumberKindsAndBoundsNesting) {
  // Whole-valued reals are the risky ones: 1.0 written as "1" would come back as an integer. Zero
  // and negative zero are tried for the same reason.
  const std::optional<Value> v = ParseStored(DumpStored(
      Value{{"i", 1}, {"r", 1.0}, {"z", 0.0}, {"n", -0.0}, {"b", true}, {"s", "1"}}, log_));
  ASSERT_TRUE(v);
  EXPECT_TRUE((*v)["i"].is_number_integer());
  EXPECT_TRUE((*v)["r"].is_number_float());
  EXPECT_TRUE((*v)["z"].is_number_float());
  EXPECT_TRUE((*v)["n"].is_number_float());
  EXPECT_TRUE((*v)["b"].is_boolean());
  EXPECT_TRUE((*v)["s"].is_string());

  // The nesting limit lies somewhere between these two depths: 150 must load, 100000 must be
  // refused.
  EXPECT_TRUE(ParseStored(std::string(150, '[') + std::string(150, ']')));
  EXPECT_FALSE(ParseStored(std::string(100000, '[') + std::string(100000, ']')));
  // Brackets inside texts do not count as nesting.
  EXPECT_TRUE(ParseStored("[\"" + std::string(1000, '[') + "\\\"\"]"));
  // Unfinished JSON and a byte that is not UTF-8 both give no value.
  EXPECT_FALSE(ParseStored("{\"a\":"));
  EXPECT_FALSE(ParseStored("\"\xff\""));
}

TEST_F(AtomicFileTest, DumpStoredSurvivesTextThatIsNotUtf8) {
  // The last byte opens a two-byte UTF-8 character that never ends. The JSON library's dump throws
  // on such text by default, so the stored form has to handle it: the result still parses, and the
  // log tells of it.
  const std::string text = DumpStored(Value{{"name", std::string("ab\xc3")}}, log_);
  EXPECT_TRUE(ParseStored(text));
  EXPECT_TRUE(log_.Contains("not UTF-8"));
}

TEST_F(AtomicFileTest, WritingTheBytesTheFileHoldsKeepsTheBackup) {
  const fs::path file = root_ / "data.json";
  ASSERT_TRUE(WriteFileAtomic(file, "one", log_));
  ASSERT_TRUE(WriteFileAtomic(file, "two", log_));
  // Were this repeat treated as a change, the backup would become "two" as well and the older
  // content would be lost.
  ASSERT_TRUE(WriteFileAtomic(file, "two", log_));
  EXPECT_EQ(Get(file), "two");
  EXPECT_EQ(Get(BackupPath(file)), "one");
}

TEST_F(AtomicFileTest, DamagedBackupIsSetAsideBeforeTheNewBackupTakesItsName) {
  const fs::path file = root_ / "data.json";
  const ContentCheck is_good = [](std::string_view t) { return t.rfind("good", 0) == 0; };
  ASSERT_TRUE(WriteFileAtomic(file, "good 1", log_, is_good));
  ASSERT_TRUE(WriteFileAtomic(file, "good 2", log_, is_good));
  // Only the backup is damaged here, the file itself is good. The garbage moves to a name built
  // from the backup's, and "good 2" becomes the new backup.
  Put(BackupPath(file), "garbage");
  ASSERT_TRUE(WriteFileAtomic(file, "good 3", log_, is_good));
  EXPECT_EQ(Get(file), "good 3");
  EXPECT_EQ(Get(BackupPath(file)), "good 2");
  const std::vector<std::string> aside = Entries("data.json.bak.damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(Get(root_ / aside[0]), "garbage");
  EXPECT_TRUE(log_.Contains("the backup " + BackupPath(file).string() + " is damaged"));
  // Without a check, any backup counts as good and is simply replaced.
  Put(BackupPath(file), "garbage");
  ASSERT_TRUE(WriteFileAtomic(file, "good 4", log_));
  EXPECT_EQ(Get(BackupPath(file)), "good 3");
}

TEST_F(AtomicFileTest, StaleTemporariesAreRemovedAndNothingElse) {
  const fs::path file = root_ / "data.json";
  Put(file, "kept");
  Put(TemporaryPath(file), "half a wri");
  Put(TemporaryPath(BackupPath(file)), "half a cop");
  // A folder that happens to have a temporary's name must survive the removal, which is meant for
  // files only.
  fs::create_directories(TemporaryPath(root_ / "other.json") / "x");
  RemoveStaleTemporaries(file, log_);
  RemoveStaleTemporaries(root_ / "other.json", log_);
  // Lists the whole folder, so it proves both that the file's and its backup's temporaries are
  // gone and that nothing else is.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"data.json", "other.json.tmp"}));
  EXPECT_EQ(Get(file), "kept");
  EXPECT_TRUE(
      log_.Contains("removed the unfinished temporary file " + TemporaryPath(file).string()));
}

}  // namespace
}  // namespace platform
