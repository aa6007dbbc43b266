// A joint of two uses on the workshop, one in the bench zone and one in the
// room view: whichever comes last fills the drawer in the zone (waiting for
// the zone to open when the last is the room's) and the shelf in the room
// view and plays its sound once; the first alone does neither, and a reload
// rebuilds both.
#include <gtest/gtest.h>

#include <string>

#include "support/room/room_rig.h"

namespace {

using testing_support::RoomRig;

constexpr const char* kDrawer = "spr_bench_drawer";
constexpr const char* kShelf = "spr_workshop_shelf";
constexpr const char* kBoth = "aud_workshop_both";

void UseHammer(RoomRig& rig) {
  rig.OpenZone("gzz_workshop_bench");
  rig.Drop("inv_hammer", "obj_bench_use_hammer", 3.0);
  rig.CloseZone();
}

void UseNail(RoomRig& rig) { rig.Drop("inv_nail", "obj_workshop_use_nail", 3.0); }

// The zone's view, as the player sees it on opening the zone.
double DrawerShown(RoomRig& rig) {
  rig.OpenZone("gzz_workshop_bench");
  const double alpha = rig.Alpha(kDrawer);
  rig.CloseZone();
  return alpha;
}

TEST(JointUsesTest, WhicheverUseComesLastDoesTheJointsPartOnce) {
  struct Case {
    const char* name;
    void (*first)(RoomRig&);
    const char* first_event;
    void (*last)(RoomRig&);
  };
  for (const Case& c : {Case{"nail first", UseNail, "use_nail", UseHammer},
                        Case{"hammer first", UseHammer, "use_hammer", UseNail}}) {
    SCOPED_TRACE(c.name);
    RoomRig rig;
    rig.Begin();
    rig.Click("spr_workshop_nail");
    rig.OpenZone("gzz_workshop_bench");
    rig.Click("spr_bench_hammer", 1.5);
    rig.CloseZone();

    c.first(rig);
    ASSERT_TRUE(rig.IsDone(c.first_event));
    EXPECT_EQ(rig.Alpha(kShelf), 0.0);
    EXPECT_EQ(DrawerShown(rig), 0.0);
    EXPECT_EQ(rig.Sounds(kBoth), 0);

    c.last(rig);
    ASSERT_TRUE(rig.IsDone("use_hammer") && rig.IsDone("use_nail"));
    EXPECT_EQ(rig.Alpha(kShelf), 1.0);
    EXPECT_EQ(DrawerShown(rig), 1.0);
    EXPECT_EQ(rig.Sounds(kBoth), 1);

    rig.Quit();
    EXPECT_EQ(rig.Alpha(kShelf), 1.0);
    EXPECT_EQ(DrawerShown(rig), 1.0);
  }
}

}  // namespace
