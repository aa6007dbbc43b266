// The bonus chapter's scenes drawn headless in their first state, as a
// player without art sees them. With HOG_TEST_PICTURES set, the pictures
// are written there.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/levelext/levelext_scene_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace game::levelext {
namespace {

struct FirstState {
  std::string scene;
  std::string room;
};

class LevelextScenePictures : public ::testing::TestWithParam<FirstState> {};

TEST_P(LevelextScenePictures, TheFirstStateDraws) {
  testing_support::LevelextSceneRig rig;
  rig.EnterWith({.room = GetParam().room}, GetParam().scene);
  rig.Wait(2.5);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  EXPECT_FALSE(testing_support::SampledPixels(view.Render()).empty());
  testing_support::KeepPicture(view, GetParam().scene + "_first.png");
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelextScenePictures,
                         ::testing::Values(FirstState{"ho_hovillagehistory", "rm_castlevillage"},
                                           FirstState{"ho_hohappened", "rm_privateroom"},
                                           FirstState{"ho_hosearch", "rm_stashofancestors"}),
                         [](const ::testing::TestParamInfo<FirstState>& info) {
                           return info.param.scene;
                         });

}  // namespace
}  // namespace game::levelext
