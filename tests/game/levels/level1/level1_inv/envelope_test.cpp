// The envelope's grid on the injected clock: the opening, right and wrong
// presses, the reveal, the grant on closing, the rebuild after a reload, and
// the clue under the grid that names the squares in the order they open.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/level1/level1_inv/envelope.h"
#include "game/levels/level1/level1_inv/level1_inv_chapter.h"
#include "game/shared/hubs.h"
#include "presenter/screenshot.h"
#include "support/chapter/gathered_texts.h"
#include "support/window/kept_pictures.h"

namespace testing_support::level1_inv {
namespace {

using platform::Num;

// The object name of a grid square, with a from 1 to 3 and b from 1 to 4: Cell(2, 3) is
// obj_ipenvelope_cell_2_3.
std::string Cell(int a, int b) {
  return "obj_ipenvelope_cell_" + std::to_string(a) + "_" + std::to_string(b);
}

// Starts each test with the envelope just received and still closed. The squares open in the order
// (2, 3), (3, 1), (1, 4), (3, 3), and the tests move through them with OpenLetter and Press,
// reading progress from Stage and from the win_ipenvelope rows.
class EnvelopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig.Begin();
    // The recording starts after Begin but before the envelope arrives, so texts and tasks hold
    // what the envelope brings about and nothing from the chapter's start.
    Record();
    rig.Fire("get_ipenvelope");
    rig.Wait(1.0);
  }
  // Puts this fixture's own recorder in place of the key task hook. It keeps only the task's name;
  // the callback passed along is never called. The hook has to be set again after a reload.
  void Record() {
    GatherTexts(rig, texts);
    rig.hubs().interface.KeyTaskAdd = [this](const std::string& task, std::optional<bool>,
                                             std::function<void()>,
                                             std::optional<bool>) { tasks.push_back(task); };
  }
  // Opens the window and then the letter, and waits out the locked opening. A failed ASSERT leaves
  // only this helper, not the test that called it.
  void OpenLetter() {
    ASSERT_TRUE(rig.Open("ipenvelope"));
    ASSERT_TRUE(rig.platform().Click("obj_ipenvelope_winletter"));
    EXPECT_TRUE(rig.Locked());
    rig.Wait(3.0);
    ASSERT_TRUE(rig.IsDone("win_ipenvelope"));
  }
  // A press, then the 0.25 s step (or the 1.25 s blink) to its end.
  bool Press(int a, int b, double settle = 1.5) {
    // True means that the click was taken, not that the square was right: a wrong square still
    // returns true, while an opened one no longer exists and returns false. The default 1.5 s
    // outlasts even the blink.
    const bool clicked = rig.platform().Click(Cell(a, b));
    rig.Wait(settle);
    return clicked;
  }
  // The number of the press awaited next: 1 once the letter is open, 2 after the first right
  // square.
  int Stage() { return Inventory(rig).envelope()->stage(); }

  ChapterInvRig rig{InvSetup()};
  std::vector<std::string> texts;
  std::vector<std::string> tasks;
};

TEST_F(EnvelopeTest, OpeningShowsTheGridAndItsText) {
  OpenLetter();
  EXPECT_FALSE(rig.Locked());
  EXPECT_FALSE(rig.Exists("obj_ipenvelope_winletter"));
  EXPECT_FALSE(rig.Exists("anm_ipenvelope_click"));
  for (const char* shown :
       {"anm_ipenvelope_back", "obj_ipenvelope_right_panel", "spr_ipenvelope_info"})
    EXPECT_EQ(rig.Alpha(shown), 1.0) << shown;
  EXPECT_EQ(rig.Num("obj_ipenvelope_right_panel", Num::input), 1.0);
  EXPECT_EQ(rig.Frame("anm_ipenvelope_win"), 319);
  EXPECT_EQ(rig.Sounds("aud_paper_sound"), 1);
  EXPECT_THAT(texts, ::testing::ElementsAre("bbt_ipenvelope_beforemmg"));
  EXPECT_EQ(Stage(), 1);
}

TEST_F(EnvelopeTest, AWrongFirstPressBlinksThreeTimesAndKeepsTheStage) {
  OpenLetter();
  // This square is the fourth in the order, so it is wrong as a first press although it belongs to
  // the solution.
  ASSERT_TRUE(rig.platform().Click(Cell(3, 3)));
  EXPECT_TRUE(rig.Locked());
  EXPECT_TRUE(Inventory(rig).envelope()->anim_block());
  // Sampled every tick over the 1.25 s: three times lit, dark at the end.
  int lit = 0;
  // Only the change from dark to lit is counted; otherwise a blink that lasts several ticks would
  // count once for each of them.
  bool was_lit = false;
  // The cast cuts off decimals, so 0.5 is added to round: a quotient of 74.999 gives 75 and not
  // 74.
  const int ticks = static_cast<int>(1.25 / ChapterInvRig::kTick + 0.5);
  // Stops one tick short of the full time, because the lock is expected to hold at every sample;
  // the wait after the loop carries the blink past its end.
  for (int t = 1; t < ticks; ++t) {
    rig.platform().Advance(ChapterInvRig::kTick);
    const bool on = rig.Alpha("spr_ipenvelope_cell_3_3_add") > 0.9;
    if (on && !was_lit) ++lit;
    was_lit = on;
    EXPECT_TRUE(rig.Locked()) << t;
  }
  EXPECT_EQ(lit, 3);
  rig.Wait(0.1);
  EXPECT_EQ(rig.Alpha("spr_ipenvelope_cell_3_3_add"), 0.0);
  EXPECT_FALSE(rig.Locked());
  EXPECT_FALSE(Inventory(rig).envelope()->anim_block());
  EXPECT_EQ(rig.Sounds("aud_clk_wrong"), 1);
  EXPECT_EQ(Stage(), 1);
  EXPECT_FALSE(rig.IsDone("win_ipenvelope1"));
}

TEST_F(EnvelopeTest, TheRightOrderRevealsTheLetterAndAWrongPressBetweenChangesNothing) {
  OpenLetter();
  ASSERT_TRUE(Press(2, 3));
  EXPECT_TRUE(rig.IsDone("win_ipenvelope1"));
  EXPECT_FALSE(rig.Exists(Cell(2, 3)));
  EXPECT_FALSE(rig.platform().Click(Cell(2, 3)));
  EXPECT_EQ(rig.Alpha("spr_ipenvelope_winitem_1"), 1.0);
  EXPECT_EQ(Stage(), 2);
  // A mistake costs no progress: the stage stays at 2 and the next right square is still (3, 1).
  ASSERT_TRUE(Press(1, 1));  // wrong
  EXPECT_EQ(Stage(), 2);
  ASSERT_TRUE(Press(3, 1));
  ASSERT_TRUE(Press(1, 4));
  EXPECT_EQ(Stage(), 4);
  EXPECT_EQ(rig.Num("obj_ipenvelope_win", Num::input), 0.0);
  // Clicked directly and not through Press, which would wait past the lock that the next line
  // looks for.
  ASSERT_TRUE(rig.platform().Click(Cell(3, 3)));
  EXPECT_TRUE(rig.Locked());
  rig.Wait(1.0);
  EXPECT_FALSE(rig.Locked());
  EXPECT_TRUE(rig.IsDone("win_ipenvelope4"));
  EXPECT_FALSE(rig.Exists("obj_ipenvelope_right_panel"));
  EXPECT_FALSE(rig.Exists(Cell(1, 1)));
  EXPECT_EQ(rig.Num("obj_ipenvelope_win", Num::input), 1.0);
  EXPECT_EQ(rig.Alpha("txt_ipenvelope_letterwin_end"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_ipenvelope_winitem_4"), 1.0);
  EXPECT_EQ(rig.Sounds("aud_clk_correct"), 4);
  EXPECT_EQ(rig.Sounds("aud_see_note"), 1);
  EXPECT_EQ(texts.back(), "bbt_ipenvelope_aftermmg");

  // Clicking the revealed letter is one of two ways to get it; it also closes the window and uses
  // up the envelope.
  ASSERT_TRUE(rig.platform().Click("obj_ipenvelope_win"));
  rig.Wait(2.0);
  EXPECT_TRUE(rig.IsDone("get_letter"));
  EXPECT_TRUE(rig.Has("inv_letter"));
  EXPECT_FALSE(rig.Has("inv_ipenvelope"));
  EXPECT_EQ(rig.Window(), "");
  EXPECT_THAT(tasks, ::testing::ElementsAre("task1_3"));
}

TEST_F(EnvelopeTest, ClosingAfterTheFourthStepGrantsTheLetterWithItsTask) {
  OpenLetter();
  for (const auto& [a, b] : {std::pair{2, 3}, {3, 1}, {1, 4}, {3, 3}}) Press(a, b);
  ASSERT_TRUE(rig.IsDone("win_ipenvelope4"));
  // The other way to the letter: it is never clicked, and closing the window after the last square
  // grants it. The single task and the single sound show that the grant happens once.
  rig.Close();
  EXPECT_TRUE(rig.IsDone("get_letter"));
  EXPECT_TRUE(rig.Has("inv_letter"));
  EXPECT_THAT(tasks, ::testing::ElementsAre("task1_3"));
  EXPECT_EQ(rig.Sounds("aud_get_inv_sfx"), 1);
}

TEST_F(EnvelopeTest, AReloadAfterTwoStepsRestoresTheOpenedLetterAndTheNextPress) {
  OpenLetter();
  Press(2, 3);
  Press(3, 1);
  rig.Close();
  rig.Reload();
  Record();
  // Two finished squares put the rebuilt envelope at stage 3, so (1, 4) is the press it awaits.
  EXPECT_EQ(Stage(), 3);
  EXPECT_FALSE(rig.Exists("obj_ipenvelope_winletter"));
  EXPECT_EQ(rig.Alpha("anm_ipenvelope_back"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_ipenvelope_winitem_1"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_ipenvelope_winitem_2"), 1.0);
  EXPECT_EQ(rig.Alpha("spr_ipenvelope_winitem_3"), 0.0);
  EXPECT_FALSE(rig.Exists(Cell(2, 3)));
  EXPECT_FALSE(rig.Exists(Cell(3, 1)));
  ASSERT_TRUE(rig.Open("ipenvelope"));
  ASSERT_TRUE(Press(1, 4));
  EXPECT_TRUE(rig.IsDone("win_ipenvelope3"));
  EXPECT_EQ(Stage(), 4);
}

TEST_F(EnvelopeTest, SkipAndResetLeaveTheEnvelopeAsItIs) {
  OpenLetter();
  Press(2, 3);
  // Both calls answer true and yet change nothing: after one right square the stage must still be
  // 2, with the window open.
  EXPECT_TRUE(Inventory(rig).Skip("win_ipenvelope"));
  EXPECT_TRUE(Inventory(rig).Reset("win_ipenvelope"));
  rig.Run([&] {
    Inventory(rig).CallOperation("Skip");
    Inventory(rig).CallOperation("Reset");
  });
  rig.Wait(1.0);
  EXPECT_EQ(Stage(), 2);
  EXPECT_TRUE(rig.IsDone("win_ipenvelope1"));
  EXPECT_FALSE(rig.IsDone("win_ipenvelope2"));
  EXPECT_EQ(rig.Window(), "deploy_inv_ipenvelope");
}

// A person reads the order off the strip under the grid: its names are
// those of the awaited squares, in the order the letter wants them, and no
// two squares read alike. With HOG_TEST_PICTURES set, the opened letter is
// written there.
TEST_F(EnvelopeTest, TheOpenedLetterPicturesTheSquaresInTheOrderTheyOpen) {
  OpenLetter();
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  view.Render();
  testing_support::KeepPicture(view, "deploy_inv_ipenvelope_opened.png");
  // Maps each object to the word it shows. Looking up an object that shows none gives an empty
  // string, which the name check below then reports.
  std::map<std::string, std::string> read;
  for (const presenter::ShownWord& w : view.Scene()->Words()) read[w.object] = w.text;
  std::string order;
  // Joins the squares' names in winning order with a comma and a space, the exact form the strip
  // must have.
  for (const game::level1::Envelope::Cell c : game::level1::Envelope::kWinArr)
    order += (order.empty() ? "" : ", ") + read[Cell(c.a, c.b)];
  EXPECT_EQ(read["spr_ipenvelope_info"], order);
  std::set<std::string> names;
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 4; ++b) {
      const std::string name = read[Cell(a, b)];
      EXPECT_FALSE(name.empty()) << Cell(a, b);
      // The insert reports false for a name already in the set, so two squares that read alike
      // fail here.
      EXPECT_TRUE(names.insert(name).second) << name;
    }
}

}  // namespace
}  // namespace testing_support::level1_inv
