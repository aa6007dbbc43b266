// The village history drawn headless, as a player without art sees it: its first
// state. With HOG_TEST_PICTURES set, the pictures are
// written there.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/levelext/levelext_table.h"
#include "presenter/screenshot.h"
#include "support/scenes/ho_scene_rig.h"
#include "support/window/kept_pictures.h"

namespace game::levelext {
namespace {

using platform::Value;
using testing_support::HoSceneRig;

ProfileRecord Saved() {
  ProfileRecord record;
  record.currentprogress = "ext";
  ProgressCommon& run = record.progress["ext"].common;
  run.chapter = "levelext";
  run.gamestart = true;
  run.currentroom = "rm_castlevillage";
  record.progress["ext"].events["opn_castlevillage"].done = 1;
  return record;
}

TEST(VillageHistoryPictures, TheFirstStateDraws) {
  HoSceneRig rig({.spec = LevelextSpec(), .own_chapter = true});
  rig.NewProfile();
  rig.Save(Saved());
  rig.Launch();
  rig.Enter("ho_hovillagehistory");
  rig.Wait(2.5);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  testing_support::KeepPicture(view, "ho_hovillagehistory_first.png");
}

}  // namespace
}  // namespace game::levelext
