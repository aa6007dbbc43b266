// The key of finds drawn headless with both halves open. With
// HOG_TEST_PICTURES set, the picture is written there.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/levelext/levelext_scene_rig.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"

namespace game::levelext {
namespace {

using platform::Value;

// Four finds open both halves: no object a find needs lies under an edge.
TEST(KeyOfFindsPictures, BothHalvesOpenDraw) {
  Value found = Value::array();
  for (const char* task : {"obj1", "obj2", "obj4", "obj5"})
    found.push_back(Value{{"task", task}, {"object", std::string("spr_hosearch_") + task}});
  testing_support::LevelextSceneRig rig;
  rig.EnterWith({.room = "rm_stashofancestors", .win = "win_hosearch", .found = found},
                "ho_hosearch");
  rig.Wait(1.0);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  testing_support::KeepPicture(view, "ho_hosearch_halves_open.png");
}

}  // namespace
}  // namespace game::levelext
