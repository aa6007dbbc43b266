// Every JSON file of the game and of the test fixtures loads cleanly through
// the loader the game reads it with; the fixtures that are broken on purpose
// are left out of the walk and must fail as intended.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/asset_walk.h"

namespace testing_support {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = HOG_SOURCE_ASSETS;
const fs::path kFixtures = HOG_TEST_FIXTURES;
const fs::path kBrokenAssets = kFixtures / "broken_assets";

// Fixtures that other tests need broken, with the loader that refuses them
// and what it says.
struct BrokenOnPurpose {
  fs::path file;
  AssetKind kind;
  std::string trace;
};
const std::vector<BrokenOnPurpose> kBrokenOnPurpose = {
    {kFixtures / "scenes/broken/duplicate_deep.json", AssetKind::SceneData,
     "the name is used twice"},
    {kFixtures / "services/broken.json", AssetKind::Configuration, "is not a JSON object"},
    {kFixtures / "services/strings.json", AssetKind::StringTable, "are not texts"},
};

std::string Describe(const AssetReport& report) {
  std::string out;
  for (const AssetFault& f : report.faults) out += f.file.string() + ": " + f.problem + "\n";
  return out;
}

TEST(AllAssets, EveryFileLoadsThroughItsLoaderWithoutATrace) {
  AssetWalk walk{{kAssets, kFixtures}, {kBrokenAssets}};
  for (const BrokenOnPurpose& broken : kBrokenOnPurpose) walk.left_out.push_back(broken.file);
  const AssetReport report = CheckAssets(walk);
  EXPECT_TRUE(report.faults.empty()) << Describe(report);
  // The game's scene data, string tables and configuration, and the fixtures.
  EXPECT_GE(report.files, 55u);
}

TEST(AllAssets, FilesBrokenOnPurposeFailAsIntended) {
  for (const BrokenOnPurpose& broken : kBrokenOnPurpose) {
    ASSERT_TRUE(fs::is_regular_file(broken.file)) << broken.file;
    const AssetLoad load = LoadAsset(broken.file, broken.kind);
    ASSERT_FALSE(load.trace.empty()) << broken.file;
    EXPECT_NE(load.trace.back().find(broken.trace), std::string::npos)
        << broken.file << ": " << load.trace.back();
  }
}

TEST(AllAssets, AWalkOverABrokenFileReportsIt) {
  const AssetReport report = CheckAssets({{kBrokenAssets}, {}});
  EXPECT_EQ(report.files, 1u);
  ASSERT_EQ(report.faults.size(), 1u) << Describe(report);
  EXPECT_EQ(report.faults[0].file, kBrokenAssets / "levels/level1/rm_broken/scene.json");
  EXPECT_NE(report.faults[0].problem.find("object 'rm_broken': unknown field 'chidren'"),
            std::string::npos)
      << report.faults[0].problem;
}

TEST(AllAssets, AFileNoLoaderReadsIsAFault) {
  const std::optional<AssetFault> fault =
      CheckAsset(kFixtures / "scenes/broken/duplicate_deep.json");
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->problem, "no loader of the game reads a file of this name");
}

}  // namespace
}  // namespace testing_support
