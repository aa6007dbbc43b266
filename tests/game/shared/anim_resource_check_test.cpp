// The animation resources the game plays: each has placeholder data with
// the function it is played with, and a copy of the data with a resource
// removed or its function dropped is refused by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/shared/anim_resource_check.h"
#include "support/platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using game::PlayedAnimResource;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The faults are compared as their printed messages, so a change of wording in Describe has to be
// repeated in the expected texts here.
std::vector<std::string> Lines(const std::vector<game::ContentFault>& faults) {
  std::vector<std::string> out;
  for (const game::ContentFault& f : faults) out.push_back(game::Describe(f));
  return out;
}

// The played resources' files copied below a fresh assets root.
void CopyResources(const fs::path& to) {
  for (const PlayedAnimResource& p : game::kPlayedAnimResources) {
    const auto from = game::AnimResourceFile(HOG_SOURCE_ASSETS, p.res);
    const auto into = game::AnimResourceFile(to, p.res);
    ASSERT_TRUE(from && into);
    fs::create_directories(into->parent_path());
    // Overwriting lets a resource that is listed twice, say for two functions, be copied again
    // without an error.
    fs::copy_file(*from, *into, fs::copy_options::overwrite_existing);
  }
}

TEST(AnimResourceCheck, EveryPlayedResourceOfTheGameHasItsDataAndFunction) {
  EXPECT_THAT(Lines(game::CheckAnimResources(HOG_SOURCE_ASSETS)), IsEmpty());
  for (const PlayedAnimResource& p : game::kPlayedAnimResources) {
    const auto data = game::LoadAnimResource(HOG_SOURCE_ASSETS, p.res);
    ASSERT_TRUE(data) << p.res;
    EXPECT_GT(data->frames, 0) << p.res;
    // A zero width or height makes the product 0, so one check covers both sides of the box.
    EXPECT_GT(data->width * data->height, 0.0) << p.res << " has no box to be drawn in";
  }
}

// A missing file, broken JSON and data without frames end in the same fault, as none of them
// yields usable data. The function is looked for after that, so the case without frames is not
// reported for its function.
TEST(AnimResourceCheck, ACopyWithoutTheHintsResourceOrItsFunctionIsRefused) {
  struct Case {
    const char* what;
    const char* text;  // the file's new text, "" to remove it
    std::string fault;
  };
  const std::string hint(game::anim_resources::kHint);
  const std::vector<Case> cases = {
      {"removed", "", "animation resource '" + hint + "' has no placeholder data"},
      {"not JSON", "{frames", "animation resource '" + hint + "' has no placeholder data"},
      {"no frames", R"({"functions": {"DoAnim": {"from": 0, "to": 9}}})",
       "animation resource '" + hint + "' has no placeholder data"},
      {"other function", R"({"frames": 10, "functions": {"Idle": {"from": 0, "to": 9}}})",
       "animation resource '" + hint + "' has no animation function 'DoAnim'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh directory for each case keeps one case's damage out of the next; with all other
    // resources intact, exactly one fault must come back.
    testing_support::TempDir dir;
    CopyResources(dir.path());
    const fs::path file = *game::AnimResourceFile(dir.path(), hint);
    // The empty text stands for removal, not for an empty file. In the other branch the temporary
    // stream closes at the end of its statement, so the text is on disk before the check reads it.
    if (std::string(c.text).empty())
      fs::remove(file);
    else
      std::ofstream(file, std::ios::trunc) << c.text;
    EXPECT_THAT(Lines(game::CheckAnimResources(dir.path())), ElementsAre(c.fault));
  }
}

TEST(AnimResourceCheck, ANameThatWouldLeaveTheAssetsIsNoResource) {
  // One name climbs out through parent steps, the other is absolute, and appending an absolute
  // path to an fs::path replaces the root altogether. Each must be reported as a fault.
  const PlayedAnimResource outside[] = {{"assets/../../etc/passwd", "DoAnim"}, {"/etc/x", "DoAnim"}};
  EXPECT_EQ(game::CheckAnimResources(HOG_SOURCE_ASSETS, outside).size(), 2u);
  EXPECT_FALSE(game::LoadAnimResource(HOG_SOURCE_ASSETS, "assets/../x"));
}

}  // namespace
