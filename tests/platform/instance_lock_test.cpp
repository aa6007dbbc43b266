#include "platform/instance_lock.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "support/platform/temp_dir.h"

namespace platform {
namespace {
namespace fs = std::filesystem;
using State = InstanceLock::State;
using testing_support::TempDir;

TEST(InstanceLockTest, OneHolderPerFolderUntilItLetsGo) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  std::optional<InstanceLock> first(data);
  EXPECT_EQ(first->state(), State::Held);
  EXPECT_EQ(InstanceLock(data).state(), State::Busy);
  EXPECT_EQ(InstanceLock(dir.path() / "other").state(), State::Held);
  first.reset();
  EXPECT_EQ(InstanceLock(data).state(), State::Held);
}

// What a crashed run leaves on disk is only a file: the lock itself went with it.
TEST(InstanceLockTest, ALockFileLeftBehindDoesNotBlock) {
  TempDir dir;
  std::ofstream(dir.path() / InstanceLock::kFileName) << "12345\n";
  EXPECT_EQ(InstanceLock(dir.path()).state(), State::Held);
}

// The folder itself stays locked: a new lock file of the same name frees nothing.
TEST(InstanceLockTest, RemovingTheLockFileUnderTheHolderLeavesTheFolderHeld) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  std::optional<InstanceLock> first(data);
  ASSERT_EQ(first->state(), State::Held);
  ASSERT_TRUE(fs::remove(data / InstanceLock::kFileName));
  EXPECT_EQ(InstanceLock(data).state(), State::Busy);
  first.reset();
  EXPECT_EQ(InstanceLock(data).state(), State::Held);
}

TEST(InstanceLockTest, NoLockWhereNoFileCanBeMade) {
  TempDir dir;
  std::ofstream(dir.path() / "file") << "not a folder";
  EXPECT_EQ(InstanceLock(dir.path() / "file" / "data").state(), State::Unavailable);
}

}  // namespace
}  // namespace platform
