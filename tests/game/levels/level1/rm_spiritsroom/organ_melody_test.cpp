// The organ's melody on the game's assets, started as the player starts it
// (the notes and the white key on the organ): key sequences as one table,
// reset and skip, leaving the zone and reloading mid-melody, and saved
// counters that are not a position of the melody.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/level1/rm_spiritsroom/spiritsroom.h"
#include "game/levels/level1/rm_spiritsroom/spiritsroom_setup.h"

namespace {

using game::level1::SpiritsRoom;
using platform::Num;
using testing_support::RoomChapterRig;

// Plays the organ's five-key melody as a player would and checks the counter, the targets, the
// saved value and the win. An OrganRun holds one game, and StartMelody has to come before Press,
// since the keys take no click until the melody starts. Press feeds keys in; CurNote then reads
// the position from the live room, Saved from the progress record, and Lit from the five targets.
// The tests compare these views after wrong keys, overlapping presses, reset, skip, closing the
// zone and reloading.
constexpr const char* kWin = "win_mmgmusic";
// Seconds for an organ use, or for the last press and the win after it, to run to the end; a
// shorter wait could read a state in mid-animation.
constexpr double kStep = 4.0;
// A key's press lasts half a second; this waits it out.
constexpr double kPressed = 0.7;

std::string Key(int k) { return "spr_mmg_music_key" + std::to_string(k); }
std::string Target(int n) { return "spr_mmg_music_targets_add" + std::to_string(n); }

// One run of the game with the melody started.
struct OrganRun {
  void StartMelody() {
    rig.Begin();
    rig.Did({"get_notes", "opn_basementcorridor"});
    // The notes come with get_notes above, but the white key has to be put in the inventory
    // separately.
    rig.Give({"inv_whitekey"});
    rig.OpenZone("organ");
    rig.Drop("inv_notes", "obj_organ_use_notes", kStep);
    EXPECT_FALSE(Started()) << "one organ use starts nothing";
    rig.Drop("inv_whitekey", "obj_organ_use_whitekey", kStep);
    EXPECT_TRUE(Started());
  }
  // Looks the event up with find, so that asking does not add an entry to the record as operator[]
  // would.
  bool Started() {
    auto it = rig.progress().events.find(kWin);
    return it != rig.progress().events.end() && it->second.start == 1;
  }
  // A wait of 0 presses in the same frame as the next key (no time passes).
  void Press(int key, double wait = kPressed) {
    if (wait > 0.0) {
      rig.Click(Key(key), wait);
      return;
    }
    // A failed ASSERT here leaves Press alone, not the calling test; it guards the dereference on
    // the next step.
    const platform::Object* o = rig.scene().Find(Key(key));
    ASSERT_NE(o, nullptr);
    const platform::Vec2 at = platform::InputAreaCentre(rig.scene(), *o);
    // Goes straight to the input instead of through the rig's Click and its wait. Down and up both
    // arrive before time moves, so key 9 with a wait of 0 is still being pressed when key 3
    // follows.
    rig.platform().input().MouseMove(at);
    rig.platform().input().MouseDown(at);
    rig.platform().input().MouseUp(at);
  }
  // -1 means there is no spirits room to ask; positions of the melody start at 1.
  int CurNote() { return rig.As<SpiritsRoom>() ? rig.As<SpiritsRoom>()->cur_note() : -1; }
  // Null when the record holds no counter, which keeps a missing value apart from a saved 0.
  platform::Value Saved() {
    const platform::Value& extra = rig.progress().events[kWin].extra;
    return extra.contains("cur_note") ? extra["cur_note"] : platform::Value();
  }
  // Index 0 is target 1, in melody order: after keys 2, 6 and 7 the result is 1, 1, 1, 0, 0.
  std::vector<double> Lit() {
    std::vector<double> out;
    for (int n = 1; n <= 5; ++n) out.push_back(rig.Alpha(Target(n)));
    return out;
  }

  RoomChapterRig rig{testing_support::SpiritsRoomSetup()};
};

struct KeyCase {
  const char* name;
  // Each key and the seconds waited after it.
  std::vector<std::pair<int, double>> presses;
  bool won;
  int cur_note;  // when not won
};

// The right order is 2, 6, 7, 9, 3, and cur_note is the place of the next key expected. In 2, 6, 2
// the last key is wrong and is not itself taken as a new first key, so the counter is 1; one more
// 2 makes it 2.
TEST(OrganMelodyTest, KeySequences) {
  const std::vector<KeyCase> cases = {
      {"the melody wins when the fifth key's press ends",
       {{2, kPressed}, {6, kPressed}, {7, kPressed}, {9, kPressed}, {3, 0.1}},
       true,
       0},
      {"a wrong key after right ones starts again",
       {{2, kPressed}, {6, kPressed}, {2, kPressed}},
       false,
       1},
      {"the key after the wrong one counts as the first",
       {{2, kPressed}, {6, kPressed}, {2, kPressed}, {2, kPressed}},
       false,
       2},
      {"a key pressed during the fifth key's press means no win",
       {{2, kPressed}, {6, kPressed}, {7, kPressed}, {9, kPressed}, {3, 0.1}, {5, 0.1}},
       false,
       1},
      {"two correct keys ending together win once",
       {{2, kPressed}, {6, kPressed}, {7, kPressed}, {9, 0.0}, {3, 0.1}},
       true,
       0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    OrganRun o;
    o.StartMelody();
    for (const auto& [key, wait] : c.presses) o.Press(key, wait);
    // Holds for the winning rows as well: they wait 0.1 s after the last key, less than its
    // half-second press.
    EXPECT_FALSE(o.rig.IsDone(kWin)) << "nothing is won before the last press ends";
    o.rig.Wait(kStep);
    EXPECT_EQ(o.rig.IsDone(kWin), c.won);
    EXPECT_EQ(o.rig.Sounds("aud_win_play_melody"), c.won ? 1 : 0);
    EXPECT_EQ(o.rig.Sounds("aud_win_mmg"), c.won ? 1 : 0);
    if (c.won) {
      EXPECT_EQ(o.rig.Num("spr_organ_crownpommel", Num::input), 1.0);
      EXPECT_EQ(o.rig.Alpha("obj_mmg_music"), 0.0);
      EXPECT_FALSE(o.rig.Exists("anm_organ_notes_hh"));
      continue;
    }
    EXPECT_EQ(o.CurNote(), c.cur_note);
    EXPECT_EQ(o.Saved(), platform::Value(c.cur_note));
    // Key 2 sounds aud_c1 whether it is right or wrong, so 2, 6, 2, 2 expects three.
    EXPECT_EQ(o.rig.Sounds("aud_c1"),
              static_cast<int>(std::count_if(c.presses.begin(), c.presses.end(),
                                             [](const auto& p) { return p.first == 2; })));
  }
}

// The second organ use deletes the white key's animation, then starts the
// melody without touching it again.
TEST(OrganMelodyTest, TheMelodyStartsWithoutAMissingObjectTrace) {
  OrganRun o;
  o.StartMelody();
  EXPECT_FALSE(o.rig.Exists("anm_organ_use_whitekey"));
  EXPECT_EQ(o.rig.LogCount("no object 'anm_organ_use_whitekey'"), 0);
}

TEST(OrganMelodyTest, TheKeysTakeNoClickBeforeTheMelodyStarts) {
  OrganRun o;
  o.rig.Begin();
  o.rig.Did({"get_notes"});
  o.rig.OpenZone("organ");
  EXPECT_FALSE(o.rig.Click(Key(2)));
  EXPECT_EQ(o.CurNote(), 1);
}

TEST(OrganMelodyTest, ResetTweensTheTargetsOutAndSaves) {
  OrganRun o;
  o.StartMelody();
  o.Press(2);
  o.Press(6);
  EXPECT_EQ(o.Saved(), platform::Value(3));
  bool reset = false;
  o.rig.Run([&] { reset = o.rig.As<SpiritsRoom>()->Reset(kWin); });
  EXPECT_TRUE(reset);
  EXPECT_EQ(o.CurNote(), 1);
  EXPECT_EQ(o.Saved(), platform::Value(1));
  o.rig.Wait(0.04);
  EXPECT_GT(o.rig.Alpha(Target(1)), 0.0) << "a tween, not a cut";
  EXPECT_LT(o.rig.Alpha(Target(1)), 1.0);
  o.rig.Wait(0.5);
  EXPECT_EQ(o.Lit(), std::vector<double>(5, 0.0));
  // Starts as true so that the false expected below has to come from Reset, which turns down
  // another game's event.
  bool other = true;
  o.rig.Run([&] { other = o.rig.As<SpiritsRoom>()->Reset("win_mgstash"); });
  EXPECT_FALSE(other);
}

TEST(OrganMelodyTest, SkipWinsWhateverTheCounter) {
  OrganRun o;
  o.StartMelody();
  o.Press(2);
  bool skipped = false;
  o.rig.Run([&] { skipped = o.rig.As<SpiritsRoom>()->Skip(kWin); });
  EXPECT_TRUE(skipped);
  bool reset = true;
  // Both calls come while the first skip's win is still running: the repeated skip must not start
  // a second win, and the reset must not undo the first.
  o.rig.Run([&] {
    o.rig.As<SpiritsRoom>()->Skip(kWin);
    reset = o.rig.As<SpiritsRoom>()->Reset(kWin);
  });
  EXPECT_FALSE(reset) << "no reset during the win";
  o.rig.Wait(kStep);
  EXPECT_EQ(o.rig.Sounds("aud_win_play_melody"), 1) << "a second skip during the win adds none";
  EXPECT_EQ(o.rig.Sounds("aud_win_mmg"), 1);
  EXPECT_TRUE(o.rig.IsDone(kWin));
  EXPECT_EQ(o.rig.Num("spr_organ_crownpommel", Num::input), 1.0);
  o.rig.Run([&] { skipped = o.rig.As<SpiritsRoom>()->Skip(kWin); });
  EXPECT_FALSE(skipped) << "a won melody is not skipped again";
  o.rig.CloseZone();
  o.rig.Quit();
  o.rig.OpenZone("organ");
  EXPECT_EQ(o.rig.Num("spr_organ_crownpommel", Num::input), 1.0)
      << "the end picture after a reload";
  EXPECT_EQ(o.rig.Alpha("spr_spiritsroom_organ_crownpommel_2"), 1.0);
  EXPECT_FALSE(o.rig.Exists("spr_spiritsroom_organ_crownpommel_1"));
}

TEST(OrganMelodyTest, LeavingOrReloadingMidMelodyKeepsTheLitTargets) {
  for (bool reload : {false, true}) {
    SCOPED_TRACE(reload);
    OrganRun o;
    o.StartMelody();
    o.Press(2);
    o.Press(6);
    o.Press(7);
    o.rig.CloseZone();
    if (reload) o.rig.Quit();
    o.rig.OpenZone("organ");
    // Three right keys make the fourth the next one, so 9 and 3 are enough to finish.
    EXPECT_EQ(o.CurNote(), 4);
    EXPECT_EQ(o.Lit(), (std::vector<double>{1.0, 1.0, 1.0, 0.0, 0.0}));
    o.Press(9);
    o.Press(3);
    o.rig.Wait(kStep);
    EXPECT_TRUE(o.rig.IsDone(kWin));
  }
}

TEST(OrganMelodyTest, ASavedCounterOutsideTheMelodyStartsItOver) {
  const std::vector<std::pair<const char*, platform::Value>> cases = {
      {"12", platform::Value(12)},
      {"0", platform::Value(0)},
      {"text", platform::Value("3")},
      {"none", platform::Value()},
  };
  for (const auto& [name, value] : cases) {
    SCOPED_TRACE(name);
    OrganRun o;
    o.StartMelody();
    // One right key first gives a counter of 2 and a lit target 1, so progress wrongly kept would
    // show after the reload.
    o.Press(2);
    o.rig.CloseZone();
    platform::Value& extra = o.rig.progress().events[kWin].extra;
    // The missing counter is the one case without a trace. 12 and 0 lie outside the five
    // positions; "3" would be inside them but is text, not a number.
    if (value.is_null())
      extra.erase("cur_note");
    else
      extra["cur_note"] = value;
    o.rig.Quit();
    EXPECT_EQ(o.rig.LogCount("saved cur_note"), value.is_null() ? 0 : 1);
    EXPECT_EQ(o.CurNote(), 1);
    o.rig.OpenZone("organ");
    EXPECT_EQ(o.Lit(), std::vector<double>(5, 0.0));
    o.Press(2);
    EXPECT_EQ(o.CurNote(), 2) << "play goes on from the start";
  }
}

}  // namespace
