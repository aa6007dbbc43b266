// The native stand-in's save-to-documents: a real copy into documents/ under
// the player-data folder, refused for paths that leave the assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/native_stand_in_files.h"
#include "platform/platform.h"
#include "support/platform/log_lines.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Sets up one real asset and one file just outside the assets folder, so that a path climbing out
// would find something to copy and a wrong acceptance would show.
class SaveToDocumentsTest : public testing::Test {
 protected:
  SaveToDocumentsTest() : platform_(testing_support::TestPlatformOptions(dir_)) {
    fs::create_directories(dir_.path() / "assets" / "music");
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // test reads it.
    std::ofstream(dir_.path() / "assets" / "music" / "piece_1.ogg") << "notes";
    std::ofstream(dir_.path() / "secret.txt") << "outside";
  }
  Value Save(const Value& fields) {
    return platform_.bridge().Call(stand_in_files::kSaveToDocuments, fields);
  }
  fs::path Documents() const { return dir_.path() / "data" / "documents"; }

  // Must stay ahead of platform_, whose options are built from this folder in the constructor's
  // initializer list.
  TempDir dir_;
  Platform platform_;
};

TEST_F(SaveToDocumentsTest, CopiesTheAssetWhateverItsExtension) {
  EXPECT_EQ(Save(Value{{"path", "assets/music/piece_1"}}), Value(true));
  std::ifstream copied(Documents() / "piece_1.ogg");
  std::string text;
  copied >> text;
  EXPECT_EQ(text, "notes");
  EXPECT_EQ(platform_.bridge().Count(stand_in_files::kSaveToDocuments), 1u);
}

TEST_F(SaveToDocumentsTest, RefusesMissingAndEscapingPathsWithATrace) {
  // In order: an asset that does not exist, a climb out of the folder without and with the
  // extension, an absolute path, a path not under assets, a path that is a number, a record
  // without a path, and a bare string in place of a record.
  const Value refused[] = {
      Value{{"path", "assets/music/piece_2"}},
      Value{{"path", "assets/../secret"}},
      Value{{"path", "assets/../secret.txt"}},
      Value{{"path", "/etc/passwd"}},
      Value{{"path", "music/piece_1"}},
      Value{{"path", 5}},
      Value::object(),
      Value("assets/music/piece_1"),
  };
  for (const Value& fields : refused) {
    EXPECT_EQ(Save(fields), Value(false)) << fields.dump();
  }
  EXPECT_FALSE(fs::exists(Documents() / "secret.txt"));
  EXPECT_FALSE(fs::exists(Documents() / "piece_1.ogg"));
  // One log line for each of the eight refusals.
  EXPECT_EQ(test_support::CountLogLines(platform_.log(), "saveToDocuments"), 8);
}

}  // namespace
}  // namespace platform
