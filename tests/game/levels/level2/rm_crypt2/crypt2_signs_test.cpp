// The sarcophagus's four signs on the game's assets, as tables of click
// sequences: the order 3, 4, 1, 2, the decoys on signs 1, 2 and 4, a lit
// sign clicked again, leaving and reloading mid-way, the zone opened before
// the bracelet, and saved stages that are missing or cannot occur.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/level2/rm_crypt2/crypt2_setup.h"
#include "game/levels/level2/rm_forest2/forest2_setup.h"

namespace {

using testing_support::Crypt2Setup;
using testing_support::Forest2Setup;
using testing_support::RoomChapterRig;

constexpr const char* kArea = "obj_sarcophagus_sign_clk";
constexpr const char* kEvent = "clk_signs";
constexpr const char* kRing = "aud_clk_ring";
constexpr const char* kWing = "aud_hide_open_stone";

// n numbers the fake objects, not the signs. Sign 3 comes first in the order and has no decoy, so
// fakes 1 and 2 light signs 1 and 2, while fake 3 lights sign 4.
std::string Decoy(int n) { return "obj_sarcophagus_sign_fake_" + std::to_string(n); }

class Crypt2SignsTest : public ::testing::Test {
 protected:
  void SetUp() override { rig.Begin(); }
  // The bracelet as the nest box hands it over.
  void BraceletSet() {
    // The event is set straight on the hub, so nothing that comes before the bracelet has to be
    // played.
    rig.Run([&] { rig.hubs().cmn.SetEventDone("win_honest"); });
    rig.Give({"inv_hintbracelet"});
    rig.OpenZone("sarcophagus");
    // A failed ASSERT leaves this helper only; the calling test runs on and fails again at its own
    // checks.
    ASSERT_TRUE(rig.Drop("inv_hintbracelet", "obj_sarcophagus_use_hintbracelet", 3.0));
  }
  // "c" the click area, "1".."3" a decoy.
  void Play(const std::string& clicks) {
    // The result of a click is ignored on purpose: in "cc3" the last click meets a decoy that no
    // longer takes input. '2' - '0' gives 2, so "2" clicks fake 2.
    for (char c : clicks) rig.Click(c == 'c' ? kArea : Decoy(c - '0'), 0.3);
    rig.Wait(3.0);
  }
  std::vector<int> Lit() {
    std::vector<int> out;
    // Only an alpha of exactly 1.0 counts as lit, which is why Play waits before anything is read.
    // The list runs by sign number, not by click order, so "ccc" gives {1, 3, 4}.
    for (int n = 1; n <= 4; ++n)
      if (rig.Alpha("spr_sarcophagus_sign_" + std::to_string(n)) == 1.0) out.push_back(n);
    return out;
  }
  std::vector<int> LiveDecoys() {
    std::vector<int> out;
    for (int n = 1; n <= 3; ++n)
      if (rig.Takes(Decoy(n))) out.push_back(n);
    return out;
  }
  std::pair<double, double> Area() {
    return {rig.Num(kArea, platform::Num::pos_x), rig.Num(kArea, platform::Num::pos_y)};
  }
  // An entry without a stage gives a null Value here, so a comparison with a list fails instead of
  // throwing.
  platform::Value Saved() { return rig.Entry(kEvent).extra.value("stage", platform::Value()); }
  RoomChapterRig rig{Crypt2Setup()};
};

struct SignCase {
  const char* name;
  std::string clicks;
  std::vector<int> lit;
  // A decoy is live while its sign is neither lit in the right order nor next in it. After "cc"
  // signs 3 and 4 are lit and sign 1 is next, which leaves fake 2. After a wrong click all three
  // are live, even the one just used.
  std::vector<int> live_decoys;
  // The single click area moves to the sign that is due: {95, 126} at step 0, {66, 135} at step 1,
  // {129, 109} at step 2 and {112, 117} at step 3.
  std::pair<double, double> area;
  // Right clicks and decoys both ring, so "cc2" has three rings although it ends at step 0. A
  // click on a lit sign adds none: "cc3" stays at two.
  int rings;
  // Right clicks in a row since the start or the last decoy, which puts it back to 0.
  int step;
};

class Crypt2SignCasesTest : public Crypt2SignsTest,
                            public ::testing::WithParamInterface<SignCase> {};

TEST_P(Crypt2SignCasesTest, TheClicksLeaveTheirStageShownAndSaved) {
  BraceletSet();
  const SignCase& c = GetParam();
  Play(c.clicks);
  EXPECT_EQ(Lit(), c.lit);
  EXPECT_EQ(LiveDecoys(), c.live_decoys);
  EXPECT_EQ(Area(), c.area);
  EXPECT_EQ(rig.Plays(kRing), c.rings);
  EXPECT_FALSE(rig.IsDone(kEvent));
  EXPECT_EQ(rig.Plays(kWing), 0);
  // The saved stage is five numbers: a flag for signs 1 to 4, then the step. "cc" gives {0, 0, 1,
  // 1, 2}, and "cc2" gives {0, 1, 0, 0, 0}, as a decoy's sign is saved lit without counting as a
  // step.
  std::vector<int> saved(5, 0);
  for (int n : c.lit) saved[n - 1] = 1;
  saved[4] = c.step;
  EXPECT_EQ(Saved(), platform::Value(saved));
}

// A wrong click clears what was lit and leaves its own sign alone; the next click clears that one
// too. In "3c" fake 3 lights sign 4, then the area lights sign 3 and sign 4 goes dark, at step 1.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Crypt2SignCasesTest,
    ::testing::Values(SignCase{"none", "", {}, {1, 2, 3}, {95, 126}, 0, 0},
                      SignCase{"two_right", "cc", {3, 4}, {2}, {129, 109}, 2, 2},
                      SignCase{"decoy_after_two", "cc2", {2}, {1, 2, 3}, {95, 126}, 3, 0},
                      SignCase{"decoy_twice", "11", {1}, {1, 2, 3}, {95, 126}, 2, 0},
                      SignCase{"decoys_in_turn", "13", {4}, {1, 2, 3}, {95, 126}, 2, 0},
                      SignCase{"right_after_decoy", "3c", {3}, {1, 2}, {66, 135}, 2, 1},
                      // Only the area takes the next click; the lit signs take none.
                      SignCase{"three_right", "ccc", {1, 3, 4}, {}, {112, 117}, 3, 3},
                      SignCase{"lit_sign_again", "cc3", {3, 4}, {2}, {129, 109}, 2, 2}),
    [](const ::testing::TestParamInfo<SignCase>& info) { return std::string(info.param.name); });

TEST_F(Crypt2SignsTest, TheFourthRightClickOpensTheWingAndFreesTheFinds) {
  BraceletSet();
  Play("cccc");
  EXPECT_TRUE(rig.IsDone(kEvent));
  EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(rig.Plays(kRing), 4);
  EXPECT_EQ(rig.Plays(kWing), 1);
  EXPECT_FALSE(rig.Exists(kArea));
  EXPECT_FALSE(rig.Exists(Decoy(1)));
  EXPECT_TRUE(rig.Takes("spr_sarcophagus_stonehand"));
  EXPECT_TRUE(rig.Takes("spr_sarcophagus_guardsmouth"));
  EXPECT_TRUE(rig.InputFree());
  // Later openings keep the four signs lit.
  rig.CloseZone();
  rig.Quit();
  rig.OpenZone("sarcophagus");
  EXPECT_EQ(Lit(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Crypt2SignsTest, ClosingAndReloadingMidWayRestoreTheStage) {
  BraceletSet();
  Play("cc");
  rig.CloseZone();
  rig.OpenZone("sarcophagus");
  EXPECT_EQ(Lit(), (std::vector<int>{3, 4}));
  EXPECT_EQ(Area(), (std::pair<double, double>{129, 109}));
  rig.CloseZone();
  // Closing the zone has already been shown to keep the stage; this save puts it on record before
  // the run ends, so the reload is tested apart from the close.
  rig.Run([&] { rig.hubs().common.SaveAll(); });
  rig.Quit();
  rig.OpenZone("sarcophagus");
  EXPECT_EQ(Lit(), (std::vector<int>{3, 4}));
  EXPECT_EQ(LiveDecoys(), (std::vector<int>{2}));
  // Two clicks finish the order only if step 2 came back with the lit signs. From step 0 they
  // would light signs 3 and 4 and leave the event open.
  Play("cc");
  EXPECT_TRUE(rig.IsDone(kEvent));
}

TEST_F(Crypt2SignsTest, OpeningTheZoneBeforeTheBraceletKeepsTheStageAtZeros) {
  rig.OpenZone("sarcophagus");
  rig.CloseZone();
  // The second opening meets the stage that the first one left, and must neither advance it nor
  // change its shape.
  rig.OpenZone("sarcophagus");
  EXPECT_EQ(Saved(), platform::Value({0, 0, 0, 0, 0}));
  EXPECT_FALSE(rig.Takes(kArea));
  EXPECT_EQ(Lit(), std::vector<int>{});
}

struct SavedStage {
  const char* name;
  platform::Value stage;  // null: the entry holds none
  // Whether the rejected stage leaves its one "passes through" line in the log. A missing stage is
  // an ordinary start and leaves none.
  bool traced;
};

class Crypt2SavedStageTest : public Crypt2SignsTest,
                             public ::testing::WithParamInterface<SavedStage> {};

// A missing stage is the start; one the order cannot pass through is traced
// and taken the same way.
TEST_P(Crypt2SavedStageTest, AStageTheOrderCannotReachStartsOver) {
  rig.Run([&] {
    rig.hubs().cmn.SetEventDone("use_hintbracelet");
    // A null stage is not written at all, so the entry stays without the key rather than holding a
    // null under it.
    if (!GetParam().stage.is_null()) rig.Entry(kEvent).extra["stage"] = GetParam().stage;
    rig.hubs().common.SaveAll();
  });
  rig.Quit();
  rig.OpenZone("sarcophagus");
  EXPECT_EQ(Lit(), std::vector<int>{});
  EXPECT_EQ(Area(), (std::pair<double, double>{95, 126}));
  EXPECT_EQ(LiveDecoys(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(rig.LogCount("passes through"), GetParam().traced ? 1 : 0);
  // Four clicks are needed whatever was saved, which shows that the step was reset along with the
  // signs.
  Play("cccc");
  EXPECT_TRUE(rig.IsDone(kEvent));
}

// At step 2 the order has signs 3 and 4 lit, so {1, 1, 0, 0, 2} has the right count but the wrong
// signs. {0, 0, 1, 1, 9} has signs that fit step 2 and a step past the end.
INSTANTIATE_TEST_SUITE_P(
    Stages, Crypt2SavedStageTest,
    ::testing::Values(SavedStage{"missing", platform::Value(), false},
                      SavedStage{"out_of_order", platform::Value({1, 1, 0, 0, 2}), true},
                      SavedStage{"step_too_far", platform::Value({0, 0, 1, 1, 9}), true},
                      SavedStage{"not_a_list", platform::Value("lit"), true},
                      SavedStage{"short", platform::Value({0, 0, 1}), true}),
    [](const ::testing::TestParamInfo<SavedStage>& info) { return std::string(info.param.name); });

}  // namespace
