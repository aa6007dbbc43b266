// The `hog` executable's own checks, run as a player or a script runs it: an
// unknown start point, --help, a data folder that cannot be written and a
// second run on the same data folder.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"
#include "game/start_points.h"
#include "platform/atomic_file.h"
#include "platform/instance_lock.h"
#include "support/platform/hog_process.h"
#include "support/platform/hog_run.h"
#include "support/platform/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing_support::HogExit;
using testing_support::HogProcess;
using testing_support::HogRun;
using testing_support::HogRunSetup;
using testing_support::TempDir;

HogExit RunHog(std::vector<std::string> args) { return HogProcess::Run({.args = std::move(args)}); }

std::vector<std::string> Headless(const fs::path& data, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--headless", "--data-dir", data.string()};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// A run that would start a chapter, as far as the build allows one.
#ifdef HOG_CHEATS
const std::vector<std::string> kChapterStart = {"--cheat", "--start", "level1"};
#else
// Without the cheat build the second run is a plain one, and it still has to meet the lock.
const std::vector<std::string> kChapterStart = {};
#endif

// A folder as the game leaves it for a player: a current profile with progress,
// the settings and the log.
void SavePlayer(const fs::path& data) {
  HogRun::Run(HogRunSetup{.data_dir = data,
                          .play =
                              [](game::World& w) {
                                EXPECT_EQ(w.platform().profiles().Add("Ann"), 1);
                                w.hubs().common.ProfileSet("Ann", true);
                                w.record().progress["std"].events["opn_door"].done = 1;
                                // Saved explicitly, since the second-run test requires
                                // settings.json to be in the folder this leaves behind.
                                EXPECT_TRUE(w.platform().settings().Save());
                              },
                          .content = false});
}

struct Entry {
  std::string content;  // empty for a folder
  // Compared together with the content, so a file rewritten with the same bytes still counts as
  // touched.
  fs::file_time_type written;
  friend bool operator==(const Entry&, const Entry&) = default;
};

// Every file and folder under the data folder, byte for byte and with its time.
std::map<std::string, Entry> Snapshot(const fs::path& data) {
  std::map<std::string, Entry> out;
  // The recursive walk does not yield the root itself. Its time is worth keeping because it
  // changes when something directly inside is created or removed.
  out[""] = {"", fs::last_write_time(data)};
  for (const auto& e : fs::recursive_directory_iterator(data)) {
    // A file that cannot be read is recorded as "?", which keeps it apart from an empty one.
    const std::string content =
        e.is_regular_file() ? platform::ReadFile(e.path()).value_or("?") : "";
    out[fs::relative(e.path(), data).string()] = {content, e.last_write_time()};
  }
  return out;
}

// Folders r-x, files r--, put back to writable at the end so the folder can go.
class ReadOnlyTree {
 public:
  explicit ReadOnlyTree(fs::path root) : root_(std::move(root)) { Set(false); }
  ~ReadOnlyTree() { Set(true); }
  // A copy's destructor would make the tree writable while the first object still stands for a
  // read-only one.
  ReadOnlyTree(const ReadOnlyTree&) = delete;
  ReadOnlyTree& operator=(const ReadOnlyTree&) = delete;

 private:
  void Set(bool writable) {
    // The paths are gathered before the first chmod, so the walk never depends on modes it has
    // just changed.
    std::vector<fs::path> all = {root_};
    for (const auto& e : fs::recursive_directory_iterator(root_)) all.push_back(e.path());
    for (const fs::path& p : all) {
      const bool folder = fs::is_directory(p);
      // Folders keep their read and execute bits even when read-only; the walk that restores them
      // needs these to list the folders and reach what is inside.
      const mode_t mode = writable ? (folder ? 0755 : 0644) : (folder ? 0555 : 0444);
      ::chmod(p.c_str(), mode);
    }
  }
  fs::path root_;
};

TEST(HogCommandLineTest, HelpListsTheStartPointsTheGameKnows) {
  const std::vector<std::string> points = game::GameStartPoints();
  EXPECT_NE(std::find(points.begin(), points.end(), "menu"), points.end());
  EXPECT_NE(std::find(points.begin(), points.end(), "level1"), points.end());
  EXPECT_EQ(std::find(points.begin(), points.end(), "common"), points.end());
  const HogExit help = RunHog({"--help"});
  EXPECT_EQ(help.code, 0);
  // The expected text runs from the heading to the line break, so a point that is missing, added
  // or out of order in the help fails here.
  EXPECT_THAT(help.out, HasSubstr(fmt::format("start points: {}\n", fmt::join(points, ", "))));
}

TEST(HogCommandLineTest, AStartThatNamesNoStartPointIsRefusedBeforeTheDataFolderIsMade) {
  struct Case {
    std::vector<std::string> start;
    std::string said;
  };
  // None of these passes --cheat, so the start itself has to be refused first. "Menu" differs from
  // the known "menu" only in case, and the last one, with its quote and bracket, gets a message of
  // its own.
  const std::vector<Case> cases = {
      {{"--start", "nonsense"}, "--start: 'nonsense' is not a start point (start points: "},
      {{"--start", "nonsense", "3"}, "'nonsense' is not a start point"},
      {{"--start", "Menu"}, "'Menu' is not a start point"},
      {{"--start", "menu'); x('"}, "is not a valid start"},
  };
  for (const Case& c : cases) {
    // Names the failing case by the word after --start, so a case needs at least two arguments.
    SCOPED_TRACE(c.start[1]);
    TempDir dir;
    const HogExit run = RunHog(Headless(dir.path() / "data", c.start));
    EXPECT_EQ(run.code, 2);
    EXPECT_THAT(run.err, HasSubstr(c.said));
    EXPECT_THAT(run.err, Not(HasSubstr("no current profile")));
    EXPECT_FALSE(fs::exists(dir.path() / "data"));
  }
}

// A developer start is one of the developer tools: without --cheat it is
// refused as an unknown start is, before anything is touched.
TEST(HogCommandLineTest, AStartWithoutCheatIsRefusedBeforeTheDataFolderIsMade) {
  // The help test requires menu and level1 among the known points, so an unknown name cannot be
  // the reason for refusing them.
  const std::vector<std::vector<std::string>> starts = {
      {"--start", "menu"}, {"--start", "level1"}, {"--start", "level2", "3"}};
  for (const std::vector<std::string>& start : starts) {
    SCOPED_TRACE(start[1]);
    TempDir dir;
    const HogExit run = RunHog(Headless(dir.path() / "data", start));
    EXPECT_EQ(run.code, 2);
    EXPECT_THAT(run.err, HasSubstr("hog: --start is a developer tool and needs --cheat"));
    EXPECT_THAT(run.out, Not(HasSubstr("engine ran")));
    EXPECT_FALSE(fs::exists(dir.path() / "data"));
  }
}

#ifdef HOG_CHEATS
// The counterpart of the refusals above: with --cheat added, the same points have to run to the
// end.
TEST(HogCommandLineTest, AKnownStartPointRunsWithCheat) {
  for (const std::string point : {"menu", "level1"}) {
    SCOPED_TRACE(point);
    TempDir dir;
    const HogExit run = RunHog(Headless(dir.path() / "data", {"--cheat", "--start", point}));
    EXPECT_EQ(run.code, 0);
    EXPECT_THAT(run.err, Not(HasSubstr("not a start point")));
    EXPECT_THAT(run.out, HasSubstr("engine ran"));
  }
}
#endif

TEST(HogDataFolderTest, AFolderThatCannotBeMadeIsToldAndTheGamePlaysOn) {
  TempDir dir;
  // A regular file stands where a parent folder is needed, so making the data folder fails for
  // root as well, which permission bits would not achieve.
  std::ofstream(dir.path() / "file") << "not a folder";
  const HogExit run = RunHog(Headless(dir.path() / "file" / "data"));
  EXPECT_EQ(run.code, 0);
  EXPECT_THAT(run.err, HasSubstr("hog: progress cannot be saved: the data folder "));
  // One second is the length of a headless run when --seconds is not given.
  EXPECT_THAT(run.out, HasSubstr("engine ran 1.00 s headless"));
}

// Root writes through permission bits, so as root the run is made as another user.
TEST(HogDataFolderTest, AReadOnlyFolderIsToldAndItsSavedGameIsLeftAsItIs) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  SavePlayer(data);
  // Declared after dir, so it is destroyed first and the tree is writable again by the time the
  // temporary folder goes.
  const ReadOnlyTree read_only(data);
  const auto before = Snapshot(data);
  const HogExit run =
      HogProcess::Run({.args = Headless(data, {"--seconds", "3"}), .as_other_user = true});
  // Has to come before the expectations: this code says that no run took place, not how the game
  // ended.
  if (run.code == HogProcess::kNoOtherUser) GTEST_SKIP() << "cannot run hog as another user";
  EXPECT_EQ(run.code, 0);
  EXPECT_THAT(run.err, HasSubstr("progress cannot be saved"));
  EXPECT_THAT(run.out, HasSubstr("engine ran 3.00 s headless"));
  // Names, bytes and times all have to match, so a new log or lock file would fail this as much as
  // a changed profile.
  EXPECT_EQ(Snapshot(data), before);
}

TEST(HogDataFolderTest, ASecondRunOnTheFolderIsRefusedAndTouchesNothing) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  SavePlayer(data);
  {
    // The test holds the lock itself in place of a first game. The surrounding block ends that
    // hold before the last run.
    const platform::InstanceLock first(data);
    ASSERT_EQ(first.state(), platform::InstanceLock::State::Held);
    const auto before = Snapshot(data);
    // These make sure the snapshot covers real player files; comparing two nearly empty folders
    // would prove little.
    ASSERT_TRUE(before.contains("hog.log"));
    ASSERT_TRUE(before.contains("settings.json"));
    ASSERT_TRUE(before.contains("profiles/profiles.json"));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a write would show in the times
    const HogExit second = RunHog(Headless(data, kChapterStart));
    EXPECT_NE(second.code, 0);
    EXPECT_THAT(second.err, HasSubstr("hog: another hog is running on the data folder "));
    EXPECT_THAT(second.out, Not(HasSubstr("engine ran")));
    EXPECT_EQ(Snapshot(data), before);
  }
  // The same folder is accepted once the lock is gone, which ties the refusal above to the lock
  // and not to the saved files.
  EXPECT_EQ(RunHog(Headless(data)).code, 0);
}

bool WaitFor(const fs::path& file) {
  // Looks up to 600 times, 50 ms apart, so it gives up after about 30 seconds; a file that is
  // already there costs no wait.
  for (int i = 0; i < 600 && !fs::exists(file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return fs::exists(file);
}

TEST(HogDataFolderTest, ARunningGameHoldsTheFolderUntilItEndsByACrashOrByItself) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  // The length only has to outlast the test, which ends this run with Kill.
  HogProcess first({.args = Headless(data, {"--seconds", "1000000"})});
  // The log opens only once the run holds the folder.
  ASSERT_TRUE(WaitFor(data / "hog.log"));
  const HogExit second = RunHog(Headless(data));
  EXPECT_NE(second.code, 0);
  EXPECT_THAT(second.err, HasSubstr("another hog is running"));
  first.Kill();
  // The killed run leaves its lock file behind, so the next run must get in although the file
  // exists.
  EXPECT_TRUE(fs::exists(data / platform::InstanceLock::kFileName));
  EXPECT_EQ(RunHog(Headless(data)).code, 0);
  // The run just before ended by itself, so getting the lock here shows that a normal end frees
  // the folder too.
  EXPECT_EQ(platform::InstanceLock(data).state(), platform::InstanceLock::State::Held);
}

TEST(HogDataFolderTest, RemovingTheLockFileUnderARunningGameDoesNotLetASecondRunIn) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  HogProcess first({.args = Headless(data, {"--seconds", "1000000"})});
  ASSERT_TRUE(WaitFor(data / "hog.log"));
  // remove gives true only for a file that existed, so this also checks that the running game had
  // made one.
  ASSERT_TRUE(fs::remove(data / platform::InstanceLock::kFileName));
  // If the lock hung on the file's name alone, this run could create a new file and lock that one
  // beside the first game.
  const HogExit second = RunHog(Headless(data, {"--cheat", "--start", "level1"}));
  EXPECT_NE(second.code, 0);
  EXPECT_THAT(second.err, HasSubstr("hog: another hog is running on the data folder "));
  EXPECT_THAT(second.out, Not(HasSubstr("engine ran")));
  first.Kill();
  // With the first game killed, the folder has to open again even though its lock file was
  // removed.
  EXPECT_EQ(RunHog(Headless(data)).code, 0);
}

}  // namespace
