// The key of finds drawn headless, as a player without art sees it: its first
// state, and with both halves open. With HOG_TEST_PICTURES set, the pictures are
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
  run.currentroom = "rm_stashofancestors";
  record.progress["ext"].events["opn_stashofancestors"].done = 1;
  return record;
}

TEST(KeyOfFindsPictures, TheFirstStateDraws) {
  HoSceneRig rig({.spec = LevelextSpec(), .own_chapter = true});
  rig.NewProfile();
  rig.Save(Saved());
  rig.Launch();
  rig.Enter("ho_hosearch");
  rig.Wait(2.5);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  testing_support::KeepPicture(view, "ho_hosearch_first.png");
}

// Four finds open both halves: no object a find needs lies under an edge.
TEST(KeyOfFindsPictures, BothHalvesOpenDraw) {
  HoSceneRig rig({.spec = LevelextSpec(), .own_chapter = true});
  ProfileRecord record = Saved();
  ProgressEntry& entry = record.progress["ext"].events["win_hosearch"];
  entry.start = 1;
  entry.found = Value::array();
  for (const char* task : {"obj1", "obj2", "obj4", "obj5"})
    entry.found->push_back(Value{{"task", task}, {"object", std::string("spr_hosearch_") + task}});
  rig.NewProfile();
  rig.Save(record);
  rig.Launch();
  rig.Enter("ho_hosearch");
  rig.Wait(1.0);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  testing_support::KeepPicture(view, "ho_hosearch_halves_open.png");
}

}  // namespace
}  // namespace game::levelext
