// The row kinds the runner fills in by itself: a use's place deleted last in
// the end where it lies (before a joint's part), a pick-up's copy in the room
// view deleted first, a handler's end that holds only while its event is
// done, and the zoom in and back out around the steps inside.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/derived_rows.h"
#include "game/levels/common/room_pattern/joint_uses.h"
#include "game/levels/common/room_pattern/room_tables.h"
#include "support/room/room_rig.h"

namespace {

using namespace game::steps;
using game::EndOp;
using game::EndState;
using testing_support::RoomRig;

// Flattens an end into strings that compare easily. A delete of `spr_x` gives "-spr_x", a show of
// it gives "spr_x", and a conditional op gives the event it depends on. The steps held inside a
// conditional op are not listed.
std::vector<std::string> Deleted(const EndState& end) {
  std::vector<std::string> out;
  for (const EndOp& op : end)
    out.push_back((op.kind == EndOp::Kind::Delete ? "-" : "") + op.name + op.event);
  return out;
}

// A room made only of data, with one row for each form the derivation treats differently: a named
// or derived place, a place that stays, a use with or without a zone, and a handler with or
// without `while_done`. Tests change their own copy, so it is returned by value.
game::RoomSpec Rows() {
  return {
      .room = "rm_attic",
      .gets = {game::CopiedGet("zz_trunk", "rope"),
               {.event = "get_lamp",
                .zone = "zz_trunk",
                .pickup = "spr_trunk_lamp",
                .room_end = {game::Show("spr_attic_glow")},
                .copy = "lamp_small"}},
      .uses = {{.event = "use_rope", .zone = "zz_trunk", .zone_end = {game::Show("spr_a")}},
               {.event = "use_lamp", .room_end = {game::Show("spr_b")}},
               {.event = "use_key",
                .zone = "zz_trunk",
                .place = "obj_trunk_lock",
                .zone_end = {game::Show("spr_c")}},
               {.event = "use_oil", .zone = "zz_trunk", .keep_place = true}},
      .joints = {{.uses = {"use_rope", "use_key"}, .zone_end = {game::Show("spr_joint")}}},
      .handlers = {{.event = "win_trunk", .end = {game::Show("spr_d")}, .while_done = true},
                   {.event = "see_trunk", .end = {game::Show("spr_e")}}},
  };
}

// `DeriveRows` has to run before `JoinUses`: the joint's part is appended to the zone end, and the
// place's delete must already be there to come before it.
TEST(RowKindsTest, TheRunnerDeletesEachPlaceLastInItsEndBeforeTheJointsPart) {
  game::RoomSpec spec = Rows();
  game::DeriveRows(spec);
  game::JoinUses(spec);
  const std::vector<game::UseSpec>& uses = spec.uses;
  // Index 0 is the row's own show and index 1 the derived delete. The place's name is built from
  // zone and event: `zz_trunk` and `use_rope` give `obj_trunk_use_rope`.
  EXPECT_EQ(Deleted(uses[0].zone_end).at(1), "-obj_trunk_use_rope");
  EXPECT_EQ(uses[0].zone_end.size(), 3u) << "its own end, its place, then the joint's part";
  // The joint's part arrives as a conditional op, not as a plain show.
  EXPECT_EQ(uses[0].zone_end[2].kind, EndOp::Kind::When);
  // Without a zone the name comes from the room, so `rm_attic` and `use_lamp` give
  // `obj_attic_use_lamp`.
  EXPECT_EQ(Deleted(uses[1].room_end), (std::vector<std::string>{"spr_b", "-obj_attic_use_lamp"}))
      << "a use in the room view loses its place in its room end";
  EXPECT_TRUE(uses[1].zone_end.empty());
  EXPECT_EQ(Deleted(uses[2].zone_end).at(1), "-obj_trunk_lock") << "a place the row names";
  // With `keep_place` no delete is derived, and as this row gives no end of its own, both lists
  // stay empty.
  EXPECT_TRUE(uses[3].zone_end.empty() && uses[3].room_end.empty()) << "a place that stays";
}

// Only `DeriveRows` is needed here, because no joint takes part in what is checked.
TEST(RowKindsTest, APickUpsRoomCopyGoesFirstAndAHandlerWaitsForItsEventWhenAsked) {
  game::RoomSpec spec = Rows();
  game::DeriveRows(spec);
  // The row made by `CopiedGet` gives just a zone and a short name: `zz_trunk` and `rope` become
  // the event `get_rope` and the picture `spr_trunk_rope`.
  EXPECT_EQ(spec.gets[0].event, "get_rope");
  EXPECT_EQ(spec.gets[0].pickup, "spr_trunk_rope");
  EXPECT_EQ(Deleted(spec.gets[0].room_end), std::vector<std::string>{"-spr_attic_trunk_rope"});
  // The copy's name follows the row's `copy`, `lamp_small`, and not the pick-up's
  // `spr_trunk_lamp`. Its delete stands ahead of the show the row already had.
  EXPECT_EQ(Deleted(spec.gets[1].room_end),
            (std::vector<std::string>{"-spr_attic_trunk_lamp_small", "spr_attic_glow"}));
  // Guards the index below. The whole end is wrapped into one conditional op, with the original
  // steps kept in its `then`.
  ASSERT_EQ(spec.handlers[0].end.size(), 1u);
  const EndOp& held = spec.handlers[0].end[0];
  EXPECT_EQ(held.kind, EndOp::Kind::When);
  EXPECT_EQ(held.event, "win_trunk");
  EXPECT_TRUE(held.want);
  EXPECT_EQ(Deleted(held.then), std::vector<std::string>{"spr_d"});
  // Without `while_done` the end is left as the row gave it.
  EXPECT_EQ(Deleted(spec.handlers[1].end), std::vector<std::string>{"spr_e"});
}

// In play: the hammer's place and the nail's go with their uses, the
// hammer's room copy with its pick-up, and a reload gives all three again
// (the zone's once it opens).
TEST(RowKindsTest, ThePlacesAndTheCopyGoInPlayAndAfterAReload) {
  RoomRig rig;
  rig.Begin();
  rig.Click("spr_workshop_nail");
  // The event is fired directly, so the place must go through the use's end and not through the
  // drop that usually leads to it.
  rig.Fire("use_nail");
  rig.OpenZone("gzz_workshop_bench");
  rig.Click("spr_bench_hammer", 1.5);
  EXPECT_FALSE(rig.Exists("spr_workshop_bench_hammer"));
  rig.Fire("use_hammer");
  rig.Wait(0.5);
  EXPECT_FALSE(rig.Exists("obj_bench_use_hammer"));
  EXPECT_FALSE(rig.Exists("obj_workshop_use_nail"));
  rig.Quit();
  // These two lie in the room view and must be gone before any zone is opened. The hammer's place
  // is checked only after the bench opens.
  EXPECT_FALSE(rig.Exists("spr_workshop_bench_hammer"));
  EXPECT_FALSE(rig.Exists("obj_workshop_use_nail"));
  rig.OpenZone("gzz_workshop_bench");
  EXPECT_FALSE(rig.Exists("obj_bench_use_hammer")) << "the zone's end runs as it opens";
}

// An event can be started, and its handler called, without being done. The handler's end must then
// hold back its show until the event is really finished.
TEST(RowKindsTest, AWhileDoneHandlerSetsNothingWhileItsEventIsOnlyEntered) {
  RoomRig rig;
  rig.Begin();
  rig.Run([&] {
    rig.hubs().cmn.SetEventStart("win_counter");
    // Calls the handler by hand between start and done, the one state in which the condition
    // matters.
    rig.hubs().cmn.CallEventHandler("win_counter", {});
  });
  EXPECT_EQ(rig.Alpha("spr_workshop_counter_won"), 0.0);
  rig.Fire("win_counter");
  EXPECT_EQ(rig.Alpha("spr_workshop_counter_won"), 1.0);
  // After the reload the event is done from the start, so the same condition now lets the show
  // through.
  rig.Quit();
  EXPECT_EQ(rig.Alpha("spr_workshop_counter_won"), 1.0);
}

// The zoom-in starts with its `With` steps; the steps inside wait for its
// end, the zoom-out for theirs, and the next step for the zoom-out's.
TEST(RowKindsTest, ZoomedInPlaysItsStepsBetweenTheZoomInAndTheZoomOut) {
  RoomRig rig;
  rig.Begin();
  struct Call {
    std::string room, target;
    bool in;
    double scale, seconds;
  };
  std::vector<Call> calls;
  std::function<void()> end;
  rig.hubs().cmn.RoomZoom = [&](const std::string& room, const std::string& target,
                                const game::RoomZoomSetup& zoom) {
    calls.push_back({room, target, zoom.zoom_in, zoom.scale, zoom.seconds});
    end = zoom.func_end;
  };
  // Gives no time for the way out, so the zoom-out is expected to take the same 1.5 seconds.
  const ZoomSetup setup = {
      .room = "rm_workshop", .target = "obj_workshop_clk_lamp", .scale = 1.35, .seconds = 1.5};
  rig.Run([&] {
    rig.workshop().RunSteps(
        {ZoomedIn(setup, {Sfx("audio/aud_inside")}).With({Sfx("audio/aud_alongside")}),
         Sfx("audio/aud_after")});
  });
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].in);
  // The step alongside has played while the zoom-in is still open, and the inner one has not.
  EXPECT_EQ(rig.Sounds("aud_alongside"), 1);
  EXPECT_EQ(rig.Sounds("aud_inside"), 0);
  // Ends the zoom-in. The inner sound does not hold the steps up, so the zoom-out is already asked
  // for when this returns.
  rig.Run([&] { end(); });
  EXPECT_EQ(rig.Sounds("aud_inside"), 1);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(calls[1].in);
  EXPECT_EQ(rig.Sounds("aud_after"), 0);
  // Apart from the direction, both zooms must carry the same values, or the view would not return
  // the way it came.
  for (const Call& call : calls) {
    EXPECT_EQ(call.room, "rm_workshop");
    EXPECT_EQ(call.target, "obj_workshop_clk_lamp");
    EXPECT_EQ(call.scale, 1.35);
    EXPECT_EQ(call.seconds, 1.5);
  }
  // By now the stored function belongs to the zoom-out, and calling it releases the step after the
  // block.
  rig.Run([&] { end(); });
  EXPECT_EQ(rig.Sounds("aud_after"), 1);
}

}  // namespace
