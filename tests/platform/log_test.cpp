#include "platform/log.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/atomic_file.h"
#include "support/platform/temp_dir.h"

namespace platform {
namespace {

TEST(LogTest, OutsideTextNeverBreaksATraceLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Ann", "Ann"},
      {"Ann\nprofiles: forged", "Ann\\nprofiles: forged"},
      {"a\r\tb", "a\\r\\tb"},
      {"back\\slash", "back\\\\slash"},
      {"bell\x07 esc\x1b del\x7f", "bell\\x07 esc\\x1b del\\x7f"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"next\xc2\x85line", "next\\xc2\\x85line"},
      {"sep\xe2\x80\xa8par\xe2\x80\xa9", "sep\\xe2\\x80\\xa8par\\xe2\\x80\\xa9"},
      {"Ünïcødé 名前 \xc2\xa0", "Ünïcødé 名前 \xc2\xa0"},
      {"cut\xc2", "cut\xc2"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ForTrace(in), out) << out;
  EXPECT_EQ(ForTrace(std::filesystem::path("dir\n/x")), "dir\\n/x");
}

TEST(LogTest, ALogOpenedAtConstructionWritesItsFirstLineToTheFileAndStderr) {
  testing_support::TempDir dir;
  const std::filesystem::path file = dir.path() / "data" / "hog.log";
  ::testing::internal::CaptureStderr();
  {
    Log log(file, true);
    log.Write("store: first line");
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "store: first line\n");
  EXPECT_EQ(ReadFile(file), "store: first line\n");
}

}  // namespace
}  // namespace platform
