// The framework (game/shared) and the widget looks (game/interface) stand
// below the chapters: they reach them through the chapter directory, never
// by including a file of game/levels. An include that runs back up fails
// here, by file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The source tree stands beside the assets.
fs::path GameRoot() { return fs::path(HOG_SOURCE_ASSETS).parent_path() / "src" / "game"; }

std::vector<std::string> UpwardIncludesIn(const fs::path& folder) {
  std::vector<std::string> found;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
      if (line.find("#include \"game/levels/") != std::string::npos)
        found.push_back(fs::relative(entry.path(), GameRoot()).string() + ":" +
                        std::to_string(n) + ": " + line);
  }
  return found;
}

TEST(LayerImports, TheFrameworkAndTheWidgetsIncludeNothingOfTheLevels) {
  for (const char* layer : {"shared", "interface"}) {
    ASSERT_TRUE(fs::is_directory(GameRoot() / layer)) << layer;
    std::string listed;
    for (const std::string& include : UpwardIncludesIn(GameRoot() / layer))
      listed += include + "\n";
    EXPECT_TRUE(listed.empty()) << listed;
  }
}

}  // namespace
