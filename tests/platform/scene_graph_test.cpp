/*
 * Checks SceneGraph as a tree of named objects below fixed roots: making, deleting, moving,
 * cloning, drawing order, transforms and pausing. Each test gets a new log and scene, makes
 * objects through Make, changes them by name or through the pointer returned, and then reads back
 * values, names or trace lines. Refused calls are expected to return false or null, and several
 * tests also look for the trace that tells why.
 */
#include "platform/scene_graph.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class SceneGraphTest : public ::testing::Test {
 protected:
  Log log;
  // Built from log, so log has to stay declared above it.
  SceneGraph scene{log};
  // Passes on the null that Create returns on refusal; tests that ignore the result rely on the
  // name being free and the parent existing.
  Object* Make(std::string_view name, std::string_view parent = roots::kLevel, ObjectKind k = ObjectKind::Spr) {
    return scene.Create(k, name, parent);
  }
};

TEST_F(SceneGraphTest, CreateRefusesTakenNamesAndMissingParents) {
  ASSERT_NE(Make("spr_a"), nullptr);
  EXPECT_EQ(Make("spr_a"), nullptr);
  EXPECT_EQ(Make("spr_b", "obj_missing"), nullptr);
  EXPECT_EQ(Make(""), nullptr);
  EXPECT_TRUE(log.Contains("exists already"));
  EXPECT_TRUE(log.Contains("obj_missing"));
}

TEST_F(SceneGraphTest, MissingObjectsTraceAndDoNothing) {
  EXPECT_FALSE(scene.SetParam("spr_none", "alp", 0.5));
  EXPECT_TRUE(scene.GetParam("spr_none", "alp").is_null());
  EXPECT_FALSE(scene.Delete("spr_none"));
  EXPECT_FALSE(scene.Attach("spr_none", roots::kLevel));
  EXPECT_TRUE(log.Contains("no object 'spr_none'"));
}

TEST_F(SceneGraphTest, ANameDeletedEarlierTracesApartFromOneNeverMade) {
  Make("obj_room", roots::kLevel, ObjectKind::Obj);
  Make("spr_child", "obj_room");
  ASSERT_TRUE(scene.Delete("obj_room"));
  // The child went with its parent, and its name must be remembered as deleted just like the one
  // named in the call.
  EXPECT_FALSE(scene.Delete("spr_child"));
  EXPECT_FALSE(scene.SetNum("obj_room", Num::alp, 1.0));
  EXPECT_TRUE(log.Contains("scene: delete: 'spr_child' is deleted"));
  EXPECT_TRUE(log.Contains("'obj_room' is deleted"));
  // Has to come before the misspelt name below, which does write such a line.
  EXPECT_FALSE(log.Contains("no object"));
  EXPECT_FALSE(scene.Delete("spr_chlid"));
  EXPECT_TRUE(log.Contains("scene: delete: no object 'spr_chlid'"));
  // A new world starts with no names made.
  Make("spr_gone");
  // Clears the remembered names as well, so spr_gone is traced as never made, not as deleted.
  scene.DeleteAllContent();
  EXPECT_FALSE(scene.Delete("spr_gone"));
  EXPECT_TRUE(log.Contains("no object 'spr_gone'"));
}

TEST_F(SceneGraphTest, DeleteRemovesWholeSubtreeChildrenFirst) {
  Make("obj_room", roots::kLevel, ObjectKind::Obj);
  Make("spr_child", "obj_room");
  Make("spr_grandchild", "spr_child");
  std::vector<std::string> order;
  scene.AddDeleteListener([&](Object& o) { order.push_back(o.Name()); });
  EXPECT_TRUE(scene.Delete("obj_room"));
  // Children come before their parent, so a listener still finds the parents of the object it is
  // given.
  EXPECT_EQ(order, (std::vector<std::string>{"spr_grandchild", "spr_child", "obj_room"}));
  EXPECT_FALSE(scene.Exists("spr_child"));
  EXPECT_FALSE(scene.Delete(roots::kLevel));
}

TEST_F(SceneGraphTest, ParamsRoundTripWithSwitchesGivenAsText) {
  Make("spr_a");
  // Switches may come as text or as booleans and read back as numbers: "0" gives 0 and true gives
  // 1. "custom" is no built-in parameter but is kept with its value.
  Value rec = {{"pos_x", 10}, {"visible", "0"}, {"input", true}, {"res", "images/a.png"}, {"custom", {1, 2}}};
  ASSERT_TRUE(scene.SetParams("spr_a", rec));
  Value all = scene.GetParams("spr_a");
  EXPECT_EQ(all["name"], "spr_a");
  EXPECT_DOUBLE_EQ(all["pos_x"].get<double>(), 10.0);
  EXPECT_DOUBLE_EQ(all["visible"].get<double>(), 0.0);
  EXPECT_DOUBLE_EQ(all["input"].get<double>(), 1.0);
  EXPECT_EQ(all["res"], "images/a.png");
  EXPECT_EQ(all["custom"], Value({1, 2}));
  // Never set above, so this is the default.
  EXPECT_DOUBLE_EQ(all["alp"].get<double>(), 1.0);
  EXPECT_FALSE(scene.SetParam("spr_a", "draw_width", 3));
}

TEST_F(SceneGraphTest, EveryTextParameterIsItsOwnAndCopiesKeepTheirs) {
  Make("txt_a", roots::kLevel, ObjectKind::Txt);
  Value fresh = scene.GetParams("txt_a");
  for (std::size_t i = 0; i < kStrCount; ++i) EXPECT_EQ(fresh[std::string(StrName(static_cast<Str>(i)))], "");
  for (std::size_t i = 0; i < kStrCount; ++i) {
    const std::string param(StrName(static_cast<Str>(i)));
    // Each parameter gets a value made from its own name, so two that shared storage would show
    // the wrong text below.
    ASSERT_TRUE(scene.SetParam("txt_a", param, "v_" + param));
  }
  ASSERT_NE(scene.Clone("txt_a", "_2"), nullptr);
  // Changing one text of the copy must leave the original and the copy's other texts alone.
  ASSERT_TRUE(scene.SetParam("txt_a_2", "text_p3", "changed"));
  const Object* a = scene.Find("txt_a");
  const Object* b = scene.Find("txt_a_2");
  for (std::size_t i = 0; i < kStrCount; ++i) {
    const Str s = static_cast<Str>(i);
    const std::string param(StrName(s));
    EXPECT_EQ(a->Get(s), "v_" + param);
    EXPECT_EQ(b->Get(s), s == Str::text_p3 ? "changed" : "v_" + param);
  }
}

TEST_F(SceneGraphTest, AttachKeepsLocalOrScreenPosition) {
  Object* room = Make("obj_room", roots::kLevel, ObjectKind::Obj);
  scene.SetNum(*room, Num::pos_x, 100);
  scene.SetNum(*room, Num::pos_y, 50);
  Object* a = Make("spr_a");
  scene.SetNum(*a, Num::pos_x, 10);
  ASSERT_TRUE(scene.Attach("spr_a", "obj_room", true));
  // Keeping the screen position means subtracting the room's: 10 - 100 = -90 and 0 - 50 = -50.
  // Seen from the scene it is again -90 + 100 = 10.
  EXPECT_DOUBLE_EQ(a->Get(Num::pos_x), -90.0);
  EXPECT_DOUBLE_EQ(a->Get(Num::pos_y), -50.0);
  auto p = scene.PlacementIn("spr_a");
  EXPECT_NEAR(p->x, 10.0, 1e-9);
  ASSERT_TRUE(scene.Attach("spr_a", roots::kLevel, false));
  // Without that flag the local numbers stay, so the sprite moves on screen from 10 to -90.
  EXPECT_DOUBLE_EQ(a->Get(Num::pos_x), -90.0);
  // never under its own child
  ASSERT_TRUE(scene.Attach("spr_a", "obj_room"));
  // This would close the tree into a loop, which no walk up the parents could leave.
  EXPECT_FALSE(scene.Attach("obj_room", "spr_a"));
}

TEST_F(SceneGraphTest, DetachParksAliveOutOfSight) {
  Object* a = Make("spr_a");
  ASSERT_TRUE(scene.Detach("spr_a"));
  EXPECT_TRUE(scene.Exists("spr_a"));
  EXPECT_TRUE(scene.InStorage(*a));
  EXPECT_FALSE(scene.EffectivelyVisible(*a));
}

TEST_F(SceneGraphTest, CloneAddsSuffixEverywhereOrNothing) {
  Make("obj_box", roots::kLevel, ObjectKind::Obj);
  Object* lid = Make("spr_lid", "obj_box");
  scene.SetNum(*lid, Num::alp, 0.25);
  Object* copy = scene.Clone("obj_box", "_2");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(scene.ChildNames("obj_box_2"), std::vector<std::string>{"spr_lid_2"});
  EXPECT_DOUBLE_EQ(scene.GetNum("spr_lid_2", Num::alp), 0.25);
  // Takes the name the child's copy would need, while obj_box_3 itself is free. The clone must
  // fail as a whole, and the equal count shows that no half-made copy stays behind.
  Make("spr_lid_3");
  const std::size_t before = scene.Count();
  EXPECT_EQ(scene.Clone("obj_box", "_3"), nullptr);
  EXPECT_EQ(scene.Count(), before);
}

TEST_F(SceneGraphTest, ANameMadeAgainIsAFreshObjectAndCopiesKeepTheirOwnHandlers) {
  const std::size_t roots_only = scene.Count();
  for (int round = 0; round < 3; ++round) {
    Object* room = Make("obj_room_with_a_long_name", roots::kLevel, ObjectKind::Obj);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Name(), "obj_room_with_a_long_name");
    EXPECT_DOUBLE_EQ(room->Get(Num::alp), 1.0);
    EXPECT_FALSE(room->handlers[static_cast<std::size_t>(InputEvent::MouseDown)]);
    // alp and the handler set here would show up in the next round's checks if a new object
    // inherited anything from a deleted one of the same name.
    scene.SetNum(*room, Num::alp, 0.5);
    ASSERT_TRUE(scene.SetHandler(room->Name(), InputEvent::MouseDown, Handler{}));
    EXPECT_EQ(scene.Count(), roots_only + 1);
    ASSERT_TRUE(scene.Delete("obj_room_with_a_long_name"));
  }
  EXPECT_EQ(scene.Count(), roots_only);

  int original = 0;
  int copied = 0;
  Make("spr_knob");
  scene.SetHandler("spr_knob", InputEvent::MouseUp, Handler{kPlatformOwner, [&](const Value&) { ++original; }});
  ASSERT_NE(scene.Clone("spr_knob", "_2"), nullptr);
  // The clone is given its own handler after copying; if the two shared storage, the call below
  // would raise copied instead of original.
  scene.SetHandler("spr_knob_2", InputEvent::MouseUp, Handler{kPlatformOwner, [&](const Value&) { ++copied; }});
  scene.GetHandler("spr_knob", InputEvent::MouseUp)->fn(Value());
  EXPECT_EQ(original, 1);
  EXPECT_EQ(copied, 0);
  EXPECT_FALSE(scene.GetHandler("spr_knob_2", InputEvent::MouseDown));
}

TEST_F(SceneGraphTest, DrawOrderByDepthThenAttachOrder) {
  Make("spr_late_low");
  Make("spr_high");
  Make("spr_low");
  // Depth wins over the order of making: spr_high is made second but drawn last. The two at depth
  // 1 keep the order in which they were attached.
  scene.SetNum("spr_high", Num::pos_z, 5);
  scene.SetNum("spr_late_low", Num::pos_z, 1);
  scene.SetNum("spr_low", Num::pos_z, 1);
  std::vector<std::string> seen;
  scene.VisitDrawOrder([&](const Object& o) {
    // Leaves out the roots, so that only the objects made here are compared.
    if (!scene.IsRoot(&o)) seen.push_back(o.Name());
    return true;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"spr_late_low", "spr_low", "spr_high"}));
}

TEST_F(SceneGraphTest, TransformsFollowParentsRotationAndScale) {
  Object* p = Make("obj_p", roots::kLevel, ObjectKind::Obj);
  scene.SetNum(*p, Num::pos_x, 100);
  scene.SetNum(*p, Num::scale_x, 2);
  scene.SetNum(*p, Num::scale_y, 2);
  Object* c = Make("spr_c", "obj_p");
  scene.SetNum(*c, Num::pos_x, 10);
  scene.SetNum(*c, Num::width, 20);
  scene.SetNum(*c, Num::height, 10);
  Rect b = scene.DrawnBounds(*c);
  // The parent's scale applies to the child's offset and size: 100 + 2 * 10 = 120, and 2 * 20 =
  // 40.
  EXPECT_NEAR(b.x, 120, 1e-9);
  EXPECT_NEAR(b.w, 40, 1e-9);
  // A quarter turn of the parent changes where the child is in the scene, but not its placement
  // within the parent, which stays at (10, 0).
  scene.SetNum(*p, Num::ang, 3.14159265358979 / 2);
  auto pl = scene.PlacementIn("spr_c", "obj_p");
  EXPECT_NEAR(pl->x, 10, 1e-9);
  EXPECT_NEAR(pl->y, 0, 1e-9);
  // Takes the point (5, 5) out to the scene and back, so SceneToLocal must undo both the turn and
  // the scale.
  auto local = scene.SceneToLocal("spr_c", scene.WorldTransform(*c).Apply({5, 5}));
  EXPECT_NEAR(local->x, 5, 1e-9);
}

TEST_F(SceneGraphTest, InactiveAncestorStopsAdvancingAndLevelPauseFreezesLevelOnly) {
  Object* p = Make("obj_p", roots::kLevel, ObjectKind::Obj);
  Object* c = Make("spr_c", "obj_p");
  Object* hud = Make("spr_hud", roots::kInterface);
  EXPECT_TRUE(scene.Advances(*c));
  // Only the parent is switched off; the child's own flag is untouched, so Advances has to look at
  // the ancestors.
  scene.SetNum(*p, Num::active, 0);
  EXPECT_FALSE(scene.Advances(*c));
  scene.SetNum(*p, Num::active, 1);
  scene.SetLevelPaused(true);
  EXPECT_FALSE(scene.Advances(*c));
  // The interface root is not under the level, so it keeps running while the level is paused.
  EXPECT_TRUE(scene.Advances(*hud));
}

TEST_F(SceneGraphTest, DeleteAllContentKeepsRoots) {
  Make("spr_a");
  Make("spr_b", roots::kInterface);
  Make("spr_c", roots::kLevelInternal);
  scene.DeleteAllContent();
  // Count includes the roots, so with all content gone 7 is the number of roots.
  EXPECT_EQ(scene.Count(), 7u);
  EXPECT_TRUE(scene.Exists(roots::kLevelInternal));
}

}  // namespace
}  // namespace platform
