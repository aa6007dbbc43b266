// Two end-of-sequence forms on the workshop fixture room: a reaction that
// shows its animation in place of the object it redraws and swaps back
// before the unlock, and an end state that tints an object, which a reload
// gives again; a reaction drawn as a video, which plays to its end under
// the lock. The bench knobs' order kept in the module world only, and the
// same knobs as a code: a button per knob, only the full run judged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/room/room_rig.h"

namespace {

using testing_support::RoomRig;

// Plays the workshop on a new rig per test and checks alphas, the lock, sounds and progress in the
// middle of a sequence and after it. Where a test needs a form that the fixture room lacks, it
// hands the rig a function that edits the RoomSpec, so the room runs with one row changed. The
// helpers further down read the bench knobs from outside: which are lit, whether a stage was
// saved, and what the hint points at.
TEST(RoomFormsTest, AReactionStandsInForTheObjectItRedrawsUntilItEnds) {
  RoomRig rig;
  rig.Begin();
  rig.Click("obj_workshop_cupboard", 0.1);
  EXPECT_EQ(rig.Alpha("anm_workshop_cupboard_hh"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_workshop_cupboard"), 0.0);
  EXPECT_FALSE(rig.InputFree());
  rig.Wait(1.0);
  EXPECT_EQ(rig.Alpha("anm_workshop_cupboard_hh"), 0.0);
  EXPECT_EQ(rig.Alpha("spr_workshop_cupboard"), 1.0);
  EXPECT_TRUE(rig.InputFree());
}

TEST(RoomFormsTest, AReactionDrawnAsAVideoPlaysItToItsEndUnderTheLock) {
  RoomRig rig([](game::RoomSpec& spec) {
    // Turns the cupboard's own reaction into a film and leaves the other reactions as they are.
    // With in_place_of empty, no object is named for the film to stand in for.
    for (game::ReactionSpec& reaction : spec.reactions)
      if (reaction.place == "obj_workshop_cupboard") {
        reaction.anim = "vid_workshop_film";
        reaction.sound = "aud_cupboard_film";
        reaction.in_place_of.clear();
      }
  });
  rig.Begin();
  // Reads the platform's sound journal and matches the full path, so the count covers starts of
  // this one sound.
  const auto sounds = [&rig] {
    int n = 0;
    for (const std::string& line : rig.platform().sound().Journal())
      n += line.find("play sfx audio/level1/aud_cupboard_film") != std::string::npos ? 1 : 0;
    return n;
  };
  rig.Click("obj_workshop_cupboard", 0.1);
  EXPECT_TRUE(rig.platform().videos().IsPlaying("vid_workshop_film"));
  EXPECT_EQ(rig.Alpha("vid_workshop_film"), 1.0);
  EXPECT_EQ(sounds(), 1);
  // The film has run about 1.1 s here, short of its two seconds; the next wait brings it to 2.6 s,
  // past the end.
  rig.Wait(1.0);
  EXPECT_FALSE(rig.InputFree()) << "the film runs two seconds";
  rig.Wait(1.5);
  EXPECT_FALSE(rig.platform().videos().IsPlaying("vid_workshop_film"));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_FALSE(rig.IsDone("see_film")) << "a reaction sets no progress";
}

TEST(RoomFormsTest, ATintIsAnEndStateThatAReloadGivesAgain) {
  RoomRig rig;
  rig.Begin();
  rig.Click("obj_workshop_clk_lamp", 2.0);
  rig.Wait(3.0);
  // Stops here if the film did not end, since the tint checked below is the state left after it.
  ASSERT_TRUE(rig.IsDone("see_film"));
  for (platform::Num n : {platform::Num::color_r, platform::Num::color_g, platform::Num::color_b})
    EXPECT_EQ(rig.scene().GetNum("spr_workshop_screen", n), 0.5);
  rig.Quit();
  // Read after Quit with no further click, so the tint has to come from the saved progress. Green
  // stands for the three channels checked above.
  EXPECT_EQ(rig.scene().GetNum("spr_workshop_screen", platform::Num::color_g), 0.5);
}

// Gives one number per knob, in knob order: 1 when its alpha is above one half, otherwise 0. Thus
// {0, 0, 1} means that knob 3 alone is lit.
std::vector<int> KnobsLit(RoomRig& rig) {
  std::vector<int> out;
  for (int k = 1; k <= 3; ++k)
    out.push_back(rig.Alpha("spr_bench_knob_" + std::to_string(k)) > 0.5);
  return out;
}

// An entry whose extra is not an object counts as not written, so a knob row that never saved
// anything gives false.
bool StageWritten(RoomRig& rig) {
  const platform::Value& extra = rig.Entry("clk_knobs").extra;
  return extra.is_object() && extra.contains("stage");
}

TEST(RoomFormsTest, AnOrderKeptInTheWorldOnlyLastsTheRunAndAReloadStartsItOver) {
  RoomRig rig([](game::RoomSpec& spec) { spec.ordered_clicks.front().saved = false; });
  rig.Begin();
  rig.OpenZone("gzz_workshop_bench");
  // One right click lights knob 3 and moves the clickable object from x 20 to x -80. The position
  // therefore shows the order's progress as well as the lights do.
  rig.Click("obj_bench_clk_knobs", 0.2);
  EXPECT_EQ(KnobsLit(rig), (std::vector<int>{0, 0, 1}));
  EXPECT_FALSE(StageWritten(rig));
  rig.CloseZone();
  rig.OpenZone("gzz_workshop_bench");
  EXPECT_EQ(KnobsLit(rig), (std::vector<int>{0, 0, 1})) << "the same world keeps it";
  EXPECT_EQ(rig.scene().GetNum("obj_bench_clk_knobs", platform::Num::pos_x), -80.0);
  // Leaving the game drops the world that held the order: the knobs are dark again and the object
  // is back at x 20.
  rig.Quit();
  rig.OpenZone("gzz_workshop_bench");
  EXPECT_EQ(KnobsLit(rig), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(rig.scene().GetNum("obj_bench_clk_knobs", platform::Num::pos_x), 20.0);
  EXPECT_FALSE(StageWritten(rig));
  // Starting over is the expected result for an unsaved order, so it must not be logged as
  // trouble.
  EXPECT_EQ(rig.LogCount("starts over"), 0);
}

// The knobs as a code of three buttons, order 3, 1, 2.
const std::vector<std::string> kKnobButtons = {"obj_bench_clk_knobs_fake_1",
                                               "obj_bench_clk_knobs_fake_2", "obj_bench_clk_knobs"};

// Rewrites the fixture's ordered row in place, so whatever is not set here, such as the event it
// completes, stays as the room declares it. The fields of the moving target are emptied because
// the buttons now take the clicks. Button k lights knob k: the third entry of kKnobButtons lights
// knob 3. The fade times matter to the waits in the test below.
RoomRig KnobCodeRig() {
  return RoomRig([](game::RoomSpec& spec) {
    game::ClickSequenceSpec& row = spec.ordered_clicks.front();
    row.target.clear();
    row.places.clear();
    row.decoys.clear();
    row.switches_off.clear();
    row.sound_at = game::SequenceSound::OnClick;
    row.saved = false;
    row.buttons = kKnobButtons;
    row.light_in = 0.3;
    row.dark_in = 0.2;
  });
}

std::string KnobHint(RoomRig& rig) {
  const auto record = rig.hubs().common_impl.FindHintRecord("clk_knobs");
  // A missing record or function gives its own text, so it cannot be mistaken for the empty string
  // that the table expects when there is no target to show.
  if (!record || !record->custom_hint_func) return "no custom hint";
  const std::vector<std::string> targets = record->custom_hint_func();
  return targets.empty() ? "" : targets.front();
}

TEST(RoomFormsTest, ACodeLightsEachPressAndJudgesOnlyTheFullRun) {
  // hints needs one entry per press, because the loop reads it with the index of the press.
  struct Case {
    const char* name;
    std::vector<int> presses;  // buttons 1..3
    std::vector<int> lit;
    std::vector<std::string> hints;  // after each press
    bool opened;
  };
  const Case cases[] = {
      // Darkened, the run starts over: the first press is due again.
      {"a wrong run darkens all", {1, 3, 2}, {0, 0, 0}, {"", "", kKnobButtons[2]}, false},
      {"a lit one takes no second press",
       {3, 3},
       {0, 0, 1},
       {kKnobButtons[0], kKnobButtons[0]},
       false},
      {"the right run opens", {3, 1, 2}, {1, 1, 1}, {kKnobButtons[0], kKnobButtons[1], ""}, true},
  };
  // With the order 3, 1, 2, the right run moves the hint from button 3 to 1, then to 2, then to
  // nothing. In the run 1, 3, 2 the first press is already wrong, so the hint stays empty until
  // the third press darkens all and button 3 is due again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomRig rig = KnobCodeRig();
    rig.Begin();
    rig.OpenZone("gzz_workshop_bench");
    ASSERT_EQ(KnobHint(rig), kKnobButtons[2]);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      const int before = rig.Sounds("aud_clk_knob");
      rig.Click(kKnobButtons[static_cast<std::size_t>(c.presses[i] - 1)], 0.1);
      // Compares with the press just before, which is enough for these rows. A row such as 3, 1, 3
      // would press a lit knob without being seen as a repeat here.
      const bool repeated = i > 0 && c.presses[i] == c.presses[i - 1];
      EXPECT_EQ(rig.Sounds("aud_clk_knob") - before, repeated ? 0 : 1) << "press " << i + 1;
      // A press that counts is still fading in after 0.1 s, with light_in at 0.3, so input is
      // locked. A repeated one starts nothing and leaves input free.
      EXPECT_EQ(rig.InputFree(), repeated) << "the light fades in under the lock";
      // Makes 0.6 s since the press, longer than light_in and dark_in together (0.5 s), so the
      // hint is read after a wrong run has gone dark.
      rig.Wait(0.5);
      EXPECT_EQ(KnobHint(rig), c.hints[i]) << "after press " << i + 1;
    }
    rig.Wait(1.5);
    EXPECT_EQ(KnobsLit(rig), c.lit);
    EXPECT_EQ(rig.IsDone("clk_knobs"), c.opened);
    // Compares two truths: the opening animation must stand at frame 29 when the code opened, and
    // at some other frame when it did not.
    EXPECT_EQ(rig.scene().GetNum("anm_bench_knobs_open", platform::Num::frame) == 29.0, c.opened);
    EXPECT_FALSE(StageWritten(rig));
  }
}

}  // namespace
