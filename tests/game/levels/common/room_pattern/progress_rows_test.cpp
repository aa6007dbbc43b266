// The rows a room writes for what follows its progress: the ambience by
// event, the gates the expedition's replay keeps shut, what an event takes
// for good, the first visit's entrance, a zone's steps as it starts to
// close, a puzzle's live win steps, a piece of one item's slot and the
// modifiers on a naming-rule row.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/content/content_actions.h"
#include "game/levels/common/room_pattern/ordered_search.h"
#include "game/levels/common/room_pattern/room_ambience.h"
#include "game/levels/common/room_pattern/row_modifiers.h"
#include "support/room/room_rig.h"

namespace {

using namespace game::steps;
using game::AmbienceRow;
using game::GateShut;
using testing_support::RoomRig;

// Given without the "assets/" prefix, as the spec's rows take it; Playing adds the prefix when it
// asks the sound system.
constexpr const char* kBats = "audio/level1/aud_workshop_bats";

// One state of progress and the exact set expected from it. The vectors are compared whole, so
// order counts too: the base sounds first, then the loops in the order of their rows.
struct AmbienceCase {
  const char* what;
  std::vector<std::string> done;
  bool expedition;
  std::vector<std::string> set;
};

TEST(ProgressRowsTest, AnAmbienceLoopPlaysAfterAllItsEventsUntilAllOfItsOthers) {
  // The loops cover each kind of bound: an end only, a start only, an end of two events, and both
  // bounds on a loop kept out of the replay. fire and oven share "latch", so that one event swaps
  // them.
  const AmbienceRow row{.base = {"env"},
                        .loops = {{.sound = "fire", .until = {"latch"}},
                                  {.sound = "oven", .after = {"latch"}},
                                  {.sound = "monster", .until = {"latch", "conductor"}},
                                  {.sound = "ghosts",
                                   .after = {"flute", "sword"},
                                   .until = {"win"},
                                   .in_expedition = false}}};
  // With "latch" alone done, fire ends and oven starts, but monster plays on because "conductor"
  // is still open. With "flute" alone, ghosts stays silent because "sword" is missing.
  const std::vector<AmbienceCase> cases = {
      {"nothing done", {}, false, {"env", "fire", "monster"}},
      {"one of two untils", {"latch"}, false, {"env", "oven", "monster"}},
      {"both untils", {"latch", "conductor"}, false, {"env", "oven"}},
      {"one of two afters", {"flute"}, false, {"env", "fire", "monster"}},
      {"both afters", {"flute", "sword"}, false, {"env", "fire", "monster", "ghosts"}},
      {"both afters, then its until", {"flute", "sword", "win"}, false, {"env", "fire", "monster"}},
      {"live only, replayed", {"flute", "sword"}, true, {"env", "fire", "monster"}},
  };
  for (const AmbienceCase& c : cases) {
    // The set is worked out from this predicate alone, so the cases need no room and no saved
    // game. It holds c by reference and is used only within its own round of the loop.
    const auto done = [&c](const std::string& event) {
      return std::find(c.done.begin(), c.done.end(), event) != c.done.end();
    };
    EXPECT_EQ(game::AmbienceSet(row, done, c.expedition), c.set) << c.what;
  }
}

bool Playing(RoomRig& rig, const std::string& path) {
  return rig.platform().sound().IsPlaying("assets/" + path);
}

TEST(ProgressRowsTest, TheRoomPlaysItsAmbienceByProgressAsItOpensAndOnItsStep) {
  RoomRig rig([](game::RoomSpec& spec) {
    spec.ambience_by_event = AmbienceRow{.base = {"audio/level1/aud_workshop_env"},
                                         .loops = {{.sound = kBats, .until = {"get_nail"}}}};
  });
  rig.Begin();
  EXPECT_TRUE(Playing(rig, "audio/level1/aud_workshop_env"));
  EXPECT_TRUE(Playing(rig, kBats));
  // Taking the nail meets the loop's until, yet the playing set is not worked out anew until the
  // room_ambience hook below runs.
  rig.Click("spr_workshop_nail");
  EXPECT_TRUE(Playing(rig, kBats)) << "only the step changes the set";
  rig.Run([&] { rig.workshop().RunSteps({Hook("room_ambience")}); });
  rig.Wait(3.0);
  EXPECT_FALSE(Playing(rig, kBats));
  EXPECT_TRUE(Playing(rig, "audio/level1/aud_workshop_env"));
  rig.Quit();
  EXPECT_FALSE(Playing(rig, kBats)) << "the set is chosen again as the room opens";
}

double Active(RoomRig& rig, const std::string& object) {
  return rig.scene().GetNum(object, platform::Num::active, 1.0);
}

TEST(ProgressRowsTest, TheExpeditionsReplayKeepsItsGatesShutAndTheGameLeavesThemBe) {
  // One row for each way to shut a gate: the default turns active off, Inert keeps the object
  // active but takes its input, and Gone removes it. The last row names an object the scene lacks,
  // which must pass without a log line.
  const auto tweak = [](game::RoomSpec& spec) {
    spec.expedition_gates = {{.object = "gzz_workshop_bench"},
                             {.object = "spr_workshop_nail", .shut = GateShut::Inert},
                             {.object = "obj_workshop_clk_lamp", .shut = GateShut::Gone},
                             {.object = "spr_workshop_no_such", .shut = GateShut::Gone}};
  };
  // The same rows run in both modes, each on a rig and profile of its own, so nothing the replay
  // shuts can carry over into the game's checks.
  for (const bool expedition : {false, true}) {
    SCOPED_TRACE(expedition ? "replay" : "game");
    RoomRig rig(tweak);
    rig.NewProfile();
    rig.Launch(expedition ? std::optional<std::string>("exp") : std::nullopt);
    EXPECT_EQ(Active(rig, "gzz_workshop_bench"), expedition ? 0.0 : 1.0);
    EXPECT_EQ(rig.Input("gzz_workshop_bench"), !expedition);
    // Active stays 1 in both modes; only the input check on the next line tells an Inert gate from
    // an open one.
    EXPECT_EQ(Active(rig, "spr_workshop_nail"), 1.0);
    EXPECT_EQ(rig.Input("spr_workshop_nail"), !expedition);
    EXPECT_EQ(rig.Exists("obj_workshop_clk_lamp"), !expedition);
    EXPECT_EQ(rig.LogCount("spr_workshop_no_such"), 0);
  }
}

// The row deletes only at the room's openings (the event's own steps take
// what they take), every one after the event, and in the replay always.
TEST(ProgressRowsTest, WhatAnEventTakesForGoodIsGoneAtEachOpeningAfterItAndInTheReplay) {
  const auto tweak = [](game::RoomSpec& spec) {
    spec.gone_once_done = {
        {.event = "get_nail", .objects = {"obj_workshop_clk_lamp", "spr_workshop_no_such"}}};
  };
  RoomRig rig(tweak);
  rig.Begin();
  EXPECT_TRUE(rig.Exists("obj_workshop_clk_lamp"));
  ASSERT_TRUE(rig.Click("spr_workshop_nail", 1.5));
  EXPECT_TRUE(rig.Exists("obj_workshop_clk_lamp"));
  // Two rounds, because a deletion done only at the first opening after the event would pass a
  // single check.
  for (int run = 1; run <= 2; ++run) {
    rig.Quit();
    EXPECT_FALSE(rig.Exists("obj_workshop_clk_lamp")) << run;
  }
  EXPECT_EQ(rig.LogCount("spr_workshop_no_such"), 0);
  RoomRig replay(tweak);
  // This profile has never taken the nail, so the lamp can be gone here only because of the replay
  // itself.
  replay.NewProfile();
  replay.Launch("exp");
  EXPECT_FALSE(replay.Exists("obj_workshop_clk_lamp"));
}

TEST(ProgressRowsTest, TheEntrancePlaysOnTheFirstVisitOnlyAndNeverInTheReplay) {
  const auto tweak = [](game::RoomSpec& spec) {
    spec.first_visit.entrance = {Sfx("audio/level1/aud_workshop_entrance")};
  };
  RoomRig rig(tweak);
  rig.Begin();
  EXPECT_EQ(rig.Sounds("aud_workshop_entrance"), 1);
  EXPECT_TRUE(rig.IsDone("opn_workshop"));
  rig.Quit();
  // The count starts afresh with the new run; otherwise the 1 heard before Quit would still be in
  // it.
  EXPECT_EQ(rig.Sounds("aud_workshop_entrance"), 0) << "the visit is saved";
  RoomRig replay(tweak);
  replay.NewProfile();
  replay.Launch("exp");
  EXPECT_EQ(replay.Sounds("aud_workshop_entrance"), 0);
}

// A piece that keeps the item's one slot (the nail laid in the gear's):
// the slot shows the piece's picture as it comes in, and its count rises.
TEST(ProgressRowsTest, APieceOfOneItemSwitchesItsSlotsPictureAndCountsInIt) {
  constexpr const char* kPicture = "assets/levels/level1/rm_workshop/inv/inv_gear22_nail";
  // Only the get_nail row is changed. Its item becomes the gear, so the click below fills the
  // gear's slot and not one of the nail's own.
  RoomRig rig([](game::RoomSpec& spec) {
    for (game::GetSpec& get : spec.gets) {
      if (get.event != "get_nail") continue;
      get.item = "inv_gear22";
      get.slot_picture = kPicture;
      get.counted_in_slot = true;
    }
  });
  rig.Begin();
  // The gear's slot counts its parts as a chapter's counted item does.
  rig.Run([&] { rig.hubs().common_impl.InvCreateCounter({{"gear22", 2}}); });
  ASSERT_TRUE(rig.Click("spr_workshop_nail", 1.5));
  ASSERT_TRUE(rig.Exists("inv_gear22"));
  EXPECT_EQ(rig.scene().GetParam("inv_gear22", "res"), platform::Value(kPicture));
  // One of the two parts is in. The count is optional, so a slot without a counter fails here and
  // does not read as zero.
  EXPECT_EQ(rig.hubs().common_impl.InvCount("gear22"), std::optional<int>(1));
}

// A room's search as a row: its hook starts it, and its win, once done,
// gives the reward before the win's other handlers.
TEST(ProgressRowsTest, ARoomsSearchStartsOnItsHookAndItsWinGivesItsReward) {
  // The search needs the rig's workshop while the rig is still being built, so the lambda reads it
  // through this pointer. It must not run before the pointer is set, just ahead of Begin.
  RoomRig* at = nullptr;
  // Declared before the rig and so destroyed after it, because the spec's row keeps a plain
  // pointer to the search.
  std::optional<game::OrderedSearch> search;
  RoomRig rig([&](game::RoomSpec& spec) {
    search.emplace(at->workshop(),
                   game::OrderedSearchSpec{
                       .name = "benchsearch",
                       .zone = "zz_bench",
                       .win_event = "win_counter",
                       .opener = "get_nail",
                       .what = "the bench's search",
                       .finds = {.tasks = 1,
                                 .object = [](int) { return std::string("spr_bench_box"); },
                                 .order = game::FindOrder::Any},
                       .panel_size = game::SearchPanelSize{.w = 70, .h = 100}});
    spec.searches = {{.search = &*search,
                      .start_hook = "bench_search",
                      .item = "inv_box",
                      .from = "spr_bench_box"}};
  });
  at = &rig;
  rig.Begin();
  // Its find takes clicks once the search has started.
  EXPECT_FALSE(rig.Input("spr_bench_box"));
  rig.Run([&] { rig.workshop().RunSteps({Hook("bench_search")}); });
  rig.Wait(0.5);
  EXPECT_TRUE(rig.Input("spr_bench_box"));
  EXPECT_FALSE(rig.Has("inv_box"));
  // The win event is fired directly, without clicking the find, so the box can only come from the
  // win's handling.
  rig.Run([&] { game::ContentActions(rig.world(), "rm_workshop").Fire("win_counter"); });
  rig.Wait(1.5);
  EXPECT_TRUE(rig.Has("inv_box"));
}

TEST(ProgressRowsTest, AZonesPreCloseStepsRunAsItStartsToCloseEveryTime) {
  RoomRig rig([](game::RoomSpec& spec) {
    spec.zones[0].pre_close = {Sfx("audio/level1/aud_bench_leaving")};
  });
  rig.Begin();
  for (int round = 1; round <= 2; ++round) {
    rig.OpenZone("gzz_workshop_bench");
    // Opening adds no sound: in round 2 the count is still 1 here and becomes 2 only with the
    // close.
    EXPECT_EQ(rig.Sounds("aud_bench_leaving"), round - 1);
    rig.CloseZone();
    EXPECT_EQ(rig.Sounds("aud_bench_leaving"), round);
  }
}

TEST(ProgressRowsTest, APuzzlesLiveWinSetsItDoneAndRunsItsRoomAndZoneSteps) {
  RoomRig rig([](game::RoomSpec& spec) {
    spec.puzzle_wins = {{.event = "win_counter",
                         .zone = "zz_bench",
                         .in_room = {Sfx("audio/level1/aud_won_room")},
                         .in_zone = {Sfx("audio/level1/aud_won_zone")}}};
  });
  rig.Begin();
  rig.OpenZone("gzz_workshop_bench");
  // The event and zone must match the puzzle_wins row. The zone is already open at this point, so
  // both the room's and the zone's steps have their view.
  rig.Run([&] { rig.workshop().SetWonLive("win_counter", "zz_bench"); });
  rig.Wait(0.5);
  EXPECT_TRUE(rig.IsDone("win_counter"));
  EXPECT_EQ(rig.Sounds("aud_won_room"), 1);
  EXPECT_EQ(rig.Sounds("aud_won_zone"), 1);
}

TEST(ProgressRowsTest, AModifierChangesOnlyItsFieldOfANamingRuleRow) {
  const game::GetSpec plain = game::ZoneGet("zz_trunk", "rope", {game::Show("spr_a")});
  // The modifiers nest because each takes a row and returns the changed one; plain is const and
  // stays as the base for the comparisons.
  const game::GetSpec changed = game::WithPickup(
      game::WithThen(game::WithZoneEnd(plain, {game::Show("spr_b")}), {Sfx("audio/aud_x")}),
      "obj_trunk_rope");
  EXPECT_EQ(changed.event, plain.event);
  EXPECT_EQ(changed.item, plain.item);
  EXPECT_EQ(changed.room_end.size(), plain.room_end.size());
  // An assert, not an expect, since the next line reads the first element and an empty list must
  // stop the test here.
  ASSERT_EQ(changed.zone_end.size(), 1u);
  EXPECT_EQ(changed.zone_end[0].name, "spr_b");
  EXPECT_EQ(changed.then.size(), 1u);
  EXPECT_EQ(changed.pickup, "obj_trunk_rope");
  // Shows that the naming rule did not already give this pickup, so the check above proves the
  // modifier's work.
  EXPECT_NE(plain.pickup, changed.pickup);
}

}  // namespace
