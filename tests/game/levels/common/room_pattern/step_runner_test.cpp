// The step runner on the workshop fixture room: a waiting step goes on at
// its end, a missing object or hook ends its step at once with a trace,
// branches and steps that do not wait; the rows' derived names (zone lists,
// reactions) and the layouts and tracks that scene data keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/levels/common/room_pattern/room_names.h"
#include "game/levels/common/room_pattern/zone_events.h"
#include "platform/release_notices.h"
#include "support/room/room_rig.h"

namespace {

using namespace game::steps;
using game::Steps;
using testing_support::RoomRig;

// Serves as a marker: its alpha is 0 when the room begins, and a show sets it to 1. Placed last in
// a list of steps, it tells whether the steps before it have let go.
constexpr const char* kScreen = "spr_workshop_screen";

class StepRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { rig_.Begin(); }
  // Runs the steps inside the rig's `Run` and returns without waiting for them, so a test can look
  // at the state in the middle of a step.
  void RunSteps(const Steps& steps) {
    rig_.Run([&] { rig_.workshop().RunSteps(steps); });
  }
  RoomRig rig_;
};

// The lamp's animation is still playing at the first checks, so its sounds have been heard but the
// marker is not yet shown.
TEST_F(StepRunnerTest, AWaitingStepGoesOnAtItsEndAndItsWithStepsAtItsStart) {
  ASSERT_EQ(rig_.Alpha(kScreen), 0.0);
  RunSteps({Play("anm_workshop_clk_lamp", "aud_clk_lamp").With({Sfx("audio/aud_alongside")}),
        Set({game::Show(kScreen)})});
  EXPECT_EQ(rig_.Sounds("aud_alongside"), 1);
  EXPECT_EQ(rig_.Sounds("aud_clk_lamp"), 1);
  EXPECT_EQ(rig_.Alpha(kScreen), 0.0);
  rig_.Wait(2.0);
  EXPECT_EQ(rig_.Alpha(kScreen), 1.0);
}

// Five steps that cannot run stand before the marker. If one of them waited for an end that never
// comes, the marker would stay at 0 and the room would hang in play.
TEST_F(StepRunnerTest, AStepOnAMissingObjectOrHookEndsAtOnceWithATrace) {
  RunSteps({Play("anm_workshop_none"), Video("vid_workshop_none"), Hook("no_such_hook"),
        Sequence("no_such_sequence"), Tracks("rm_workshop", "no_such_tracks"),
        Set({game::Show(kScreen)})});
  rig_.Wait(0.1);
  EXPECT_EQ(rig_.Alpha(kScreen), 1.0);
  for (const char* trace : {"no animation 'anm_workshop_none'", "no video 'vid_workshop_none'",
                            "no hook 'no_such_hook'", "no sequence 'no_such_sequence'",
                            "no tracks 'no_such_tracks'"})
    EXPECT_GE(rig_.LogCount(trace), 1) << trace;
}

// The nail is taken and the hammer is not, so the first step takes its main branch, leaves its
// `Else` alone, and the "not done" step runs.
TEST_F(StepRunnerTest, ABranchFollowsItsEventAndAStepAlongDoesNotWait) {
  rig_.Click("spr_workshop_nail");
  RunSteps({IfDone("get_nail", {Sfx("audio/aud_nail_done")}).Else({Sfx("audio/aud_nail_not_done")}),
        IfNotDone("get_hammer", {Sfx("audio/aud_hammer_not_done")}),
        Fade(kScreen, 0.0, 1.0, 1.0).Along(), Sfx("audio/aud_after_fade")});
  EXPECT_EQ(rig_.Sounds("aud_nail_done"), 1);
  EXPECT_EQ(rig_.Sounds("aud_nail_not_done"), 0);
  EXPECT_EQ(rig_.Sounds("aud_hammer_not_done"), 1);
  // Heard although the fade before it has barely begun, since `Along` lets the list go on. The
  // wait of 1.2 seconds then covers the fade's 1.0.
  EXPECT_EQ(rig_.Sounds("aud_after_fade"), 1);
  EXPECT_LT(rig_.Alpha(kScreen), 1.0);
  rig_.Wait(1.2);
  EXPECT_EQ(rig_.Alpha(kScreen), 1.0);
}

// The switch itself is the framework's: an unknown chapter goes to the menu.
TEST_F(StepRunnerTest, AChapterEndWritesWhereTheStoryGoesOnBeforeItSwitches) {
  // The chapter does not exist, so the switch cannot replace the progress before the test reads
  // what was written.
  RunSteps({EndChapter("level9", "rm_nowhere")});
  rig_.Wait(1.0);
  EXPECT_EQ(rig_.progress().common.chapter, "level9");
  EXPECT_EQ(rig_.progress().common.currentroom, "rm_nowhere");
  EXPECT_GE(rig_.LogCount("'level9' names no chapter"), 1);
}

TEST_F(StepRunnerTest, AChapterEndWithoutItsProgressSetSwitchesWithATrace) {
  // Points the record at a set it does not hold, which leaves the chapter end nowhere to write.
  rig_.world().record().currentprogress = "no_such_set";
  RunSteps({EndChapter("level9", "rm_nowhere")});
  rig_.Wait(1.0);
  EXPECT_GE(rig_.LogCount("no progress set 'no_such_set'"), 1);
  // The failed lookup must not create the set, as indexing a map with an absent key would.
  EXPECT_EQ(rig_.world().record().progress.count("no_such_set"), 0u);
  // The switch is still attempted after the failed write, so the player is not left in the ended
  // chapter.
  EXPECT_GE(rig_.LogCount("'level9' names no chapter"), 1);
}

// The story's end into the credits: one release, then the bonus room's entry.
TEST_F(StepRunnerTest, AnEndInABonusRoomReleasesOnceThenEntersIt) {
  int releases = 0;
  std::vector<std::string> entered;
  rig_.platform().bus().Subscribe(
      std::string(platform::notices::kReleaseUnused),
      [&](const platform::Value&) { ++releases; }, platform::kPlatformOwner);
  rig_.Run([&] {
    rig_.hubs().common_impl.EnterBonusRm = [&](const std::string& room) {
      // The suffix is added only if exactly one release has happened by now. None, or two, would
      // leave the bare room name and fail the comparison.
      entered.push_back(room + (releases == 1 ? " after the release" : ""));
    };
  });
  RunSteps({EndInBonusRoom("rm_credits")});
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(entered, std::vector<std::string>{"rm_credits after the release"});
}

TEST_F(StepRunnerTest, AZoomOutTakesItsOwnTimeWhenTheRowGivesOne) {
  // An `out_seconds` of 0 means the zoom-out takes the zoom-in's time. The two cases give 1.75 and
  // 1.75, then 1.75 and 2.0.
  for (const double out : {0.0, 2.0}) {
    std::vector<double> times;
    rig_.Run([&] {
      rig_.hubs().cmn.RoomZoom = [&](const std::string&, const std::string&,
                                     const game::RoomZoomSetup& how) {
        times.push_back(how.seconds);
        // Ending each zoom at once lets both run within one call, so no waiting is needed before
        // the times are compared.
        if (how.func_end) how.func_end();
      };
    });
    RunSteps({ZoomedIn({.room = "rm_workshop", .target = kScreen, .scale = 1.35, .seconds = 1.75,
                        .out_seconds = out},
                       {})});
    EXPECT_EQ(times, (std::vector<double>{1.75, out > 0.0 ? out : 1.75}));
  }
}

// Layout and tracks are looked up by name in the object's own data, so the test puts both there
// before any step refers to them.
TEST_F(StepRunnerTest, ALayoutAndTracksComeFromTheObjectsSceneData) {
  rig_.scene().Find(kScreen)->user_data = platform::Value::parse(
      R"({"layouts": {"wide": {"pos_x": 12.0, "inputrect_w": 300.0}},
          "tracks": {"slide": [{"target": "pos", "keys": [[0, 0, 0, 0], [0.5, 0, 40, 20]]}]}})");
  RunSteps({Set({game::Layout(kScreen, "wide")})});
  EXPECT_EQ(rig_.scene().GetNum(kScreen, platform::Num::pos_x), 12.0);
  EXPECT_EQ(rig_.scene().GetNum(kScreen, platform::Num::inputrect_w), 300.0);
  // The sound shows that the track step waits: it is silent right after the start and heard once
  // the last key, at 0.5, has passed.
  RunSteps({Tracks(kScreen, "slide"), Sfx("audio/aud_slid")});
  EXPECT_EQ(rig_.Sounds("aud_slid"), 0);
  rig_.Wait(0.6);
  EXPECT_EQ(rig_.scene().GetNum(kScreen, platform::Num::pos_x), 40.0);
  EXPECT_EQ(rig_.Sounds("aud_slid"), 1);
}

// A room must report the names its steps use. One object, one event and one text are picked as
// samples, not as the full list.
TEST_F(StepRunnerTest, TheRoomDeclaresWhatItsStepsName) {
  const game::ContentDeclaration d = rig_.workshop().DeclaredContent();
  const auto has = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  EXPECT_TRUE(has(d.objects, "vid_workshop_film"));
  EXPECT_TRUE(has(d.events, "see_film"));
  EXPECT_TRUE(has(d.texts, "bbt_bench_use_hammer"));
}

// The expected order is gets, uses, clicks, then the zone's `also`. In `zz_a`, `get_r` is left out
// because it does not count and `get_s` because it has no zone.
TEST(ZoneEventsTest, AZoneListsItsCountingRowsUnlessItGivesItsOwnList) {
  game::RoomSpec spec{
      .room = "rm_x",
      .zones = {{.zone = "zz_a", .also = {"win_a"}}, {.zone = "zz_b", .events = {"get_q", "win_b"}}},
      .gets = {{.event = "get_p", .zone = "zz_a"},
               {.event = "get_q", .zone = "zz_b"},
               {.event = "get_r", .zone = "zz_a", .counts = false},
               {.event = "get_s"}},
      .uses = {{.event = "use_p", .zone = "zz_a"}},
      .clicks = {{.event = "clk_p", .place = "obj_a_clk_p", .zone = "zz_a"}},
  };
  EXPECT_EQ(game::ZoneEvents(spec, spec.zones[0]),
            (std::vector<std::string>{"get_p", "use_p", "clk_p", "win_a"}));
  // A list the zone gives itself is taken as it stands. `get_q` is also a row of `zz_b`, yet it is
  // not added a second time.
  EXPECT_EQ(game::ZoneEvents(spec, spec.zones[1]), (std::vector<std::string>{"get_q", "win_b"}));
}

TEST(ReactionNamesTest, AReactionTakesItsAnimationAndTextFromItsPlaceUnlessItsRowNamesThem) {
  namespace names = game::room_names;
  // The first case derives both names: `obj_laboratory_use_herbalinfusion` loses `use_` and gains
  // `_hh` for the animation, while the text keeps `use_` and changes only its prefix. The second
  // replaces the animation alone, and its text is still derived.
  const struct {
    game::ReactionSpec row;
    std::string anim;
    std::string text;
  } cases[] = {
      {{.place = "obj_laboratory_use_herbalinfusion"},
       "anm_laboratory_herbalinfusion_hh",
       "bbt_laboratory_use_herbalinfusion"},
      {{.place = "obj_fresco_use_sunkey", .anim = "anm_fresco_keys_hh"},
       "anm_fresco_keys_hh",
       "bbt_fresco_use_sunkey"},
      {{.place = "obj_bench_use_hammer", .text = ""}, "anm_bench_hammer_hh", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(names::ReactionAnimOf(c.row), c.anim) << c.row.place;
    EXPECT_EQ(names::ReactionTextOf(c.row), c.text) << c.row.place;
  }
}

}  // namespace
