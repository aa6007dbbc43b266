// The forest, the crypt and the sarcophagus mid-sequence drawn headless, as
// a player without art sees them. With HOG_TEST_PICTURES set, the pictures
// are written there.
#include <gtest/gtest.h>

#include "game/levels/level2/rm_crypt2/crypt2_setup.h"
#include "game/levels/level2/rm_forest2/forest2_setup.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"

namespace {

using testing_support::Crypt2Setup;
using testing_support::Forest2Setup;
using testing_support::RoomChapterRig;

TEST(ForestCryptPictures, TheFirstStatesAndTheSignsMidWayAreDrawn) {
  RoomChapterRig rig{Forest2Setup()};
  rig.Begin();
  // One view on the rig's platform serves all three pictures. Render is called again after each
  // change, because a picture shows the state at that moment.
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "rm_forest2_first.png");
  // The room is changed directly, so the staff and the entrance need not be played for a picture.
  rig.Run([&] { rig.hubs().cmn.GotoRoom("rm_crypt2", {}); });
  rig.Wait(2.0);
  ASSERT_EQ(rig.CurrentRoom(), "rm_crypt2");
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "rm_crypt2_first.png");
  rig.Run([&] { rig.hubs().cmn.SetEventDone("win_honest"); });
  rig.Give({"inv_hintbracelet"});
  ASSERT_TRUE(rig.Click("gzz_crypt2_sarcophagus", 3.0));
  ASSERT_TRUE(rig.Drop("inv_hintbracelet", "obj_sarcophagus_use_hintbracelet", 3.0));
  // Two right clicks light signs 3 and 4 and leave the order half done, a state with lit signs,
  // dark signs and a moved click area in one picture.
  ASSERT_TRUE(rig.Click("obj_sarcophagus_sign_clk", 0.5));
  ASSERT_TRUE(rig.Click("obj_sarcophagus_sign_clk", 0.5));
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "zz_sarcophagus_two_signs.png");
}

}  // namespace
