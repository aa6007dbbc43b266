// The wiring check reads a kept tree's handlers as it reads the file's own
// value: the same faults, in the same order, for every scene file.
#include "game/shared/scene_wiring.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/platform/temp_dir.h"
#include "support/platform/walkthrough_reader.h"

namespace game {
namespace kept_tree_wiring {

namespace fs = std::filesystem;

// Answers that hold for some names and not for others, so that both kinds
// of handler are met in every file.
bool Some(std::string_view name) { return name.size() % 2 == 0; }

const WiringLookup kLookup{
    .has_action = [](std::string_view a) { return Some(a); },
    .has_object = [](std::string_view o) { return Some(o); },
    .has_use = [](std::string_view m, std::string_view u) { return Some(m) != Some(u); },
};

std::vector<std::string> Lines(const std::vector<ContentFault>& faults) {
  std::vector<std::string> out;
  for (const ContentFault& f : faults) out.push_back(Describe(f));
  return out;
}

struct BothWays {
  std::vector<std::string> from_value;
  std::vector<std::string> from_tree;
};

BothWays CheckBothWays(testing_support::WalkthroughReader& reader, const fs::path& file) {
  BothWays out;
  std::vector<ContentFault> faults;
  if (const std::optional<platform::Value> value = reader.loader.ReadSceneFile(file))
    CheckSceneWiring(*value, file.string(), kLookup, faults);
  out.from_value = Lines(faults);
  faults.clear();
  if (const auto tree = reader.loader.ReadTree(file))
    CheckSceneWiring(*tree, file.string(), kLookup, faults);
  out.from_tree = Lines(faults);
  return out;
}

TEST(SceneWiringTest, AKeptTreeHasTheFaultsOfItsFileForEverySceneFile) {
  testing_support::WalkthroughReader reader;
  std::size_t files = 0;
  std::size_t faults = 0;
  for (const fs::path& root : {fs::path(HOG_SOURCE_ASSETS), fs::path(HOG_TEST_FIXTURES)}) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (entry.path().filename() != "scene.json") continue;
      const BothWays both = CheckBothWays(reader, entry.path());
      EXPECT_EQ(both.from_tree, both.from_value) << entry.path();
      ++files;
      faults += both.from_value.size();
    }
  }
  EXPECT_GT(files, 50u);
  EXPECT_GT(faults, 0u);
}

TEST(SceneWiringTest, ARefusedTreeIsCheckedFromItsFileAsBefore) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "scene.json";
  // Refused by the loader (an unknown field), still wired by its handlers.
  std::ofstream(file) << R"({"name": "rm_x", "kind": "obj", "colour": 1, "children": [
      {"name": "gzz_door", "kind": "obj",
       "handlers": {"mouse_up": {"action": "GotoRm", "args": ["study"]}}}]})";
  testing_support::WalkthroughReader reader;
  ASSERT_FALSE(reader.loader.ReadTree(file)->Ok());
  const BothWays both = CheckBothWays(reader, file);
  EXPECT_EQ(both.from_tree, both.from_value);
  EXPECT_EQ(both.from_tree.size(), 1u);
}

}  // namespace kept_tree_wiring
}  // namespace game
