// The ritual vestment's symbol code on the game's assets, as a table of
// press sequences: each press lights its symbol, a lit one takes no second
// press, the full run is judged, and the hint names the press due next
// while the presses so far are right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/levelext/rm_stashofancestors/stashofancestors_setup.h"
#include "support/room/room_test_base.h"

namespace {

using testing_support::RoomChapterRig;
using testing_support::StashOfAncestorsSetup;

// Presses the vestment's four buttons and reads back lights, click sounds, the hint and the win.
// The right order is 3, 1, 4, 2, and a run is judged only once four symbols are lit. The fixture
// opens the zone on a save with the earlier steps done. The rows of the press table share that one
// rig, so each row has to leave the puzzle dark for the next.
constexpr const char* kCodeWin = "win_clothingcode";

std::string Button(int k) { return "obj_ritualvestment_code_" + std::to_string(k); }
std::string Light(int k) { return "spr_ritualvestment_symbols_s" + std::to_string(k); }

class VestmentCodeTest : public testing_support::RoomTestBase {
 protected:
  // The listed events come before the code in the chapter; win_clothingcode is left out so that
  // the puzzle is still unsolved when the zone opens.
  void SetUp() override {
    rig.BeginSaved({"opn_stashofancestors", "get_gargoylefigurine", "use_lift",
                    "use_gargoylefigurine", "win_summoningground",
                    "use_clothingcode"});
    Record(rig);
    rig.OpenZone("ritualvestment");
  }
  // Returns a marker text when the record or its function is missing. An empty list therefore
  // means that a hint exists but names nothing, as after a wrong prefix or after the win.
  std::vector<std::string> Hint() {
    const auto record = rig.hubs().common_impl.FindHintRecord(kCodeWin);
    if (!record || !record->custom_hint_func) return {"no custom hint"};
    return record->custom_hint_func();
  }
  // gtest builds a new fixture for each TEST_F, so presses and saves do not leak from one test
  // into another.
  RoomChapterRig rig{StashOfAncestorsSetup()};
};

struct PressCase {
  const char* name;
  std::vector<int> presses;
  std::vector<double> lights;  // symbols 1..4 after the presses
  bool solved;
  // The hint after each press, "" for none.
  std::vector<std::string> hints;
};

// Expected hints follow the order 3, 1, 4, 2. For the row 3, 1, 2, 4 they are button 1, button 4,
// nothing after the wrong 2, then button 3 again because the fourth press darkened the run.
TEST_F(VestmentCodeTest, PressSequencesLightJudgeAndHint) {
  ASSERT_EQ(Hint(), std::vector<std::string>{Button(3)});
  for (int k = 1; k <= 4; ++k) ASSERT_TRUE(rig.Takes(Button(k))) << k;
  const PressCase cases[] = {
      {"a wrong first press", {1}, {1, 0, 0, 0}, false, {""}},
      {"a press of a lit one counts once", {1, 1}, {1, 0, 0, 0}, false, {"", ""}},
      // A wrong prefix names nothing: no press can solve this run any more.
      {"a wrong run of four darkens all", {3, 1, 2, 4}, {0, 0, 0, 0}, false,
       {Button(1), Button(4), "", Button(3)}},
      {"a wrong prefix whose last press is right", {2, 1}, {1, 1, 0, 0}, false, {"", ""}},
  };
  for (const PressCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
      // Sounds add up over the shared rig, so the count is taken before each press and only the
      // difference is judged.
      const int before = rig.Plays("aud_clk_sign");
      ASSERT_TRUE(rig.Click(Button(c.presses[i]), 0.8));
      // Compares with the press just before only, which is enough for the row 1, 1; a row that
      // repeats an earlier symbol later on would need a wider check.
      const bool repeated = i > 0 && c.presses[i] == c.presses[i - 1];
      EXPECT_EQ(rig.Plays("aud_clk_sign") - before, repeated ? 0 : 1);
      const std::vector<std::string> hint = Hint();
      EXPECT_EQ(hint.empty() ? "" : hint.front(), c.hints[i]) << "after press " << i + 1;
    }
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(rig.Alpha(Light(k)), c.lights[k - 1]) << k;
    EXPECT_EQ(rig.IsDone(kCodeWin), c.solved);
    // Back to the start for the next row: the run filled up and darkened.
    std::vector<int> rest;
    for (int k = 1; k <= 4; ++k)
      if (rig.Alpha(Light(k)) == 0.0) rest.push_back(k);
    // Four dark symbols mean the run was already judged, and pressing again would start a new one.
    // Otherwise the dark ones are pressed in rising order: after 2, 1 come 3 and 4, which fills a
    // wrong run. A new row must not be completed into 3, 1, 4, 2 here, or the puzzle would be won.
    if (rest.size() < 4)
      for (int k : rest) rig.Click(Button(k), 0.8);
    ASSERT_EQ(Hint(), std::vector<std::string>{Button(3)});
  }
}

TEST_F(VestmentCodeTest, TheRightOrderOpensTheLatticeAndTheSymbolsGoForGood) {
  for (int k : {3, 1, 4}) ASSERT_TRUE(rig.Click(Button(k), 0.8));
  // The last press goes straight to the platform without the settling time of rig.Click, so that
  // the input lock can still be seen shortly afterwards.
  ASSERT_TRUE(rig.platform().Click(Button(2)));
  rig.Wait(0.2);
  EXPECT_FALSE(rig.InputFree()) << "the light fades in under the lock";
  rig.Wait(3.0);
  EXPECT_TRUE(rig.IsDone(kCodeWin));
  EXPECT_TRUE(rig.InputFree());
  EXPECT_TRUE(Shown("bbt_ritualvestment_open"));
  EXPECT_FALSE(rig.Exists("obj_ritualvestment_symbols"));
  EXPECT_TRUE(rig.Takes("spr_ritualvestment_soporificdart"));
  EXPECT_TRUE(rig.Takes("spr_ritualvestment_needle"));
  EXPECT_TRUE(rig.Takes("obj_ritualvestment_use_crownofking"));
  EXPECT_TRUE(rig.Takes("obj_ritualvestment_use_crownofqueen"));
  EXPECT_TRUE(Hint().empty());
  rig.CloseZone();
  // The room behind the zone has to follow the win too: its closed lattice is gone and the open
  // one shows.
  EXPECT_FALSE(rig.Exists("spr_stashofancestors_ritualvestment_latice"));
  EXPECT_TRUE(rig.Num("spr_stashofancestors_ritualvestment_latice_open", platform::Num::visible));
  rig.Quit();
  rig.OpenZone("ritualvestment");
  EXPECT_FALSE(rig.Exists(Button(1))) << "the buttons lie in the symbols' group";
  EXPECT_TRUE(rig.Takes("spr_ritualvestment_needle"));
  EXPECT_EQ(rig.LogCount("rm_stashofancestors:"), 0);
}

// With 3 and 1 entered, the next hint is button 4, and closing the zone keeps it so. After the
// reload the hint is button 3 again and no symbol is lit.
TEST_F(VestmentCodeTest, ThePressesLastTheChaptersRunAndAReloadStartsOver) {
  for (int k : {3, 1}) ASSERT_TRUE(rig.Click(Button(k), 0.8));
  rig.CloseZone();
  rig.OpenZone("ritualvestment");
  EXPECT_EQ(rig.Alpha(Light(3)), 1.0);
  EXPECT_EQ(Hint(), std::vector<std::string>{Button(4)});
  rig.Quit();
  rig.OpenZone("ritualvestment");
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(rig.Alpha(Light(k)), 0.0) << k;
  EXPECT_EQ(Hint(), std::vector<std::string>{Button(3)});
}

}  // namespace
