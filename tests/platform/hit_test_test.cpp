/*
 * Builds small scenes and asks which object lies under a point, always with two answers side by
 * side: the full walk, HitTestObject, and HitIndex, which keeps its layout between asks. The
 * fixture's tests state the expected name and go through At, which compares both. The
 * HitIndexAgreement tests expect no names; they change larger scenes and require the index to
 * equal the walk. An index must have been asked before a change for that change to test its kept
 * state, so asks and changes alternate. The last tests cover DropTest and Overlaps.
 */
#include "platform/hit_test.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "platform/hit_index.h"

namespace platform {
namespace {

class HitTestTest : public ::testing::Test {
 protected:
  Log log;
  SceneGraph scene{log};

  // The box reaches right and down from its position, as the drawing offset is left alone; a test
  // that wants it centred sets drawoff itself. A width or height of 0 makes an object that covers
  // nothing. The scene holds the object, so the returned pointer must not be used after the object
  // is deleted.
  Object* Box(std::string_view name, double x, double y, double w, double h,
              std::string_view parent = roots::kLevel, bool input = true) {
    Object* o = scene.Create(ObjectKind::Spr, name, parent);
    scene.SetNum(*o, Num::pos_x, x);
    scene.SetNum(*o, Num::pos_y, y);
    scene.SetNum(*o, Num::width, w);
    scene.SetNum(*o, Num::height, h);
    scene.SetNum(*o, Num::input, input ? 1.0 : 0.0);
    return o;
  }
  // Declared after the scene, so it is built once the scene exists and destroyed before it. It
  // lives for the whole test and so carries its state from ask to ask.
  HitIndex index{scene};
  // The pointer's index and the full walk must agree on every ask.
  std::string At(double x, double y) {
    // An empty name stands for no hit. The comparison is of objects, not names, so it also tells a
    // deleted object from a new one of the same name.
    const Object* top = index.Top({x, y});
    EXPECT_EQ(top, HitTestObject(scene, {x, y})) << x << ", " << y;
    return top ? top->Name() : std::string();
  }
  // A 200 x 100 frame grid "grd_frame" over a large picture.
  void FrameOverPicture() {
    // The picture spans -500 to 500 both ways, so a point the grid lets through gives its name and
    // not an empty answer.
    Box("spr_picture", -500, -500, 1000, 1000);
    Object* grid = scene.Create(ObjectKind::Grd, "grd_frame", roots::kLevel);
    scene.SetNum(*grid, Num::input, 1);
    // This switch puts the rectangle in force. The grid gets no width or height here, so the
    // rectangle is the area it takes the pointer on.
    scene.SetNum(*grid, Num::inputrect_init, 1);
    scene.SetNum(*grid, Num::inputrect_x, -100);
    scene.SetNum(*grid, Num::inputrect_y, -50);
    scene.SetNum(*grid, Num::inputrect_w, 200);
    scene.SetNum(*grid, Num::inputrect_h, 100);
  }
  // Its corners 20 pixels deep.
  bool SetCorners() {
    // Sixteen points, row by row: four heights times four widths. The inner ones bound the middle,
    // x -80 to 80 and y -30 to 30, which is the opening of the frame.
    Value vertices = Value::array();
    for (double y : {-50.0, -30.0, 30.0, 50.0})
      for (double x : {-100.0, -80.0, 80.0, 100.0}) vertices.push_back(Value::array({x, y}));
    return scene.SetParam("grd_frame", "vertices", vertices);
  }
};

TEST_F(HitTestTest, InputObjectAboveBlocksBelowButInputOffOrEmptyDoesNot) {
  Box("spr_back", 0, 0, 100, 100);
  EXPECT_EQ(At(50, 50), "spr_back");
  Object* cover = Box("spr_cover", 0, 0, 100, 100);  // no handler at all, still blocks
  EXPECT_EQ(At(50, 50), "spr_cover");
  scene.SetNum(*cover, Num::input, 0);
  EXPECT_EQ(At(50, 50), "spr_back");
  // The glass lies on top but takes no input, so the pointer goes through it to the back.
  Box("spr_glass", 0, 0, 100, 100, roots::kLevel, false);
  Object* group = scene.Create(ObjectKind::Obj, "obj_group", roots::kLevel);
  scene.SetNum(*group, Num::input, 1);  // no size: covers nothing
  scene.SetNum(*group, Num::pos_x, 50);
  scene.SetNum(*group, Num::pos_y, 50);
  EXPECT_EQ(At(50, 50), "spr_back");
  EXPECT_EQ(At(150, 50), "");
}

TEST_F(HitTestTest, DepthThenAttachOrderDecideTheTopmost) {
  Object* a = Box("spr_a", 0, 0, 100, 100);
  Box("spr_b", 0, 0, 100, 100);
  EXPECT_EQ(At(50, 50), "spr_b");  // attached later
  scene.SetNum(*a, Num::pos_z, 5);
  EXPECT_EQ(At(50, 50), "spr_a");
  // A child lies above its parent whatever its own depth.
  Object* child = Box("spr_a_child", 0, 0, 10, 10, "spr_a");
  scene.SetNum(*child, Num::pos_z, -10);
  EXPECT_EQ(At(5, 5), "spr_a_child");
  // Both are at depth 0 again and spr_b was attached later, so it covers spr_a together with its
  // child: a subtree is ordered by its parent's place among the siblings.
  scene.SetNum(*a, Num::pos_z, 0);
  EXPECT_EQ(At(5, 5), "spr_b");
  // Attaching again puts an object last among equal depths.
  ASSERT_TRUE(scene.Attach("spr_a", roots::kLevel));
  EXPECT_EQ(At(5, 5), "spr_a_child");
  EXPECT_EQ(At(50, 50), "spr_a");
  // The interface layer lies above the level, however early it was filled.
  Box("spr_hud", 0, 0, 100, 100, roots::kInterface);
  // Attached after spr_hud, but in the level, so it still lies below.
  Box("spr_late", 0, 0, 100, 100);
  EXPECT_EQ(At(50, 50), "spr_hud");
}

TEST_F(HitTestTest, RotatedScaledAndMirroredObjectsAreHitWhereTheyAreDrawn) {
  Object* diamond = Box("spr_diamond", 500, 500, 100, 100);
  // The offset puts the turning point in the middle of the square. Turned by 45 degrees, its
  // corners lie about 70.7 from (500, 500) along the axes. The points (560, 500) and (500, 440)
  // are 60 away on an axis and so inside; (545, 545) is 45 + 45 = 90 away in summed distance and
  // so outside.
  scene.SetNum(*diamond, Num::drawoff_x, -50);
  scene.SetNum(*diamond, Num::drawoff_y, -50);
  scene.SetNum(*diamond, Num::ang, std::numbers::pi / 4);
  Object* bar = Box("spr_bar", 200, 200, 100, 20);
  // After the quarter turn the bar covers x 180 to 200 and y 200 to 300. The point (190, 250) hits
  // it, and (250, 205), where it would lie unturned, does not.
  scene.SetNum(*bar, Num::ang, std::numbers::pi / 2);  // clockwise: hangs down left of x 200
  Object* big = scene.Create(ObjectKind::Obj, "obj_big", roots::kLevel);
  scene.SetNum(*big, Num::scale_x, 2);
  scene.SetNum(*big, Num::scale_y, 2);
  // The parent doubles position and size, so the box is drawn on x 800 to 820 and y 0 to 20; its
  // unscaled place near (405, 5) is empty.
  Box("spr_in_big", 400, 0, 10, 10, "obj_big");
  Object* mirror = scene.Create(ObjectKind::Obj, "obj_mirror", roots::kLevel);
  scene.SetNum(*mirror, Num::scale_x, -1);
  Box("spr_in_mirror", -700, 0, 50, 10, "obj_mirror");  // drawn on x 650..700

  struct Case {
    double x, y;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {560, 500, "spr_diamond"},
      {500, 440, "spr_diamond"},
      {545, 545, ""},  // inside the diamond's bounding box only
      {190, 250, "spr_bar"},
      {250, 205, ""},
      {815, 15, "spr_in_big"},
      {405, 5, ""},
      {675, 5, "spr_in_mirror"},
      {725, 5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST_F(HitTestTest, InputRectReplacesDrawnBoundsInTheLocalFrame) {
  Object* o = Box("spr_door", 100, 100, 100, 100);
  scene.SetNum(*o, Num::drawoff_x, -50);  // drawn on x 50..150
  EXPECT_EQ(At(60, 150), "spr_door");
  EXPECT_EQ(At(160, 150), "");
  scene.SetNum(*o, Num::scale_x, 2);
  scene.SetNum(*o, Num::scale_y, 2);
  // The rectangle is measured in the object's own frame and scaled with it: x 10 to 30 and y 10 to
  // 210 become x 120 to 160 and y 120 to 520 in the scene. The drawing itself now covers x 0 to
  // 200 and y 100 to 300, so (110, 110) is drawn but not hit, while (150, 450) is hit but not
  // drawn.
  scene.SetNum(*o, Num::inputrect_init, 1);
  scene.SetNum(*o, Num::inputrect_x, 10);
  scene.SetNum(*o, Num::inputrect_y, 10);
  scene.SetNum(*o, Num::inputrect_w, 20);
  scene.SetNum(*o, Num::inputrect_h, 200);  // reaches below the drawing
  EXPECT_EQ(At(140, 140), "spr_door");
  EXPECT_EQ(At(110, 110), "");  // drawn there, but outside the input rectangle
  EXPECT_EQ(At(150, 450), "spr_door");
  // With the switch off, the drawn bounds count again although the rectangle's numbers are still
  // set.
  scene.SetNum(*o, Num::inputrect_init, 0);
  EXPECT_EQ(At(110, 110), "spr_door");
}

TEST_F(HitTestTest, AFrameGridTakesThePointerOnItsBorderAndLetsItThroughItsMiddle) {
  FrameOverPicture();
  EXPECT_EQ(At(0, 0), "grd_frame");  // no corners yet: a plain area
  ASSERT_TRUE(SetCorners());
  EXPECT_EQ(At(0, 0), "spr_picture");
  // One pixel inside the opening's corner at (80, 30); the next two points lie on the top and
  // right borders, and (150, 0) is beyond the grid.
  EXPECT_EQ(At(79, 29), "spr_picture");
  EXPECT_EQ(At(0, -40), "grd_frame");
  EXPECT_EQ(At(90, 0), "grd_frame");
  EXPECT_EQ(At(150, 0), "spr_picture");
  // A damaged corner list leaves the whole area taking the pointer.
  ASSERT_TRUE(scene.SetParam("grd_frame", "vertices", Value::array({1, 2})));
  EXPECT_EQ(At(0, 0), "grd_frame");
}

// Where its owner gives the opening, the frame lets the pointer through all
// of it, under the corners too; an opening that is no rectangle is ignored.
TEST_F(HitTestTest, AFrameGridsGivenOpeningReachesUnderItsCorners) {
  FrameOverPicture();
  ASSERT_TRUE(SetCorners());
  // Given as x, y, width and height, so the opening spans x -90 to 90 and y -40 to 40. (85, 35)
  // lies within it though the corners end at 80 and 30, and (95, 45) is still border.
  ASSERT_TRUE(scene.SetParam("grd_frame", "opening", Value::array({-90, -40, 180, 80})));
  EXPECT_EQ(At(85, 35), "spr_picture");
  EXPECT_EQ(At(95, 45), "grd_frame");
  // With any of these the corner list decides again: (85, 35) is border and (0, 0) is open. A
  // width of 0 counts as no rectangle.
  for (const Value& bad : {Value::array({1, 2}), Value::array({0, 0, 0, 10}), Value("x")}) {
    ASSERT_TRUE(scene.SetParam("grd_frame", "opening", bad));
    EXPECT_EQ(At(85, 35), "grd_frame") << bad.dump();
    EXPECT_EQ(At(0, 0), "spr_picture") << bad.dump();
  }
}

TEST(HitTestStates, HiddenInactiveAndStoredObjectsTakeNoInputTransparentOnesDo) {
  struct Case {
    const char* what;
    std::string_view object;
    Num n;  // set to 0
    // When set, the object is taken out of the tree and n is not used.
    bool detach;
    bool hit;
  };
  const std::vector<Case> cases = {
      {"hidden", "spr_item", Num::visible, false, false},
      {"parent hidden", "obj_room", Num::visible, false, false},
      {"inactive", "spr_item", Num::active, false, false},
      {"parent inactive", "obj_room", Num::active, false, false},
      {"stored", "spr_item", Num::input, true, false},
      {"alpha 0", "spr_item", Num::alp, false, true},
  };
  for (const Case& c : cases) {
    Log log;
    SceneGraph scene(log);
    scene.Create(ObjectKind::Obj, "obj_room", roots::kLevel);
    Object* item = scene.Create(ObjectKind::Spr, "spr_item", "obj_room");
    scene.SetNum(*item, Num::width, 10);
    scene.SetNum(*item, Num::height, 10);
    scene.SetNum(*item, Num::input, 1);
    if (c.detach) {
      scene.Detach(c.object);
    } else {
      // Switching the room off must reach the item through its parent, whose own values stay as
      // they were.
      scene.SetNum(c.object, c.n, 0);
    }
    EXPECT_EQ(HitTest(scene, {5, 5}), c.hit ? "spr_item" : "") << c.what;
    // The question about the single object must agree with the search by point.
    EXPECT_EQ(TakesInput(scene, *item), c.hit) << c.what;
  }
}

// The pointer's index is kept between asks: every change between two asks
// that moves what is hit must show in the second.
TEST_F(HitTestTest, AChangeBetweenTwoAsksIsSeenByTheNextAsk) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string expected;  // at (5, 5), where spr_top covers spr_back
  };
  const std::vector<Case> cases = {
      {"moved", [&] { scene.SetNum("spr_top", Num::pos_x, 50); }, "spr_back"},
      {"moved by its raw parameter", [&] { scene.Find("spr_top")->SetRaw(Num::pos_x, 50); },
       "spr_back"},
      {"parent moved", [&] { scene.SetNum("obj_group", Num::pos_y, 50); }, "spr_back"},
      {"parent scaled", [&] { scene.SetNum("obj_group", Num::scale_x, 0.1); }, "spr_back"},
      {"hidden", [&] { scene.SetNum("spr_top", Num::visible, 0); }, "spr_back"},
      {"parent inactive", [&] { scene.SetNum("obj_group", Num::active, 0); }, "spr_back"},
      {"made non-input", [&] { scene.SetNum("spr_top", Num::input, 0); }, "spr_back"},
      {"shrunk", [&] { scene.SetNum("spr_top", Num::width, 1); }, "spr_back"},
      {"input rectangle elsewhere",
       [&] {
         // The height of the rectangle starts at its default while x runs from 40 to 45, so the
         // point at x 5 falls outside it even though the drawing still covers it.
         scene.SetNum("spr_top", Num::inputrect_init, 1);
         scene.SetNum("spr_top", Num::inputrect_x, 40);
         scene.SetNum("spr_top", Num::inputrect_w, 5);
         scene.SetNum("spr_top", Num::inputrect_h, 5);
       },
       "spr_back"},
      {"sent below", [&] { scene.SetNum("obj_group", Num::pos_z, -1); }, "spr_back"},
      {"re-parented", [&] { scene.Attach("spr_top", "obj_far"); }, "spr_back"},
      {"stored", [&] { scene.Detach("spr_top"); }, "spr_back"},
      {"deleted, and its name taken elsewhere",
       [&] {
         // An index that still held the deleted object, or that looked it up by name, would go
         // wrong here: the new spr_top lies at (50, 50), away from the point asked.
         scene.Delete("spr_top");
         Box("spr_top", 50, 50, 10, 10);
       },
       "spr_back"},
      {"another one put on top", [&] { Box("spr_new", 0, 0, 10, 10, roots::kInterface); },
       "spr_new"},
      {"a copy put on top", [&] { scene.Clone("spr_top", "_copy"); }, "spr_top_copy"},
      {"its text grown", [&] { scene.Find("txt_label")->SetRaw(Str::text, "a much longer label"); },
       "txt_label"},
      {"parent turned", [&] { scene.SetNum("obj_group", Num::ang, std::numbers::pi); }, "spr_back"},
      // Moves and changes of the tree within one tick, and moves seen by an
      // ask in between.
      {"moved, then the one below hidden",
       [&] {
         // The empty answer needs both changes to be seen; missing either one would still give a
         // name.
         scene.SetNum("spr_top", Num::pos_x, 50);
         scene.SetNum("spr_back", Num::visible, 0);
       },
       ""},
      {"the one below brought up, then moved away",
       [&] {
         // The first change alone would make spr_back the answer. The second takes it off the
         // point, so just the combined state gives spr_top.
         scene.SetNum("spr_back", Num::pos_z, 1);
         scene.SetNum("spr_back", Num::pos_x, 50);
       },
       "spr_top"},
      {"parent moved away and, after an ask, back",
       [&] {
         scene.SetNum("obj_group", Num::pos_y, 50);
         // This ask makes the index take in the first move, so that the way back starts from the
         // moved state.
         EXPECT_EQ(At(5, 5), "spr_back");
         scene.SetNum("obj_group", Num::pos_y, 0);
       },
       "spr_top"},
      {"parent moved after an ask of its moved child",
       [&] {
         scene.SetNum("spr_top", Num::pos_x, 50);
         EXPECT_EQ(At(5, 5), "spr_back");
         scene.SetNum("spr_top", Num::pos_x, 0);
         // The child is back at 0 and its parent at 2, so spr_top covers x 2 to 12 and must be hit
         // again. The index has to combine both moves, having last been asked when the child was
         // away.
         scene.SetNum("obj_group", Num::pos_x, 2);
       },
       "spr_top"},
      {"grown from no size after an ask",
       [&] {
         Box("spr_flat", 0, 0, 0, 10, roots::kInterface);
         // The interface layer is on top, but an object without width covers nothing. It must be
         // found later, once it grows, so the index may not forget it for good.
         EXPECT_EQ(At(5, 5), "spr_top");
         scene.SetNum("spr_flat", Num::width, 10);
       },
       "spr_flat"},
      {"input rectangle moved after an ask",
       [&] {
         // This rectangle equals the drawn area, so the answer stays the same; the later shift of
         // its x to 40 is what takes spr_top away from the point.
         scene.SetNum("spr_top", Num::inputrect_init, 1);
         scene.SetNum("spr_top", Num::inputrect_w, 10);
         scene.SetNum("spr_top", Num::inputrect_h, 10);
         EXPECT_EQ(At(5, 5), "spr_top");
         scene.SetNum("spr_top", Num::inputrect_x, 40);
       },
       "spr_back"},
  };
  for (const Case& c : cases) {
    // The scene and the index are the same for the whole table, so the index must also come
    // through a complete clearing between the cases.
    scene.DeleteAllContent();
    Box("spr_back", 0, 0, 100, 100);
    scene.Create(ObjectKind::Obj, "obj_group", roots::kLevel);
    Box("spr_top", 0, 0, 10, 10, "obj_group");
    Object* far = scene.Create(ObjectKind::Obj, "obj_far", roots::kLevel);
    scene.SetNum(*far, Num::pos_x, 500);
    Object* label = scene.Create(ObjectKind::Txt, "txt_label", roots::kLevel);
    scene.SetNum(*label, Num::pos_x, -1000);  // its text reaches (5, 5) once it grows
    scene.SetNum(*label, Num::input, 1);
    label->SetRaw(Str::text, "a");
    scene.SetNum(*label, Num::font_size, 100);
    // This ask does more than check the setup: it brings the index up to date before the change.
    // Without it the next ask would not be tested against older state.
    ASSERT_EQ(At(5, 5), "spr_top") << c.what;
    c.change();
    EXPECT_EQ(At(5, 5), c.expected) << c.what;
  }
}

// Random trees, changed at random between asks, with and without a looked-
// through object: the index answers what the walk answers, every time.
TEST(HitIndexAgreement, RandomChangesNeverLeaveTheIndexBehindTheWalk) {
  Log log;
  SceneGraph scene(log);
  HitIndex index(scene);
  // A fixed seed repeats the same sequence with the same standard library, so the round named in a
  // failure can be reached again.
  std::mt19937 rng(7);
  // Gives 0 to n - 1, so n must be at least 1.
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng); };
  std::vector<std::string> names;
  for (int i = 0; i < 60; ++i) {
    // The first four hang from the level and the rest from some earlier object, which gives chains
    // of varying depth. Here names holds exactly i entries, so pick(i) stays within it.
    const std::string parent = i < 4 ? std::string(roots::kLevel) : names[pick(i)];
    names.push_back("spr_n" + std::to_string(i));
    Object* o = scene.Create(i % 7 == 0 ? ObjectKind::Txt : ObjectKind::Spr, names.back(), parent);
    scene.SetNum(*o, Num::pos_x, real(0, 300));
    scene.SetNum(*o, Num::pos_y, real(0, 300));
    scene.SetNum(*o, Num::width, real(0, 200));
    scene.SetNum(*o, Num::height, real(0, 200));
    scene.SetNum(*o, Num::input, pick(3) != 0);
    o->SetRaw(Str::text, "label");
  }
  constexpr Num kChanged[] = {Num::pos_x,      Num::pos_y,   Num::pos_z,     Num::ang,
                              Num::scale_x,    Num::visible, Num::active,    Num::input,
                              Num::width,      Num::alp,     Num::drawoff_x, Num::inputrect_init,
                              Num::inputrect_w};
  for (int round = 0; round < 400; ++round) {
    const std::string& name = names[pick(static_cast<int>(names.size()))];
    switch (pick(4)) {
      case 0:
        // The new parent may turn out to be the object itself or one below it. The result of the
        // call is not looked at, because whatever the scene makes of it, both searches must agree.
        scene.Attach(name, names[pick(static_cast<int>(names.size()))]);
        break;
      case 1:
        // Storage takes an object out of play for a while; a later re-parenting can bring it back.
        scene.Attach(name, pick(2) ? roots::kInterface : roots::kStorage);
        break;
      default: {
        const Num n = kChanged[pick(std::size(kChanged))];
        const bool flag = n == Num::visible || n == Num::active || n == Num::input;
        // The three switches are set on three times out of four, so that enough of the tree stays
        // reachable to be hit.
        scene.SetNum(name, n, flag ? pick(4) != 0 : real(-3, 200));
      }
    }
    // In about one round of three, both searches are asked to look through the same object.
    const Object* skip =
        pick(3) == 0 ? scene.Find(names[pick(static_cast<int>(names.size()))]) : nullptr;
    // The first ask follows a change, while the other four read the index as that ask left it.
    for (int ask = 0; ask < 5; ++ask) {
      const Vec2 p{real(-50, 600), real(-50, 600)};
      ASSERT_EQ(index.Top(p, skip), HitTestObject(scene, p, skip)) << "round " << round;
    }
  }
}

// Deeper random trees under turned and scaled groups, with several changes
// between asks (mostly moves, some changes of the tree among them) and moves
// by raw parameter: the index still answers what the walk answers.
TEST(HitIndexAgreement, BatchesOfMovesAndTreeChangesNeverLeaveTheIndexBehindTheWalk) {
  Log log;
  SceneGraph scene(log);
  HitIndex index(scene);
  std::mt19937 rng(11);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng); };
  std::vector<std::string> names;
  for (int i = 0; i < 80; ++i) {
    const std::string parent = i < 3 ? std::string(roots::kLevel) : names[pick(i)];
    names.push_back("spr_n" + std::to_string(i));
    Object* o = scene.Create(i % 9 == 0 ? ObjectKind::Txt : ObjectKind::Spr, names.back(), parent);
    scene.SetNum(*o, Num::pos_x, real(-50, 250));
    scene.SetNum(*o, Num::pos_y, real(-50, 250));
    scene.SetNum(*o, Num::ang, pick(3) == 0 ? real(-3, 3) : 0.0);
    scene.SetNum(*o, Num::scale_x, real(0.5, 1.5));
    scene.SetNum(*o, Num::width, real(0, 150));
    scene.SetNum(*o, Num::height, real(0, 150));
    scene.SetNum(*o, Num::input, pick(3) != 0);
    o->SetRaw(Str::text, "label");
  }
  // These change where an object's area lies; kSelects below holds what changes its order or
  // whether it counts at all.
  constexpr Num kMoves[] = {Num::pos_x,       Num::pos_y,       Num::ang,         Num::scale_x,
                            Num::scale_y,     Num::width,       Num::height,      Num::drawoff_x,
                            Num::drawoff_y,   Num::inputrect_x, Num::inputrect_y, Num::inputrect_w,
                            Num::inputrect_h, Num::font_size,   Num::align};
  constexpr Num kSelects[] = {Num::pos_z, Num::visible, Num::active, Num::input,
                              Num::inputrect_init};
  auto any = [&] { return names[pick(static_cast<int>(names.size()))]; };
  for (int round = 0; round < 300; ++round) {
    // Starts at 0 to 3 and runs down to 0, so each round makes one to four changes before the
    // index is asked.
    for (int change = pick(4); change >= 0; --change) {
      Object* o = scene.Find(any());
      switch (pick(10)) {
        case 0:
          scene.Attach(o->Name(), any());
          break;
        case 1: {
          const Num n = kSelects[pick(std::size(kSelects))];
          scene.SetNum(*o, n, n == Num::pos_z ? real(-2, 2) : pick(4) != 0);
          break;
        }
        case 2:
          // Written on the object itself instead of through the scene's SetNum; the index must
          // notice this path too.
          o->SetRaw(Num::pos_x, o->Get(Num::pos_x) + real(-20, 20));
          break;
        default:
          // Seven of ten changes end here. The range starts below 0, so a scale can turn negative
          // and mirror a whole subtree.
          scene.SetNum(*o, kMoves[pick(std::size(kMoves))], real(-3, 150));
      }
    }
    const Object* skip = pick(4) == 0 ? scene.Find(any()) : nullptr;
    for (int ask = 0; ask < 5; ++ask) {
      const Vec2 p{real(-100, 500), real(-100, 500)};
      ASSERT_EQ(index.Top(p, skip), HitTestObject(scene, p, skip)) << "round " << round;
    }
  }
}

// Every kind of change the index patches or rebuilds from, mixed at random
// between asks under turned and scaled groups: subtree moves (of subtrees
// whose own boxes were only shifted, too), depth changes, shown, active and
// input switches, input rectangles, turns, deletions, re-parenting, copies
// and trips through storage. Half the points lie on the corners of input
// areas, where a box one rounding too small would show.
TEST(HitIndexAgreement, PatchesOfEveryKindBetweenAsksNeverLeaveTheIndexBehindTheWalk) {
  Log log;
  SceneGraph scene(log);
  HitIndex index(scene);
  HitIndex other(scene);
  std::mt19937 rng(23);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  auto real = [&](double lo, double hi) { return std::uniform_real_distribution<>(lo, hi)(rng); };
  int made = 0;
  // The counter gives each new object an unused name, even after deletions. A failed ASSERT leaves
  // this lambda alone, not the test around it.
  auto make = [&](std::string_view parent) {
    const std::string name = "spr_m" + std::to_string(made++);
    Object* o = scene.Create(made % 11 == 0 ? ObjectKind::Txt : ObjectKind::Spr, name, parent);
    ASSERT_NE(o, nullptr) << name;
    scene.SetNum(*o, Num::pos_x, real(-40, 240));
    scene.SetNum(*o, Num::pos_y, real(-40, 240));
    scene.SetNum(*o, Num::ang, pick(3) == 0 ? real(-3, 3) : 0.0);
    scene.SetNum(*o, Num::scale_x, pick(2) ? real(0.5, 2) : 1.0);
    // Just three depths, so ties are common and the attach order often has to decide.
    scene.SetNum(*o, Num::pos_z, pick(3));
    scene.SetNum(*o, Num::width, real(0, 160));
    scene.SetNum(*o, Num::height, real(0, 160));
    scene.SetNum(*o, Num::input, pick(3) != 0);
    o->SetRaw(Str::text, "label");
  };
  // Every object outside the roots, those in storage too.
  auto everyone = [&] {
    std::vector<std::string> out;
    std::vector<std::string> todo{std::string(roots::kLevel), std::string(roots::kInterface),
                                  std::string(roots::kStorage)};
    while (!todo.empty()) {
      const std::string name = todo.back();
      todo.pop_back();
      for (std::string& c : scene.ChildNames(name)) {
        // A root met as a child is left out of the list, since the changes must not delete or move
        // it, but it is still searched for children. The name is copied here before the next line
        // moves it away.
        if (!scene.IsRoot(scene.Find(c))) out.push_back(c);
        todo.push_back(std::move(c));
      }
    }
    return out;
  };
  for (int i = 0; i < 90; ++i) {
    const std::vector<std::string> names = everyone();
    make(i < 4 || names.empty() ? std::string(roots::kLevel)
                                : names[pick(static_cast<int>(names.size()))]);
  }
  int copies = 0;
  // The changes below share this list and dereference what Find returns for its names. It must
  // therefore be read anew after each change, or any() could hand out a deleted object.
  std::vector<std::string> names = everyone();
  auto any = [&] { return names[pick(static_cast<int>(names.size()))]; };
  using Change = std::function<void(const std::string&)>;
  const std::vector<Change> changes = {
      [&](const std::string& n) {
        scene.SetNum(n, Num::pos_x, scene.GetNum(n, Num::pos_x) + real(-30, 30));
      },
      [&](const std::string& n) { scene.SetNum(n, Num::pos_y, real(-60, 260)); },
      [&](const std::string& n) { scene.Find(n)->SetRaw(Num::pos_x, real(-60, 260)); },
      [&](const std::string& n) { scene.SetNum(n, Num::pos_z, pick(3)); },
      [&](const std::string& n) { scene.SetNum(n, Num::input, pick(2)); },
      [&](const std::string& n) { scene.SetNum(n, Num::visible, pick(3) != 0); },
      [&](const std::string& n) { scene.SetNum(n, Num::active, pick(3) != 0); },
      [&](const std::string& n) {
        scene.SetNum(n, Num::inputrect_init, pick(2));
        scene.SetNum(n, Num::inputrect_x, real(-20, 20));
        scene.SetNum(n, Num::inputrect_w, real(0, 120));
        scene.SetNum(n, Num::inputrect_h, real(0, 120));
      },
      [&](const std::string& n) { scene.SetNum(n, Num::ang, real(-3, 3)); },
      [&](const std::string& n) { scene.SetNum(n, Num::scale_y, real(0.5, 2)); },
      [&](const std::string& n) { scene.SetNum(n, Num::width, real(0, 160)); },
      [&](const std::string& n) {
        // Deleting may remove more than this one object, so the list is renewed before any() picks
        // the parent of the replacement. The name n is a copy made by any(), so it outlives the
        // renewal.
        scene.Delete(n);
        names = everyone();
        make(names.empty() ? std::string(roots::kLevel) : any());
      },
      [&](const std::string& n) { scene.Attach(n, any(), pick(2) == 0); },
      [&](const std::string& n) { scene.Attach(n, pick(2) ? roots::kInterface : roots::kStorage); },
      [&](const std::string& n) { scene.Clone(n, "_c" + std::to_string(copies++)); },
  };
  // Moves weigh most, as in play; every kind comes often.
  const std::vector<int> weights = {6, 4, 2, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  // Weight i belongs to changes[i], so both lists need the same length; an extra weight would lead
  // past the end of changes. The weights add up to 28, which gives the first move 6 chances in 28.
  std::discrete_distribution<int> kind(weights.begin(), weights.end());
  for (int round = 0; round < 600; ++round) {
    // Zero to three changes, so some rounds ask again with nothing changed.
    for (int change = pick(4); change > 0 && !names.empty(); --change) {
      changes[kind(rng)](any());
      names = everyone();
      if (names.size() > 400) scene.Delete(names.front());  // copies would grow it without end
      names = everyone();
    }
    const Object* skip = pick(5) == 0 && !names.empty() ? scene.Find(any()) : nullptr;
    for (int ask = 0; ask < 6; ++ask) {
      Vec2 p{real(-100, 500), real(-100, 500)};
      // Asks 0, 2 and 4 aim at a corner of some object's input area; the others fall anywhere.
      if (ask % 2 == 0 && !names.empty()) {
        const Object& o = *scene.Find(any());
        const Rect r = scene.InputRect(o);
        // The corner is taken in the object's own frame and carried into the scene, so it lands on
        // the turned and scaled corner, where rounding matters.
        p = scene.WorldTransform(o).Apply({pick(2) ? r.x : r.x + r.w, pick(2) ? r.y : r.y + r.h});
      }
      ASSERT_EQ(index.Top(p, skip), HitTestObject(scene, p, skip)) << "round " << round;
      // A second reader of the scene's changes, asked now and then, takes
      // the changes the first one has already read.
      if (round % 5 == ask) {
        // The value of round % 5 is one of the first five asks, so this happens once a round, each
        // time after a different number of asks of the first index.
        ASSERT_EQ(other.Top(p), HitTestObject(scene, p)) << "round " << round;
      }
    }
  }
}

// More changes of the tree between two asks than the scene lists, made,
// moved and deleted under many parents and through storage: the index is
// laid out again whole and still answers what the walk answers.
TEST(HitIndexAgreement, MoreTreeChangesThanListedBetweenAsksStillAgree) {
  Log log;
  SceneGraph scene(log);
  HitIndex index(scene);
  for (int i = 0; i < 100; ++i) {
    Object* group = scene.Create(ObjectKind::Obj, "obj_g" + std::to_string(i), roots::kLevel);
    // The groups form a ten by ten grid, 30 apart: group 11 stands at (30, 30).
    scene.SetNum(*group, Num::pos_x, (i % 10) * 30.0);
    scene.SetNum(*group, Num::pos_y, (i / 10) * 30.0);
  }
  const Vec2 probe{35, 35};
  // Nothing takes input yet, so both answers are empty; the ask is there to lay out the index
  // before the flood of changes.
  ASSERT_EQ(index.Top(probe), HitTestObject(scene, probe));
  for (int round = 0; round < 3; ++round) {
    // No ask is made inside this loop, so the changes pile up: a hundred creations, 34
    // re-parentings and 20 removals to storage, and from the second round on 25 deletions of the
    // round before.
    for (int i = 0; i < 100; ++i) {
      const std::string name = "spr_r" + std::to_string(round) + "_" + std::to_string(i);
      Object* o = scene.Create(ObjectKind::Spr, name, "obj_g" + std::to_string(i));
      scene.SetNum(*o, Num::width, 20);
      scene.SetNum(*o, Num::height, 20);
      scene.SetNum(*o, Num::input, 1);
      // The remainder wraps the last groups round to the first, so 99 goes to group 6.
      if (i % 3 == 0) scene.Attach(name, "obj_g" + std::to_string((i + 7) % 100));
      if (i % 5 == 0) scene.Detach(name);
      if (round > 0 && i % 4 == 0) scene.Delete("spr_r" + std::to_string(round - 1) + "_" + std::to_string(i));
    }
    // A step of 7 is well below the box size of 20, so each box in view is met by several points.
    for (int y = 0; y < 300; y += 7)
      for (int x = 0; x < 300; x += 7)
        ASSERT_EQ(index.Top({double(x), double(y)}), HitTestObject(scene, {double(x), double(y)}))
            << "round " << round << " at " << x << ", " << y;
  }
}

// Objects made, deleted and re-parented under shelves that keep spare room
// after their children, with asks between the steps: the index answers what
// the walk answers after each step, when a shelf's room runs out, when it is
// given back, and when a shelf with spare room is reordered, moved, turned or
// hidden.
TEST_F(HitTestTest, TreeChangesUnderShelvesWithSpareRoomAgreeWithTheWalk) {
  using Step = std::function<void()>;
  // Returns a step to run later, so shelf and n are captured by value: the outer call's arguments
  // are gone by then. The remainders scatter the boxes over the shelf, and remove builds the same
  // name from the same two numbers.
  const auto make = [&](int shelf, int n) {
    return [this, shelf, n] {
      Box("spr_new_" + std::to_string(shelf) + "_" + std::to_string(n), (n * 7) % 90,
          (n * 5) % 25, 12, 9, "obj_shelf_" + std::to_string(shelf));
    };
  };
  const auto remove = [&](int shelf, int n) {
    return [this, shelf, n] {
      scene.Delete("spr_new_" + std::to_string(shelf) + "_" + std::to_string(n));
    };
  };
  const auto attach = [&](std::string name, std::string parent) {
    return [this, name, parent] { scene.Attach(name, parent); };
  };
  const auto set = [&](std::string name, Num n, double v) {
    return [this, name, n, v] { scene.SetNum(name, n, v); };
  };
  // Forty made in one shelf, one at a time, then all deleted, then made again.
  std::vector<Step> crowd;
  for (int n = 0; n < 40; ++n) crowd.push_back(make(1, n));
  for (int n = 0; n < 40; ++n) crowd.push_back(remove(1, n));
  // Names 0 to 9 are used a second time here, after their first bearers were deleted.
  for (int n = 0; n < 10; ++n) crowd.push_back(make(1, n));
  std::vector<Step> back_and_forth;
  for (int n = 0; n < 6; ++n)
    back_and_forth.push_back(attach("spr_s1_2", n % 2 == 0 ? "obj_shelf_2" : "obj_shelf_1"));
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const std::vector<Case> cases = {
      {"one made in a shelf, then deleted", {make(1, 0), remove(1, 0)}},
      {"made and deleted between two asks", {[&, m = make(1, 0), r = remove(1, 0)] { m(); r(); }}},
      {"a shelf's room filled, given back and filled again", crowd},
      {"re-parented back and forth between neighbours", back_and_forth},
      {"re-parented under a sibling, then the sibling deleted",
       {attach("spr_s1_0", "spr_s1_3"), [&] { scene.Delete("spr_s1_3"); }}},
      {"a shelf with spare room reordered, moved, turned and hidden",
       {make(2, 0), make(2, 1), remove(2, 0), set("spr_s2_1", Num::pos_z, 1),
        set("obj_shelf_2", Num::pos_z, 1), set("obj_shelf_2", Num::pos_x, 9),
        set("obj_shelf_2", Num::ang, 0.4), set("obj_shelf_2", Num::visible, 0),
        set("obj_shelf_2", Num::visible, 1), set("spr_new_2_1", Num::input, 0)}},
      {"a shelf with spare room re-parented under another, then emptied",
       {make(0, 0), make(0, 1), remove(0, 1), attach("obj_shelf_0", "obj_shelf_3"),
        make(0, 2), [&] { scene.Delete("spr_new_0_0"); }, [&] { scene.Delete("obj_shelf_0"); }}},
      {"a shelf with spare room stored and brought back",
       {make(3, 0), remove(3, 0), attach("obj_shelf_3", std::string(roots::kStorage)),
        attach("obj_shelf_3", std::string(roots::kLevel))}},
  };
  // Compares both searches on a grid of 44 by 38 points, with and without looking through shelf 1:
  // 3344 pairs of answers for each step. Disagreements are counted, so a fault gives one message
  // and not thousands.
  const auto agree = [&](const Case& c, std::size_t step) {
    int wrong = 0;
    // Looked up on every call, because each case clears the scene and makes its shelves anew.
    const Object* shelf = scene.Find("obj_shelf_1");
    for (int y = -2; y < 130; y += 3)
      for (int x = -2; x < 110; x += 3)
        for (const Object* skip : {static_cast<const Object*>(nullptr), shelf})
          if (index.Top({double(x), double(y)}, skip) !=
              HitTestObject(scene, {double(x), double(y)}, skip))
            ++wrong;
    // A point that is not a number lies in no area and fails every comparison, so it could lead a
    // sorted or boxed search astray where the walk has no trouble.
    const Vec2 off{std::numeric_limits<double>::quiet_NaN(), 5};
    if (index.Top(off) != HitTestObject(scene, off)) ++wrong;
    EXPECT_EQ(wrong, 0) << c.what << ", after step " << step;
  };
  for (const Case& c : cases) {
    scene.DeleteAllContent();
    for (int row = 0; row < 4; ++row) {
      const std::string shelf = "obj_shelf_" + std::to_string(row);
      // Shelves stand 30 apart. Their boxes are 20 wide but 15 apart, so neighbours overlap by 5
      // and a wrong order among siblings shows.
      scene.SetNum(*scene.Create(ObjectKind::Obj, shelf, roots::kLevel), Num::pos_y, row * 30.0);
      for (int col = 0; col < 6; ++col)
        Box("spr_s" + std::to_string(row) + "_" + std::to_string(col), col * 15.0, 0, 20, 20, shelf);
    }
    agree(c, 0);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      c.steps[i]();
      // Asking after each step makes the index take the steps in one by one; a case that wants two
      // changes between asks puts them into a single step.
      agree(c, i + 1);
    }
  }
}

TEST_F(HitTestTest, DropTestTakesTheDraggedCentreInTheTargetOrInAGivenFrame) {
  Box("spr_place", 100, 100, 100, 100);
  Object* item = Box("spr_item", 170, 170, 20, 20);  // centre (180, 180)
  EXPECT_TRUE(DropTest(scene, "spr_item", "spr_place"));
  // The item now spans x 195 to 215 and the place ends at 200: they share a strip, which is enough
  // for Overlaps but not for DropTest.
  scene.SetNum(*item, Num::pos_x, 195);  // centre (205, 180): overlaps, centre outside
  EXPECT_FALSE(DropTest(scene, "spr_item", "spr_place"));
  EXPECT_TRUE(Overlaps(scene, "spr_item", "spr_place"));

  // A turned zone: its place's scene bounds are wider than the place itself.
  Object* zone = scene.Create(ObjectKind::Obj, "obj_zone", roots::kLevel);
  scene.SetNum(*zone, Num::pos_x, 500);
  // The place becomes a diamond with corners near (500, 0), (571, 71), (500, 141) and (429, 71),
  // so its bounding box takes in far more than the diamond.
  scene.SetNum(*zone, Num::ang, std::numbers::pi / 4);
  Box("spr_zone_place", 0, 0, 100, 100, "obj_zone");  // a diamond below (500, 0)
  Box("spr_probe", 550, 10, 0, 0);                    // in the bounding box, outside the diamond
  EXPECT_TRUE(DropTest(scene, "spr_probe", "spr_zone_place"));
  // Naming the zone makes the test in the zone's own frame, where the probe comes to about (42,
  // -28): above the place, which begins at y 0. The second probe, (500, 70), comes to about (49,
  // 49) and is inside.
  EXPECT_FALSE(DropTest(scene, "spr_probe", "spr_zone_place", "obj_zone"));
  Box("spr_probe2", 500, 70, 0, 0);
  EXPECT_TRUE(DropTest(scene, "spr_probe2", "spr_zone_place", "obj_zone"));
}

TEST_F(HitTestTest, DropAndOverlapTestsOfMissingObjectsTraceAndFail) {
  Box("spr_a", 0, 0, 10, 10);
  Box("spr_b", 20, 0, 10, 10);
  EXPECT_FALSE(Overlaps(scene, "spr_a", "spr_b"));
  EXPECT_FALSE(DropTest(scene, "spr_none", "spr_a"));
  // The dragged object and the target both exist here; a missing frame is enough to fail the test.
  EXPECT_FALSE(DropTest(scene, "spr_a", "spr_a", "obj_none"));
  EXPECT_FALSE(Overlaps(scene, "spr_a", "spr_gone"));
  // Each failed question must name the missing object, whether it was the dragged one, the frame
  // or the target.
  EXPECT_TRUE(log.Contains("spr_none"));
  EXPECT_TRUE(log.Contains("obj_none"));
  EXPECT_TRUE(log.Contains("spr_gone"));
}

}  // namespace
}  // namespace platform
