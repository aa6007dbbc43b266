/*
 * Checks that CheckDataFolder makes a missing folder, reports whether it can be written to, and
 * gives a reason when it cannot.
 */
#include "platform/data_folder.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/platform/temp_dir.h"

namespace platform {
namespace {
namespace fs = std::filesystem;
using testing_support::TempDir;

TEST(DataFolderTest, AMissingFolderIsMadeAndLeftWithoutTheProbe) {
  TempDir dir;
  // Two levels are missing, so the parent has to be made as well.
  const fs::path data = dir.path() / "a" / "data";
  const DataFolderCheck check = CheckDataFolder(data);
  EXPECT_TRUE(check.writable);
  EXPECT_EQ(check.reason, "");
  ASSERT_TRUE(fs::is_directory(data));
  EXPECT_TRUE(fs::is_empty(data));
}

// Root writes through permission bits; a folder that cannot exist stops everyone.
TEST(DataFolderTest, AFolderThatCannotBeMadeIsNotWritableAndSaysWhy) {
  TempDir dir;
  const fs::path file = dir.path() / "file";
  std::ofstream(file) << "not a folder";
  // The path is tried as a file itself and as a folder below a file.
  for (const fs::path& data : {file, file / "data"}) {
    SCOPED_TRACE(data.filename().string());
    const DataFolderCheck check = CheckDataFolder(data);
    EXPECT_FALSE(check.writable);
    EXPECT_NE(check.reason, "");
  }
  // The check must not replace or remove the file in its way.
  EXPECT_TRUE(fs::is_regular_file(file));
}

}  // namespace
}  // namespace platform
