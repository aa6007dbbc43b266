// Replay equals play: a room rebuilt from saved progress after a quit shows
// what the player left, object by object, with the same inventory.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/room/room_rig.h"

namespace {

using testing_support::RoomRig;

// How one object looks to the player.
struct Look {
  // True only when the object's own visible number is not 0 and its alpha is above 0, so a
  // half-faded object still counts as shown. A hidden parent does not change it.
  bool shows = false;
  bool input = false;
  // Stays -1 unless the object is an animation that shows, so two hidden animations compare equal
  // whatever frame they rest on.
  int frame = -1;
  bool operator==(const Look&) const = default;
};

// An object that has been deleted has no key in the map at all, which is how a picture tells
// "gone" from "hidden".
struct Picture {
  std::map<std::string, Look> objects;
  std::vector<std::string> items;
  // Event name to its done and start values, in that order.
  std::map<std::string, std::pair<int, int>> progress;
  bool operator==(const Picture&) const = default;
};

// Records the named object first and then goes down through its children. A name the scene does
// not have adds nothing and ends that branch, so the caller needs no check of its own.
void Walk(RoomRig& rig, const std::string& name, std::map<std::string, Look>& out) {
  platform::SceneGraph& scene = rig.scene();
  const platform::Object* o = scene.Find(name);
  if (!o) return;
  Look look;
  look.shows = scene.GetNum(name, platform::Num::visible, 1.0) != 0.0 &&
               scene.GetNum(name, platform::Num::alp, 1.0) > 0.0;
  look.input = scene.GetNum(name, platform::Num::input) != 0.0;
  // The frame is read after `shows` is settled, because only a showing animation's frame is
  // something the player can see.
  if (look.shows && o->Kind() == platform::ObjectKind::Anim)
    look.frame = static_cast<int>(scene.GetNum(name, platform::Num::frame));
  out[name] = look;
  for (const std::string& child : scene.ChildNames(name)) Walk(rig, child, out);
}

// Taken with the bench open, as the player sees both views.
Picture Take(RoomRig& rig) {
  Picture p;
  // The room and the bench are walked as two roots into one map, so an object reached from both
  // would be stored once.
  Walk(rig, "rm_workshop", p.objects);
  Walk(rig, "zz_bench", p.objects);
  p.items = rig.Items();
  for (const auto& [event, entry] : rig.progress().events)
    p.progress[event] = {entry.done, entry.start};
  return p;
}

// Plays through the hammer's use and the lamp's film, takes a picture, quits, and takes a second
// picture in the same situation.
TEST(RoomReplayTest, HalfWayQuitAndRestartShowsTheSameRoom) {
  RoomRig rig;
  rig.Begin();
  rig.Click("spr_workshop_nail");
  rig.OpenZone("gzz_workshop_bench");
  rig.Click("spr_bench_hammer", 1.5);
  rig.Drop("inv_hammer", "obj_bench_use_hammer", 3.0);
  rig.CloseZone();
  rig.Click("obj_workshop_clk_lamp", 4.0);
  ASSERT_TRUE(rig.IsDone("see_film"));
  rig.OpenZone("gzz_workshop_bench");
  const Picture played = Take(rig);
  // The hammer is used up and the nail is still held, so the quit falls between two uses and the
  // inventory is not empty.
  ASSERT_EQ(played.items, std::vector<std::string>{"inv_nail"});

  rig.Quit();
  // The bench was open for the first picture, so it has to be opened again before the second, or
  // its objects would not match.
  rig.OpenZone("gzz_workshop_bench");
  const Picture replayed = Take(rig);
  EXPECT_EQ(replayed.items, played.items);
  EXPECT_EQ(replayed.progress, played.progress);
  // Compared field by field and not with the whole picture's `==`, so a failure names the object
  // and the field. The `ASSERT_NE` also keeps the lines after it from reading through an end
  // iterator.
  for (const auto& [name, look] : played.objects) {
    SCOPED_TRACE(name);
    auto it = replayed.objects.find(name);
    ASSERT_NE(it, replayed.objects.end());
    EXPECT_EQ(it->second.shows, look.shows);
    EXPECT_EQ(it->second.input, look.input);
    EXPECT_EQ(it->second.frame, look.frame);
  }
  // The loop above finds only objects that were lost. This one goes the other way and finds those
  // that were deleted in play but returned with the rebuild.
  for (const auto& [name, look] : replayed.objects)
    EXPECT_TRUE(played.objects.contains(name)) << name << " came back";
  EXPECT_EQ(rig.journal().With({"bbt_workshop_open"}).size(), 0u);
}

// The item leaves the inventory at the drop, while the event becomes done only later. A quit in
// between must give the item back, or the use could never be finished.
TEST(RoomReplayTest, AQuitDuringAUseAnimationComesBackWithTheItemAndTheUseNotDone) {
  RoomRig rig;
  rig.Begin();
  rig.Click("spr_workshop_nail");
  rig.OpenZone("gzz_workshop_bench");
  rig.Click("spr_bench_hammer", 1.5);
  rig.Drop("inv_hammer", "obj_bench_use_hammer");
  ASSERT_FALSE(rig.Has("inv_hammer"));
  // No wait stands between the drop and the quit, which keeps the use unfinished.
  rig.Quit();
  EXPECT_FALSE(rig.IsDone("use_hammer"));
  // Rebuilt in walkthrough order.
  EXPECT_EQ(rig.Items(), (std::vector<std::string>{"inv_hammer", "inv_nail"}));
  rig.OpenZone("gzz_workshop_bench");
  EXPECT_TRUE(rig.Exists("obj_bench_use_hammer"));
  // The same drop works a second time, so the restored item and place are usable and not only
  // present.
  rig.Drop("inv_hammer", "obj_bench_use_hammer", 3.0);
  EXPECT_TRUE(rig.IsDone("use_hammer"));
}

}  // namespace
