// Content (the chapter folders levels/level*/ and the menu rooms of
// levels/menu/) reaches the hubs only through the content helper base or a
// typed interface: a direct hub call in their source fails here, by file
// and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "game/shared/hubs.h"

namespace {

namespace fs = std::filesystem;

// The source tree stands beside the assets.
fs::path LevelsRoot() {
  return fs::path(HOG_SOURCE_ASSETS).parent_path() / "src" / "game" / "levels";
}

struct HubCall {
  std::string file;
  int line = 0;
  std::string text;
};

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".cpp" || ext == ".h";
}

// A line's code without its trailing comment.
std::string CodeOf(const std::string& line) {
  const std::size_t cut = line.find("//");
  return cut == std::string::npos ? line : line.substr(0, cut);
}

std::vector<HubCall> HubCallsIn(const fs::path& file, const std::string& name) {
  static const std::regex kHubCall(R"(\bhubs\(\)|\bHubs\s*&)");
  std::vector<HubCall> calls;
  std::ifstream in(file);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n)
    if (std::regex_search(CodeOf(line), kHubCall)) calls.push_back({name, n, line});
  return calls;
}

bool IsContentFolder(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  return entry.is_directory() && (name.starts_with("level") || name == "menu");
}

// Every source file of the chapter folders and the menu, by its path under levels/.
std::vector<std::string> ContentFiles() {
  std::vector<std::string> files;
  for (const fs::directory_entry& chapter : fs::directory_iterator(LevelsRoot())) {
    if (!IsContentFolder(chapter)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(chapter.path()))
      if (entry.is_regular_file() && IsSource(entry.path()))
        files.push_back(fs::relative(entry.path(), LevelsRoot()).generic_string());
  }
  return files;
}

TEST(ContentHubCalls, ChapterContentCallsNoHubDirectly) {
  const std::vector<std::string> files = ContentFiles();
  // A wrong root would find nothing and prove nothing; nor would a walk
  // that missed the menu rooms.
  ASSERT_FALSE(files.empty()) << LevelsRoot();
  EXPECT_TRUE(
      std::ranges::any_of(files, [](const std::string& f) { return f.starts_with("menu/"); }))
      << "no menu room walked under " << LevelsRoot();
  for (const std::string& name : files)
    for (const HubCall& call : HubCallsIn(LevelsRoot() / name, name))
      ADD_FAILURE() << call.file << ":" << call.line << ": direct hub call: " << call.text;
}

TEST(ContentHubCalls, TheScanSeesEachFormOfHubCall) {
  const fs::path dir = fs::temp_directory_path() / "content_hub_calls_test";
  fs::create_directories(dir);
  const fs::path file = dir / "sample.cpp";
  std::ofstream(file) << "world().hubs().cmn.Lock(true);\n"
                         "Hubs& hubs = w.hubs();\n"
                         "Act().Lock(true);  // not world().hubs()\n"
                         "w->hubs().interface.KeyTaskAdd(t, true, {}, std::nullopt);\n";
  std::vector<int> lines;
  for (const HubCall& call : HubCallsIn(file, "sample.cpp")) lines.push_back(call.line);
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 4}));
  fs::remove_all(dir);
}

}  // namespace
