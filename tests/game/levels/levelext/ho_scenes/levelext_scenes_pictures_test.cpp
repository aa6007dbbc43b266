// The bonus chapter's five scenes drawn headless, as a player without art
// sees them: each first state, the book on its third page and the key of
// finds with both halves open. With HOG_TEST_PICTURES set, the pictures are
// written there.
#include <gtest/gtest.h>

#include <string>

#include "game/levels/levelext/ho_scenes/levelext_scene_saves.h"
#include "presenter/screenshot.h"
#include "support/window/kept_pictures.h"

namespace game::levelext {
namespace {

using platform::Value;

struct Shot {
  const char* scene;
  const char* room;
  const char* picture;
  Value found;
  Value fields;
};

TEST(LevelextScenesPictures, EachSceneDrawsItsFirstStateTheBooksThirdPageAndTheOpenHalves) {
  const Value halves = TaskRows({{"obj1", "spr_hosearch_obj1"},
                                 {"obj2", "spr_hosearch_obj2"},
                                 {"obj4", "spr_hosearch_obj4"},
                                 {"obj5", "spr_hosearch_obj5"}});
  const Shot shots[] = {
      {"ho_hovillagehistory", "rm_castlevillage", "first", Value(), Value::object()},
      {"ho_hohappened", "rm_privateroom", "first", Value(), Value::object()},
      {"ho_hosearch", "rm_stashofancestors", "first", Value(), Value::object()},
      {"ho_hodeathfunnel", "rm_timelessness", "first", Value(), Value::object()},
      {"ho_hoknowledge", "rm_hideout", "first", Value(), Value::object()},
      {"ho_hoknowledge", "rm_hideout", "page_3", Value::array(), Value{{"current_page", 3}}},
      {"ho_hosearch", "rm_stashofancestors", "halves_open", halves, Value::object()},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(std::string(shot.scene) + " " + shot.picture);
    LevelextSceneRig rig;
    const std::string win = "win_" + std::string(shot.scene).substr(3);
    rig.NewProfile();
    BonusSave save{.room = shot.room, .win = win, .fields = shot.fields};
    if (!shot.found.is_null()) save.found = shot.found;
    rig.Save(InTheBonusChapter(save));
    rig.Launch();
    rig.Enter(shot.scene);
    rig.Wait(2.0);
    ASSERT_EQ(rig.room().GetCurrent(), shot.scene);
    presenter::OffscreenView view(rig.platform());
    ASSERT_TRUE(view.Ok());
    ASSERT_NE(view.Render(), nullptr);
    testing_support::KeepPicture(view, std::string(shot.scene) + "_" + shot.picture + ".png");
  }
}

}  // namespace
}  // namespace game::levelext
