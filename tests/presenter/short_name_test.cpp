#include "presenter/short_name.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/scene_graph.h"

namespace presenter {
namespace {

using platform::ObjectKind;

TEST(ShortNameTest, DropsTheKindPrefixAndTheLeadingWordsOfItsRoomsButNeverAll) {
  struct Case {
    const char* name;
    std::vector<std::string_view> owners;
    const char* shown;
  };
  const Case cases[] = {
      {"spr_toolstand_paper", {"zz_mediumsstudy_toolstand"}, "paper"},
      {"spr_toolstand_paper", {"zz_toolstand", "rm_mediumsstudy"}, "paper"},
      {"spr_mediumsstudy_toolstand_sunkey", {"zz_toolstand", "rm_mediumsstudy"}, "sunkey"},
      {"gzz_mediumsstudy_toolstand", {"rm_mediumsstudy"}, "toolstand"},  // the arrow is the look's
      {"zz_toolstand", {"rm_mediumsstudy"}, "toolstand"},
      {"rm_mediumsstudy", {}, "mediumsstudy"},
      {"inv_keycard", {}, "keycard"},
      {"anm_toolstand_keycard_hh", {"zz_toolstand"}, "keycard_hh"},
      // Only leading words go, and only whole ones.
      {"spr_use_laboratory_jar", {"zz_laboratory"}, "use_laboratory_jar"},
      {"spr_toolstandx_paper", {"zz_toolstand"}, "toolstandx_paper"},
      // Where nothing would be left, the name without its kind.
      {"spr_toolstand", {"zz_toolstand"}, "toolstand"},
      {"obj_mglock_mglock", {"mg_mglock"}, "mglock_mglock"},
      // No known kind: nothing to drop but the room's words.
      {"subroom_input", {}, "subroom_input"},
      {"invisible_ink", {}, "invisible_ink"},
      {"menu_but_credits", {"rm_menu"}, "but_credits"},
      {"spr_", {}, "spr_"},
      {"spr", {}, "spr"},
      {"", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ShortName(c.name, c.owners), c.shown) << c.name;
}

TEST(ShortNameTest, TheOwnersAreTheRoomsAndZonesUpTheParents) {
  platform::Log log;
  platform::SceneGraph scene(log);
  ASSERT_NE(scene.Create(ObjectKind::Obj, "rm_study", platform::roots::kLevel), nullptr);
  ASSERT_NE(scene.Create(ObjectKind::Obj, "obj_study_zones", "rm_study"), nullptr);
  ASSERT_NE(scene.Create(ObjectKind::Spr, "zz_desk", "obj_study_zones"), nullptr);
  const platform::Object* drawer =
      scene.Create(ObjectKind::Spr, "spr_study_desk_drawer", "zz_desk");
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(OwnerNames(*drawer), (std::vector<std::string_view>{"zz_desk", "rm_study"}));
  EXPECT_EQ(ShortName(*drawer), "drawer");
  // Taken out of its room, it keeps the words it no longer shares.
  ASSERT_TRUE(scene.Attach("spr_study_desk_drawer", platform::roots::kLevel));
  EXPECT_EQ(ShortName(*drawer), "study_desk_drawer");
}

}  // namespace
}  // namespace presenter
