// Three forms of the runner on the workshop fixture room: the two end orders
// of a use (unlock first, or done and handled under the lock with a further
// animation before the unlock), the frame a drop on a zone's gate opens it
// with (and "not_frame"'s close button per zone), and a depth as an end state
// a reload gives again.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "support/room/room_rig.h"

namespace {

using game::RoomSpec;
using game::UseEnd;
using game::UseSpec;
using testing_support::RoomRig;

UseSpec* UseRow(RoomSpec& spec, const std::string& event) {
  for (UseSpec& use : spec.uses)
    if (use.event == event) return &use;
  return nullptr;
}

struct EndOrderCase {
  const char* name;
  UseEnd end;
  // Input at the moment the use's room step runs, and once its own
  // animation is over (the nail's takes 0.75 s, the lamp's after it longer).
  bool free_at_handler;
  bool free_after_use_anim;
};

TEST(UseEndOrderTest, TheEventIsSetAndHandledBeforeOrAfterTheUnlockAsTheRowSays) {
  for (const EndOrderCase& c :
       {EndOrderCase{"unlock first", UseEnd::UnlockFirst, true, true},
        EndOrderCase{"done under the lock", UseEnd::DoneUnderLock, false, false}}) {
    SCOPED_TRACE(c.name);
    RoomRig rig([&c](RoomSpec& spec) {
      UseSpec* nail = UseRow(spec, "use_nail");
      nail->end = c.end;
      nail->locked = {game::steps::Play("anm_workshop_clk_lamp")};
      nail->then = {game::steps::Say("bbt_workshop_open")};
    });
    rig.Begin();
    std::vector<std::string> journal;
    rig.Run([&] {
      rig.hubs().cmn.AddSubscriber(
          "use_nail_loc",
          [&] {
            journal.push_back(std::string("room step, input ") +
                              (rig.InputFree() ? "free" : "locked") +
                              (rig.IsDone("use_nail") ? ", done" : ", not done"));
          },
          std::string("rm_workshop"));
    });
    rig.Click("spr_workshop_nail", 1.5);
    ASSERT_TRUE(rig.Drop("inv_nail", "obj_workshop_use_nail"));
    rig.Wait(0.9);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0], std::string("room step, input ") +
                              (c.free_at_handler ? "free" : "locked") + ", done");
    EXPECT_EQ(rig.InputFree(), c.free_after_use_anim);
    rig.Wait(3.0);
    EXPECT_TRUE(rig.InputFree());
    EXPECT_EQ(rig.Alpha("anm_workshop_use_nail"), 1.0);
    // The follow-up comes after the unlock in both orders, once.
    EXPECT_EQ(journal.size(), 1u);
    rig.Quit();
    EXPECT_TRUE(rig.IsDone("use_nail"));
    EXPECT_EQ(rig.Alpha("anm_workshop_use_nail"), 1.0);
    EXPECT_TRUE(rig.InputFree());
  }
}

struct FrameCase {
  std::string frame;
  std::optional<platform::Vec2> button;
  // The close button the zone switcher builds the frame with.
  std::string built;
};

TEST(UseEndOrderTest, ADropOnTheGateOpensTheZoneWithItsFrameAndKeepsTheItem) {
  for (const FrameCase& c :
       {FrameCase{"over_frame", std::nullopt, "none"},
        FrameCase{"under_frame", std::nullopt, "none"},
        FrameCase{"not_frame", std::nullopt, "[190.0,-182.0]"},
        FrameCase{"not_frame", platform::Vec2{120.0, -95.0}, "[120.0,-95.0]"}}) {
    SCOPED_TRACE(c.frame + " " + c.built);
    RoomRig rig([&c](RoomSpec& spec) {
      spec.zones[0].frame = c.frame;
      spec.zones[0].close_button = c.button;
    });
    rig.Begin();
    std::vector<std::string> built;
    rig.Run([&] {
      rig.hubs().interface.ConstructFrameSubroom = [&](const game::FrameSubroomOptions& o) {
        built.push_back(o.close_button ? o.close_button->dump() : "none");
      };
    });
    rig.Click("spr_workshop_nail");
    rig.OpenZone("gzz_workshop_bench");
    rig.Click("spr_bench_hammer", 1.5);
    rig.CloseZone();
    built.clear();
    rig.Drop("inv_hammer", "gzz_workshop_bench", 2.0);
    EXPECT_EQ(rig.OpenZoneName(), "zz_bench");
    EXPECT_TRUE(rig.Has("inv_hammer"));
    EXPECT_FALSE(rig.IsDone("use_hammer"));
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0], c.built);
  }
}

TEST(UseEndOrderTest, ADepthIsAnEndStateAReloadGivesAgain) {
  RoomRig rig([](RoomSpec& spec) {
    spec.handlers[0].end.push_back(game::Depth("spr_workshop_screen", 7.0));
  });
  rig.Begin();
  const double before = rig.scene().GetNum("spr_workshop_screen", platform::Num::pos_z);
  ASSERT_NE(before, 7.0);
  rig.Click("obj_workshop_clk_lamp", 2.0);
  rig.Wait(3.0);
  ASSERT_TRUE(rig.IsDone("see_film"));
  EXPECT_EQ(rig.scene().GetNum("spr_workshop_screen", platform::Num::pos_z), 7.0);
  rig.Quit();
  EXPECT_EQ(rig.scene().GetNum("spr_workshop_screen", platform::Num::pos_z), 7.0);
}

}  // namespace
