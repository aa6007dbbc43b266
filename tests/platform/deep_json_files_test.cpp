// The configuration and the string tables refuse a file of nested brackets
// while they read it, in bounded memory, as the scene data and the stores do.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "platform/config.h"
#include "platform/log.h"
#include "platform/string_tables.h"
#include "support/platform/temp_dir.h"

namespace platform {
namespace {

TEST(DeepJsonFilesTest, ConfigurationAndStringTablesRefuseDeepNesting) {
  testing_support::TempDir dir;
  const std::filesystem::path file = dir.path() / "strings.json";
  std::ofstream(file) << std::string(1 << 20, '[') << std::string(1 << 20, ']');
  struct Case {
    const char* what;
    std::function<bool(Log&)> load;
  };
  const Case cases[] = {
      {"configuration", [&](Log& log) { return Config(log).Load(file); }},
      {"string tables", [&](Log& log) { return StringTables(log).Load(file); }},
  };
  for (const Case& c : cases) {
    Log log;
    EXPECT_FALSE(c.load(log)) << c.what;
    ASSERT_FALSE(log.Lines().empty()) << c.what;
    EXPECT_NE(log.Lines().back().find("is not a JSON object"), std::string::npos) << c.what;
  }
}

}  // namespace
}  // namespace platform
