// Delayed calls, animations with sound, the room zoom and the small table
// and string helpers of the services layer, on the injected clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "game/shared/hubs.h"
#include "support/framework/services_world.h"

namespace game {
namespace {

using platform::Num;
using platform::Value;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::ServicesWorld;

// The first callback would have run at 1.0 s, so its absence after 1.5 s shows that the second
// call replaced it. The second runs at 2.0 s, counted from its own call.
TEST(ServiceHelpersTest, DelayFuncRunsOnceAndASecondCallOfTheSameNameReplacesIt) {
  ServicesWorld s;
  std::vector<std::string> ran;
  Cmn& cmn = s.hubs().cmn;
  cmn.DelayFunc(1.0, [&] { ran.push_back("first"); }, {.timer = std::string("tmr_x")});
  cmn.DelayFunc(2.0, [&] { ran.push_back("second"); }, {.timer = std::string("tmr_x")});
  cmn.DelayFunc(0.5, [&] { ran.push_back("plain"); }, {});
  // An unnamed delay gets a numbered timer. The number is 3 because the two named calls before it
  // were counted as well.
  EXPECT_TRUE(s.platform().scene().Exists("tmr_delayfunc_timer_3"));
  s.platform().Advance(1.5);
  EXPECT_THAT(ran, ElementsAre("plain"));
  EXPECT_FALSE(s.platform().scene().Exists("tmr_delayfunc_timer_3"));
  s.platform().Advance(0.6);
  EXPECT_THAT(ran, ElementsAre("plain", "second"));
  EXPECT_FALSE(s.platform().scene().Exists("tmr_x"));
}

// The end function runs inside the call, with no tick in between, so a caller waiting for the
// animation is not left hanging when the object is absent.
TEST(ServiceHelpersTest, AnimPlayOnAMissingObjectEndsAtOnceWithoutSound) {
  ServicesWorld s;
  bool ended = false;
  s.hubs().cmn.AnimPlay(
      "anm_none", [&] { ended = true; }, std::string("aud_win_lock"));
  EXPECT_TRUE(ended);
  EXPECT_THAT(s.TakeJournal(), IsEmpty());
}

TEST(ServiceHelpersTest, AnimPlayShowsTheObjectAndPlaysItsSoundFromTheChapter) {
  ServicesWorld s;
  // The sound's folder is taken from the chapter in the progress record, so the chapter must be
  // set before AnimPlay: level1 gives audio/level1/aud_win_lock.ogg.
  s.world().record().progress["std"].common.chapter = "level1";
  platform::SceneGraph& scene = s.platform().scene();
  platform::Object* anim =
      scene.Create(platform::ObjectKind::Anim, "anm_lock", platform::roots::kLevel);
  // The frame count gives the animation a length. Its end function must wait for it, and 30 frames
  // are over within the 1.0 s advanced below.
  anim->anim_frames = 30;
  scene.SetNum("anm_lock", Num::alp, 0.0);
  bool ended = false;
  Cmn& cmn = s.hubs().cmn;
  cmn.AnimPlay(
      "anm_lock", [&] { ended = true; }, std::string("aud_win_lock"));
  // The journal below holds one entry for the two calls, so this second sound name adds none.
  cmn.AnimPlay(
      "anm_lock", [&] { ended = true; }, std::string("other/aud_x"));
  EXPECT_DOUBLE_EQ(scene.GetNum("anm_lock", Num::alp), 1.0);
  EXPECT_THAT(s.TakeJournal(), ElementsAre("play sfx audio/level1/aud_win_lock.ogg loop=0 fade=0"));
  EXPECT_FALSE(ended);
  s.platform().Advance(1.0);
  EXPECT_TRUE(ended);
}

TEST(ServiceHelpersTest, AnimDelayPlaysFromTheStartAfterTheDelay) {
  ServicesWorld s;
  platform::SceneGraph& scene = s.platform().scene();
  platform::Object* anim =
      scene.Create(platform::ObjectKind::Anim, "anm_door", platform::roots::kLevel);
  anim->anim_frames = 6;
  scene.SetNum("anm_door", Num::active, 0.0);
  bool after = false;
  // The object becomes active during the call, while playing waits for the delay. The timer takes
  // its name from the object with the prefix exchanged: anm_door gives tmr_door.
  s.hubs().cmn.AnimDelay("anm_door", 0.5, [&] { after = true; });
  EXPECT_DOUBLE_EQ(scene.GetNum("anm_door", Num::active), 1.0);
  EXPECT_TRUE(scene.Exists("tmr_door"));
  // This is just past the 0.5 s delay, so the timer is gone while the six frames are still
  // playing. The next 0.5 s lets them finish and call the end function.
  s.platform().Advance(0.55);
  EXPECT_FALSE(scene.Exists("tmr_door"));
  EXPECT_TRUE(s.platform().anims().IsPlaying("anm_door"));
  s.platform().Advance(0.5);
  EXPECT_TRUE(after);
}

TEST(ServiceHelpersTest, RoomZoomTakesHalfTheTimeAndZoomingOutEndsAtTheOrigin) {
  ServicesWorld s;
  platform::SceneGraph& scene = s.platform().scene();
  scene.Create(platform::ObjectKind::Obj, "rm_hall", platform::roots::kLevel);
  scene.Create(platform::ObjectKind::Obj, "obj_clock", "rm_hall");
  scene.SetNum("obj_clock", Num::pos_x, 600.0);
  scene.SetNum("obj_clock", Num::pos_y, 400.0);
  bool ended = false;
  s.hubs().cmn.RoomZoom("rm_hall", "obj_clock",
                        {.zoom_in = true, .func_end = [&] { ended = true; }});
  // The extra 0.02 s is a little more than one tick of 1/60 s, so the end is not missed through
  // rounding of the clock.
  s.platform().Advance(0.52);
  EXPECT_TRUE(ended);
  // The room is scaled by 1.1 and shifted so that the clock's x of 600 lands on the screen centre
  // at 512: 512 - 660 = -148.
  EXPECT_NEAR(scene.GetNum("rm_hall", Num::pos_x), 512.0 - 600.0 * 1.1, 1e-6);
  EXPECT_NEAR(scene.GetNum("rm_hall", Num::scale_x), 1.1, 1e-6);
  // Without zoom_in the call zooms out. The 2.0 s asked for are halved, so 1.02 s is enough to
  // bring the room back to its origin and to scale 1.
  s.hubs().cmn.RoomZoom("rm_hall", "obj_clock", {.seconds = 2.0});
  s.platform().Advance(1.02);
  EXPECT_NEAR(scene.GetNum("rm_hall", Num::pos_x), 0.0, 1e-6);
  EXPECT_NEAR(scene.GetNum("rm_hall", Num::pos_y), 0.0, 1e-6);
  EXPECT_NEAR(scene.GetNum("rm_hall", Num::scale_y), 1.0, 1e-6);
}

TEST(ServiceHelpersTest, SharedTimerWaitsWhileInactive) {
  ServicesWorld s;
  int ran = 0;
  s.hubs().common_impl.PlayTimer([&] { ++ran; }, std::nullopt);
  // The inactive second is longer than the 0.4 s in which the active timer fires, so a count of 0
  // shows that it was held and not merely slow.
  s.platform().scene().SetNum("tmr_common_anm", Num::active, 0.0);
  s.platform().Advance(1.0);
  EXPECT_EQ(ran, 0);
  s.platform().scene().SetNum("tmr_common_anm", Num::active, 1.0);
  s.platform().Advance(0.4);
  EXPECT_EQ(ran, 1);
}

TEST(ServiceHelpersTest, TurnChildGfxSwitchesTheMarkersItCollectedFirst) {
  ServicesWorld s;
  platform::SceneGraph& scene = s.platform().scene();
  scene.Create(platform::ObjectKind::Obj, "rm_a", platform::roots::kLevel);
  scene.Create(platform::ObjectKind::Spr, "gfx_a_1", "rm_a");
  // This marker hangs under another marker and not directly under the room, so the collecting has
  // to go down through the children.
  scene.Create(platform::ObjectKind::Spr, "gfx_a_2", "gfx_a_1");
  s.hubs().common_impl.TurnChildGfx(std::vector<std::string>{"rm_a"}, "rm_a", true);
  // The marker is created after the first call collected its set. The second call works on that
  // set, so this one keeps its own resource.
  scene.Create(platform::ObjectKind::Spr, "gfx_a_3", "rm_a");
  s.hubs().common_impl.TurnChildGfx(std::vector<std::string>{"rm_a"}, "rm_a", false);
  EXPECT_EQ(scene.GetParam("gfx_a_2", "res"), "assets/levels/common/fx/sparkle_empty");
  EXPECT_NE(scene.GetParam("gfx_a_3", "res"), "assets/levels/common/fx/sparkle_empty");
}

TEST(ServiceTablesTest, FindIndexStringDivideAngles) {
  ServicesWorld s;
  CommonImpl& impl = s.hubs().common_impl;
  const Value list = Value::array({"a", "b", "a"});
  // Indices count from 1, which leaves 0 free to mean not found. With the flag set, the last match
  // is returned, here 3 instead of 1.
  EXPECT_EQ(impl.FindIndex(list, "a", std::nullopt), 1);
  EXPECT_EQ(impl.FindIndex(list, "a", true), 3);
  EXPECT_EQ(impl.FindIndex(Value::array(), "a", std::nullopt), 0);
  using Pieces = std::vector<std::string>;
  // Two separators in a row, or one at either end, give an empty piece, so the position of the
  // later pieces is kept.
  const std::pair<const char*, Pieces> cases[] = {
      {"get_collect_item_1_2", {"get", "collect", "item", "1", "2"}},
      {"a__b", {"a", "", "b"}},
      {"_a_", {"", "a", ""}},
      {"", {}},
  };
  for (const auto& [text, want] : cases)
    EXPECT_EQ(impl.StringDivide(text, std::nullopt), want) << text;
  // The separator is matched as a whole string, so a single underscore does not split when two are
  // asked for.
  EXPECT_EQ(impl.StringDivide("a_b", std::string("__")), Pieces{"a_b"});
  // Angles are brought into the range from 0 up to but not including a full turn: -pi/2 becomes
  // 3pi/2, and 2pi becomes 0.
  EXPECT_NEAR(impl.NormalizeAngle(-std::numbers::pi / 2), 3 * std::numbers::pi / 2, 1e-12);
  EXPECT_DOUBLE_EQ(impl.NormalizeAngle(2 * std::numbers::pi), 0.0);
  EXPECT_EQ(impl.ReverseTable(list), Value::array({"a", "b", "a"}));
  EXPECT_FALSE(impl.IsFirstPlay());
}

TEST(ServiceTablesTest, CopyTableIsDeepAndRefusesAnythingElse) {
  ServicesWorld s;
  Value in = {{"a", {{"b", 1}}}};
  Value copy = s.hubs().cmn.CopyTable(in);
  // The change is made one level down, where a shallow copy would share the inner table and show
  // 2.
  in["a"]["b"] = 2;
  EXPECT_EQ(copy["a"]["b"], 1);
  EXPECT_EQ(s.hubs().cmn.CopyTable(Value(3)), Value::object());
}

}  // namespace
}  // namespace game
