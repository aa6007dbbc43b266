// The zone switcher and the completion check on the workshop fixture room:
// a zone whose PreClose completes it closes once, and a completion that
// comes late (the piece's effect ends after another zone was opened) only
// deletes its gate.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/shared/hubs.h"
#include "support/room/room_rig.h"

namespace {

using game::RoomSpec;
using testing_support::RoomRig;

constexpr const char* kBench = "zz_bench";
constexpr const char* kVice = "zz_vice";

// The vice is a second zone, listing nothing.
void AddVice(RoomSpec& spec) { spec.zones.push_back({.zone = kVice}); }

TEST(ZoneCloseGuardTest, AZoneThatCompletesInItsPreCloseClosesOnce) {
  int pre_closes = 0;
  int closes = 0;
  RoomRig* self = nullptr;
  RoomRig rig([&](RoomSpec& spec) {
    AddVice(spec);
    spec.zones[0].events = {"get_nail"};
    spec.zones[0].hooks.PreClose = [&] {
      ++pre_closes;
      self->hubs().cmn.SetEventDone("get_nail");
      self->hubs().common_impl.CheckZz("rm_workshop", kBench, std::nullopt);
    };
    spec.zones[0].hooks.Close = [&] { ++closes; };
  });
  self = &rig;
  rig.Begin();
  rig.Run([&] { rig.hubs().common.GotoSubRoom(kVice, std::nullopt); });
  rig.Wait(1.5);
  rig.Run([&] { rig.hubs().common.GotoSubRoom(kBench, std::nullopt); });
  rig.Wait(1.5);
  ASSERT_EQ(rig.OpenZoneName(), kBench);
  rig.CloseZone();
  EXPECT_EQ(pre_closes, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(rig.Exists("gzz_workshop_bench"));
  // The zone under it is still open, and a second request closes it alone.
  EXPECT_EQ(rig.OpenZoneName(), kVice);
  rig.CloseZone();
  EXPECT_FALSE(rig.OpenZoneName());
  EXPECT_EQ(closes, 1);
}

TEST(ZoneCloseGuardTest, AClickDuringAClosingIsIgnored) {
  int closes = 0;
  RoomRig rig([&](RoomSpec& spec) {
    AddVice(spec);
    spec.zones[1].hooks.Close = [&] { ++closes; };
  });
  rig.Begin();
  rig.Run([&] { rig.hubs().common.GotoSubRoom(kBench, std::nullopt); });
  rig.Wait(1.5);
  rig.Run([&] { rig.hubs().common.GotoSubRoom(kVice, std::nullopt); });
  rig.Wait(1.5);
  rig.Run([&] {
    rig.hubs().common.CloseSubRoom();
    rig.hubs().common.CloseSubRoom();
  });
  rig.Wait(1.5);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(rig.OpenZoneName(), kBench) << "the zone under it stays";
  // Closing every zone at once is unchanged.
  rig.Run([&] { rig.hubs().common.GotoSubRoom(kVice, std::nullopt); });
  rig.Wait(1.5);
  rig.Run([&] { rig.hubs().common.CloseSubRoomAll(); });
  rig.Wait(1.5);
  EXPECT_FALSE(rig.OpenZoneName());
  EXPECT_EQ(closes, 2);
}

TEST(ZoneCloseGuardTest, APieceTakenLateClosesNoZoneOpenedMeanwhile) {
  RoomRig rig(AddVice);
  rig.Begin();
  rig.Click("spr_workshop_nail");
  rig.OpenZone("gzz_workshop_bench");
  rig.Click("spr_bench_hammer", 1.5);
  rig.Drop("inv_hammer", "obj_bench_use_hammer", 3.0);
  rig.Click("spr_bench_box", 2.0);
  ASSERT_EQ(rig.OpenZoneName(), kBench) << "the piece still lies there";
  // The piece's effect runs a second with input free: the player closes
  // the bench and opens the vice before it ends.
  rig.Click("spr_bench_collect2", 0.05);
  rig.Run([&] { rig.hubs().common.CloseSubRoom(); });
  rig.Wait(0.4);
  rig.Run([&] { rig.hubs().common.GotoSubRoom(kVice, std::nullopt); });
  rig.Wait(2.0);
  ASSERT_TRUE(rig.IsDone("get_collect2_obj_2"));
  EXPECT_FALSE(rig.Exists("gzz_workshop_bench"));
  EXPECT_EQ(rig.OpenZoneName(), kVice);
}

}  // namespace
