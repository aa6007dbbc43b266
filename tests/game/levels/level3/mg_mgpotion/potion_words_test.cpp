// The potion read as a player without art reads it: each ingredient says
// how much the potion needs and what one scoop or click adds, each weight
// its mass, the controls what they do, and the cauldron how much of each
// ingredient it holds as the moves fill it.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level3/mg_mgpotion/potion_rig.h"
#include "presenter/screenshot.h"

namespace game::level3 {
namespace {

using testing_support::PotionRig;

std::vector<std::string> WordsShown(presenter::OffscreenView& view) {
  view.Render();
  std::vector<std::string> shown;
  for (const presenter::ShownWord& w : view.Scene()->Words()) shown.push_back(w.text);
  return shown;
}

TEST(PotionWords, TheRecipeTheWeightsAndTheControlsReadInWords) {
  PotionRig rig;
  rig.Begin();
  rig.Enter(PotionRig::kGame);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const std::vector<std::string> shown = WordsShown(view);
  const auto reads = [&](const std::string& words) {
    return std::find(shown.begin(), shown.end(), words) != shown.end();
  };
  for (const char* words :
       {"No. 1\nneeds 3\n1 a click", "No. 2\nneeds 4\n2 a scoop", "No. 3\nneeds 3\n1.5 a scoop",
        "No. 4\nneeds 8\n2 a scoop", "No. 5\nneeds 1\n0.5 a scoop", "No. 6\nneeds 6\n2 a scoop",
        "Weight 1", "Weight 2", "Weight 5", "Branch", "Empty the pan", "Cauldron", "Weight pan"})
    EXPECT_TRUE(reads(words)) << words;
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Weight 2"), 2);
}

// A click of the first ingredient and a balanced pour of the third, then an
// overflow of the first: the cauldron's lines follow each, the overflow too
// until the box's reset empties it.
TEST(PotionWords, TheCauldronReadsWhatEachMovePutsIn) {
  PotionRig rig;
  rig.Begin();
  rig.Enter(PotionRig::kGame);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  const auto lines = [&] {
    std::vector<std::string> out;
    for (const std::string& words : WordsShown(view))
      if (words.starts_with("No. ") && words.find(" of ") != std::string::npos)
        out.push_back(words);
    return out;
  };
  using ::testing::ElementsAre;
  EXPECT_THAT(lines(), ElementsAre("No. 1: 0 of 3", "No. 2: 0 of 4", "No. 3: 0 of 3",
                                   "No. 4: 0 of 8", "No. 5: 0 of 1", "No. 6: 0 of 6"));
  ASSERT_TRUE(rig.Item(1));
  ASSERT_TRUE(rig.OnScale({1, 2}));
  ASSERT_TRUE(rig.Item(3, 2));
  ASSERT_TRUE(rig.PourShown());
  ASSERT_TRUE(rig.Pour());
  rig.Wait(PotionRig::kEndWait);
  EXPECT_THAT(lines(), ElementsAre("No. 1: 1 of 3", "No. 2: 0 of 4", "No. 3: 3 of 3",
                                   "No. 4: 0 of 8", "No. 5: 0 of 1", "No. 6: 0 of 6"));
  ASSERT_TRUE(rig.Item(1, 3));
  rig.Wait(PotionRig::kEndWait);
  EXPECT_THAT(lines(), ::testing::Contains("No. 1: 4 of 3"));
  ASSERT_TRUE(rig.Click(PotionRig::kBoxButton));
  rig.Wait(PotionRig::kEndWait);
  EXPECT_THAT(lines(), ::testing::Contains("No. 1: 0 of 3"));
}

}  // namespace
}  // namespace game::level3
