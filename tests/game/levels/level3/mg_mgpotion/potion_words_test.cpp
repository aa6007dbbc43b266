// The potion read as a player without art reads it: each ingredient says
// how much the potion needs and what one scoop or click adds, each weight
// its mass, and the controls what they do.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/levels/level3/mg_mgpotion/potion_rig.h"
#include "presenter/screenshot.h"

namespace game::level3 {
namespace {

using testing_support::PotionRig;

TEST(PotionWords, TheRecipeTheWeightsAndTheControlsReadInWords) {
  PotionRig rig;
  rig.Begin();
  rig.Enter(PotionRig::kGame);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  view.Render();
  std::vector<std::string> shown;
  for (const presenter::ShownWord& w : view.Scene()->Words()) shown.push_back(w.text);
  const auto reads = [&](const std::string& words) {
    return std::find(shown.begin(), shown.end(), words) != shown.end();
  };
  for (const char* words :
       {"No. 1\nneeds 3\n1 a click", "No. 2\nneeds 4\n2 a scoop", "No. 3\nneeds 3\n1.5 a scoop",
        "No. 4\nneeds 8\n2 a scoop", "No. 5\nneeds 1\n0.5 a scoop", "No. 6\nneeds 6\n2 a scoop",
        "Weight 1", "Weight 2", "Weight 5", "Branch", "Empty the pan", "Cauldron"})
    EXPECT_TRUE(reads(words)) << words;
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Weight 2"), 2);
}

}  // namespace
}  // namespace game::level3
