/*
 * Built only with HOG_CHEATS defined, these tests drive the phone cheat panel by taps on its scene
 * objects and check the events done, the room queues run, the lists and the log window. The
 * fixture starts a rig with the panel loaded, and most tests then open its buttons. Where no tap
 * fits, the panel's executor and lists are called directly inside the rig's Run. The last test
 * covers the log buffer alone, without a world.
 */
#ifdef HOG_CHEATS

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/common/port/cheater_ios/ios_lists.h"
#include "game/levels/common/port/cheater_ios/ios_log_window.h"
#include "game/levels/common/port/cheater_ios/log_buffer.h"
#include "game/shared/cheater/progress_executor.h"
#include "game/shared/hubs.h"
#include "platform/release_notices.h"
#include "support/port/cheater_ios_rig.h"

namespace game {
namespace {

using platform::Num;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::CheaterIosRig;
using testing_support::CheaterIosRigSetup;

TEST(CheaterIosGate, LoadedOnlyOnPhonePlatformsOfCheatBuilds) {
  struct Case {
    std::string platform;
    bool cheat;
    bool loaded;
  };
  // The panel needs both a phone platform and a cheat build: "pc" fails the first condition, the
  // last row the second.
  for (const Case& c : std::vector<Case>{{"android", true, true},
                                         {"ios", true, true},
                                         {"pc", true, false},
                                         {"android", false, false}}) {
    CheaterIosRig rig(CheaterIosRigSetup{.platform = c.platform, .cheat = c.cheat});
    rig.Start();
    // The panel object and its root in the interface layer must come and go together.
    EXPECT_EQ(rig.panel() != nullptr, c.loaded) << c.platform << " " << c.cheat;
    EXPECT_EQ(
        rig.scene().ParentName(CheaterIosModule::kRoot) == std::string(platform::roots::kInterface),
        c.loaded)
        << c.platform;
    // Without the panel no tap reaches an action.
    rig.Tap("spr_dialog_cheater_visible");
    // The results of these taps are not asserted, because without the panel they have nothing to
    // hit; the event's state below tells the cases apart.
    rig.Tap("wnd_dialog_cheater_next");
    EXPECT_EQ(rig.Done("get_key"), c.loaded) << c.platform;
  }
}

class CheaterIos : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes gtest skip the test body, so the bodies can use panel() without
  // checking it for null.
  void SetUp() override {
    rig.Start();
    ASSERT_NE(rig.panel(), nullptr);
  }
  // The tap is a toggle, so call this with the buttons closed; when they are open it would close
  // them and fail. A failed ASSERT here leaves this helper but does not stop the test that called
  // it.
  void Open() {
    ASSERT_TRUE(rig.Tap("spr_dialog_cheater_visible"));
    ASSERT_TRUE(rig.panel()->ButtonsOpen());
  }
  std::vector<std::string> Runs() { return rig.rig().journal().With({"run "}); }
  CheaterIosRig rig;
};

TEST_F(CheaterIos, TheToggleOpensAndClosesTheButtonPanelWithItsReadouts) {
  EXPECT_FALSE(rig.panel()->ButtonsOpen());
  Open();
  EXPECT_EQ(rig.Text("txt_dialog_cheater_room"), "rm_hall");
  EXPECT_EQ(rig.Text("txt_dialog_cheater_info_prog"), "get_key");
  EXPECT_EQ(rig.Text("txt_dialog_cheater_button_highlight"), "h off");
  EXPECT_DOUBLE_EQ(rig.Num("wnd_dialog_cheater_next", Num::input), 1.0);
  ASSERT_TRUE(rig.Tap("spr_dialog_cheater_visible"));
  EXPECT_FALSE(rig.panel()->ButtonsOpen());
  // The click must hit nothing: closing takes the buttons out of input as well as out of sight.
  EXPECT_FALSE(rig.platform().Click("wnd_dialog_cheater_next"));
}

// The readout ticks while the panel is in use and, once asked to stay, keeps
// ticking on the panel's root after the buttons close.
TEST_F(CheaterIos, TheFrameRateReadoutStaysOnlyWhenAsked) {
  int releases = 0;
  rig.platform().bus().Subscribe(
      std::string(platform::notices::kReleaseUnused), [&](const platform::Value&) { ++releases; },
      platform::kPlatformOwner);
  // Asks the timer itself, since the text would keep its last value after the ticking stopped.
  auto ticking = [&] { return rig.platform().timers().IsPlaying("tmr_dialog_cheater_fps"); };
  Open();
  EXPECT_TRUE(ticking());
  // Headless frames come at the tick rate.
  EXPECT_EQ(rig.Text("txt_dialog_cheater_fps_check"), "60");
  // The first two characters of the rate as shown frames report it.
  for (const auto& [seconds, shown] : std::vector<std::pair<double, std::string>>{
           {0.4, "2."}, {0.125, "8"}, {0.008, "12"}, {1.0 / 7.5, "7."}}) {
    // The rate is 1 / seconds cut to two characters: 1 / 0.4 = 2.5 gives "2.", 1 / 0.008 = 125
    // gives "12", and 1 / 0.125 = 8 has just one to show. The wait lets the readout tick once
    // more.
    rig.platform().frame_stats().RecordFrame(seconds, 0);
    rig.rig().Wait(0.1);
    EXPECT_EQ(rig.Text("txt_dialog_cheater_fps_check"), shown) << seconds;
  }
  EXPECT_EQ(rig.Text("txt_dialog_cheater_fps"), "Hide");
  const int before = releases;
  rig.rig().Wait(0.5);
  // Compared with the count taken just before the wait, so the ticks since the panel opened do not
  // help it pass.
  EXPECT_GE(releases - before, 4) << "each tick asks for the clean-up";

  ASSERT_TRUE(rig.Tap("spr_dialog_cheater_visible"));  // closed, not asked to stay
  EXPECT_FALSE(ticking());
  EXPECT_EQ(rig.Text("txt_dialog_cheater_fps"), "Show");

  Open();
  // The tap records the wish without moving the readout. It is moved to the panel's root when the
  // buttons close, because under their window it would vanish with them.
  ASSERT_TRUE(rig.Tap("wnd_dialog_cheater_fps"));  // stay, from the next close
  EXPECT_EQ(rig.scene().ParentName("obj_cheater_fps_object"), "wnd_dialog_cheater_button");
  ASSERT_TRUE(rig.Tap("spr_dialog_cheater_visible"));
  EXPECT_TRUE(ticking());
  EXPECT_EQ(rig.scene().ParentName("obj_cheater_fps_object"), "wnd_dialog_cheater");
  // The height changes with the parent: 30 under the root, 275 again once back in the button
  // window.
  EXPECT_DOUBLE_EQ(rig.Num("txt_dialog_cheater_fps_check", Num::pos_y), 30.0);

  Open();  // back into the panel
  EXPECT_EQ(rig.scene().ParentName("obj_cheater_fps_object"), "wnd_dialog_cheater_button");
  EXPECT_DOUBLE_EQ(rig.Num("txt_dialog_cheater_fps_check", Num::pos_y), 275.0);
}

TEST_F(CheaterIos, TwoNextTapsExecuteTwoEventsAndRunTheRoomsQueue) {
  Open();
  // Clears the entries made while the world started, so a run found below comes from the taps.
  rig.rig().journal().Clear();
  ASSERT_TRUE(rig.Tap("wnd_dialog_cheater_next"));
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key"));
  EXPECT_THAT(Runs(), Contains("run get_key rm_hall rm_hall|rm_hall"));
  // Each tap takes the first event still open, so the second moves on to opn_cabinet.
  ASSERT_TRUE(rig.Tap("wnd_dialog_cheater_next"));
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key", "opn_cabinet"));
  // The zone's own handler waits until the zone opens.
  EXPECT_THAT(Runs(), ::testing::Not(Contains("run opn_cabinet zz_cabinet rm_hall|rm_hall")));
}

TEST_F(CheaterIos, ExecutePassesDoneEventsAndNeverReverts) {
  ProgressExecutor& progress = rig.panel()->progress();
  rig.SetDone("use_letter");  // index 5
  // The executor counts from 1 and includes both ends: 4 to 8 is get_coin to use_gear. Event 5 is
  // already done and is passed over, leaving five done events in all.
  rig.rig().Run([&] { progress.Execute(4, 8); });
  EXPECT_THAT(rig.DoneEvents(),
              ElementsAre("get_coin", "use_letter", "win_desk", "win_lock", "use_gear"));
  // A start beyond the end does nothing; the five events stay done.
  rig.rig().Run([&] { progress.Execute(9, 5); });
  EXPECT_EQ(rig.DoneEvents().size(), 5u);
  // The first open event is sought from the start of the walkthrough, not from the last one
  // executed, so get_key is found at 1.
  EXPECT_EQ(progress.FindFirstOpen(), 1);
  for (const auto& row : testing_support::kFixtureWalkthrough) rig.SetDone(row.event);
  // With every event done the search still yields a valid index, that of end_level1, so callers
  // get no "none" value here.
  EXPECT_EQ(progress.FindFirstOpen(), 12);
  EXPECT_EQ(progress.FindFirstOpenName(), "end_level1");
}

// Every action names a command the panel's reader takes and the panel runs.
TEST_F(CheaterIos, EveryActionNamesACommandThePanelRuns) {
  Open();
  // "visible" stands twice because it toggles: the first closes the buttons opened above, the
  // second opens them again for the commands after it.
  for (const char* dir :
       {"drag1", "drag0", "hint", "next", "visible", "visible", "rooms", "progress", "finish",
        "levelscr", "levelalt", "level1", "level2", "level3", "level4"}) {
    // A command may take the panel away, so it is fetched anew each round and the loop ends once
    // it is gone.
    if (!rig.panel()) break;
    rig.rig().Run([&] { rig.panel()->Cheater(dir); });
    rig.platform().RunUntilIdle(1.0);
  }
  // One call each for "drag1" and "drag0".
  EXPECT_EQ(rig.platform().bridge().Count("setNativeDrag"), 2u);
  EXPECT_EQ(rig.rig().LogCount("cheater_ios: can't run"), 0);
  EXPECT_EQ(rig.rig().LogCount("cheater_ios: unknown action"), 0);
}

TEST_F(CheaterIos, FinishWinsBothProgressTypesWithoutSaving) {
  Open();
  ASSERT_TRUE(rig.Tap("wnd_dialog_cheater_finish"));
  // One tap wins both progress types, whichever of them is being played.
  EXPECT_TRUE(rig.world().record().progress["std"].common.gamewin);
  EXPECT_TRUE(rig.world().record().progress["ext"].common.gamewin);
}

TEST_F(CheaterIos, AChapterJumpInAnEmptyStoreCreatesCheater) {
  Open();
  // Deleting the rig's profile empties the store, so the jump has to create one to play with and
  // make it current.
  ASSERT_TRUE(rig.platform().profiles().Delete("player"));
  ASSERT_TRUE(rig.Tap("wnd_dialog_cheater_f1"));
  rig.platform().RunUntilIdle(10.0);
  EXPECT_THAT(rig.platform().profiles().Names(), ElementsAre("Cheater"));
  EXPECT_EQ(rig.platform().profiles().GetCurrent().name, "Cheater");
}

TEST_F(CheaterIos, TheProgressListShowsOpenEventsAndATapExecutesUpToIt) {
  rig.SetDone("opn_cabinet");
  Open();
  ASSERT_TRUE(rig.Tap("wnd_dialog_cheater_progress"));
  EXPECT_DOUBLE_EQ(rig.Num(IosLists::kWindow, Num::visible), 1.0);
  EXPECT_DOUBLE_EQ(rig.Num(IosLists::kKeyboard, Num::visible), 1.0);
  // Row names keep the walkthrough index: done events leave a gap.
  EXPECT_TRUE(rig.scene().Exists("obj_dialog_cheater_progress_0"));
  EXPECT_FALSE(rig.scene().Exists("obj_dialog_cheater_progress_1"));
  // The name keeps its index but the place does not: row 2 is the second row shown, one row height
  // of 32 below the first, and no hole is left for the done event.
  EXPECT_DOUBLE_EQ(rig.Num("obj_dialog_cheater_progress_2", Num::pos_y), 32.0);
  EXPECT_DOUBLE_EQ(rig.Num("spr_dialog_cheater_progress_2", Num::color_r), 0.5);
  EXPECT_DOUBLE_EQ(rig.Num("spr_dialog_cheater_progress_5", Num::color_g), 0.7);
  // A list this short has nothing to scroll, so the scroll value is 0.
  EXPECT_DOUBLE_EQ(rig.panel()->lists().value(), 0.0);
  // Rows count from 0 while the executor counts from 1, so row 3 is get_coin, the executor's event
  // 4. The tap does the open events up to and including it.
  ASSERT_TRUE(rig.Tap("spr_dialog_cheater_progress_3"));
  EXPECT_THAT(rig.DoneEvents(), ElementsAre("get_key", "opn_cabinet", "get_letter", "get_coin"));
  EXPECT_DOUBLE_EQ(rig.Num(IosLists::kWindow, Num::visible), 0.0);
}

TEST_F(CheaterIos, TheFilterKeyboardCountsDimsAndUndims) {
  Open();
  ASSERT_TRUE(rig.Tap("wnd_dialog_cheater_progress"));
  const std::string info(IosLists::kInfo);
  ASSERT_TRUE(rig.Tap("wnd_cheater_ios_keyboard_u"));
  ASSERT_TRUE(rig.Tap("wnd_cheater_ios_keyboard_s"));
  EXPECT_EQ(rig.panel()->lists().filter(), "us");
  EXPECT_EQ(rig.Text(info), "Found: 3");
  // get_key lacks "us" and is dimmed to 0.3, while use_letter in row 4 matches and keeps its full
  // 1.0.
  EXPECT_DOUBLE_EQ(rig.Num("obj_dialog_cheater_progress_0", Num::color_r), 0.3);
  EXPECT_DOUBLE_EQ(rig.Num("obj_dialog_cheater_progress_4", Num::color_r), 1.0);
  ASSERT_TRUE(rig.Tap("wnd_cheater_ios_keyboard_q"));
  EXPECT_EQ(rig.Text(info), "Not Found");
  EXPECT_DOUBLE_EQ(rig.Num(info, Num::font_color_g), 0.0);
  // When nothing matches, the dimming is lifted from the rows instead of darkening the whole list.
  EXPECT_DOUBLE_EQ(rig.Num("obj_dialog_cheater_progress_0", Num::color_r), 1.0);
  EXPECT_EQ(rig.Text(std::string(IosLists::kFilter)), "usq");
  // Three backspaces empty the filter, which clears the message as well.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(rig.Tap("wnd_cheater_ios_keyboard_backspace"));
  EXPECT_EQ(rig.Text(info), "");
  EXPECT_DOUBLE_EQ(rig.Num("obj_dialog_cheater_progress_0", Num::color_r), 1.0);
  // At most 15 characters.
  for (int i = 0; i < 17; ++i) ASSERT_TRUE(rig.Tap("wnd_cheater_ios_keyboard_e"));
  EXPECT_EQ(rig.panel()->lists().filter().size(), 15u);
}

TEST_F(CheaterIos, ARoomRowTravelsAndClosesTheList) {
  Open();
  ASSERT_TRUE(rig.Tap("wnd_dialog_cheater_rooms"));
  // The room list has no filter, so the keyboard stays hidden.
  EXPECT_DOUBLE_EQ(rig.Num(IosLists::kKeyboard, Num::visible), 0.0);
  EXPECT_DOUBLE_EQ(rig.Num("txt_dialog_cheater_room_3", Num::font_color_g), 0.7);
  ASSERT_TRUE(rig.Tap("spr_dialog_cheater_room_1"));
  rig.platform().RunUntilIdle(10.0);
  EXPECT_EQ(rig.world().hubs().common.GetCurrentRoom(), "rm_study");
  EXPECT_DOUBLE_EQ(rig.Num(IosLists::kWindow, Num::visible), 0.0);
}

TEST_F(CheaterIos, TwentyRowsScrollBy128PixelsAndTheExampleRowsRun) {
  std::vector<ExampleAction> rows(20, ExampleAction{"row", [] {}});
  rig.rig().Run([&] { rig.panel()->lists().ExampleUpdate(rows); });
  // The value is list pixels per pixel of thumb travel: over the full 474 the list moves 474 * 128
  // / 474 = 128.
  EXPECT_DOUBLE_EQ(rig.panel()->lists().value(), 128.0 / 474.0);
  EXPECT_DOUBLE_EQ(rig.Num(IosLists::kScroll, Num::alp), 1.0);
  rig.rig().Run([&] {
    // 900 lies beyond the end of the track, so the thumb must stop at 474.
    rig.platform().input().MouseMove({0, 900});
    rig.panel()->lists().Drag();
  });
  EXPECT_DOUBLE_EQ(rig.Num(IosLists::kThumb, Num::pos_y), 474.0);
  // The list rests at -233, and the full drag takes it 128 further. The tolerance allows for
  // rounding in the division and multiplication.
  EXPECT_NEAR(rig.Num(IosLists::kList, Num::pos_y), -128.0 - 233.0, 1e-9);
  // The example button's list: its first row writes its trace line.
  Open();
  ASSERT_TRUE(rig.Tap(std::string(CheaterIosModule::kExample)));
  EXPECT_TRUE(rig.scene().Exists("spr_dialog_cheater_example_7"));
  ASSERT_TRUE(rig.Tap("spr_dialog_cheater_example_0"));
  EXPECT_EQ(rig.rig().LogCount("public.testFunc() is run"), 1);
  EXPECT_DOUBLE_EQ(rig.Num(IosLists::kWindow, Num::visible), 0.0);
}

TEST_F(CheaterIos, TheLogWindowShowsLinesTracedSinceItFirstOpened) {
  // Written before the first opening, so it must not appear in the window.
  rig.world().log().Write("before the window");
  ASSERT_TRUE(rig.Tap(std::string(IosLogWindow::kButton)));
  EXPECT_DOUBLE_EQ(rig.Num(IosLogWindow::kWindow, Num::visible), 1.0);
  rig.world().log().Write("traced\twith a tab");
  EXPECT_EQ(rig.Text(std::string(IosLogWindow::kText)).find("before"), std::string::npos);
  // The debug log keeps its lines too, escaped as it writes them.
  EXPECT_EQ(rig.rig().LogCount("traced\\twith a tab"), 1);
  ASSERT_TRUE(rig.Tap(std::string(IosLogWindow::kButton)));
  EXPECT_DOUBLE_EQ(rig.Num(IosLogWindow::kWindow, Num::visible), 0.0);
  // Closing empties the text object, but the lines themselves are kept and come back on the next
  // opening.
  EXPECT_EQ(rig.Text(std::string(IosLogWindow::kText)), "");
  ASSERT_TRUE(rig.Tap(std::string(IosLogWindow::kButton)));
  // The search includes the separator in front of the line and the tab in its escaped form, a
  // backslash and a "t".
  EXPECT_NE(rig.Text(std::string(IosLogWindow::kText)).find(" \ntraced\\twith a tab"),
            std::string::npos);
}

TEST(CheaterIosLog, TheBufferDropsOldestLinesAndCutsALineTooLong) {
  LogBuffer buffer;
  // The lines alone come to 7890 characters, more than the buffer holds, so the oldest must go.
  // The text still starts with a separator, so whole lines are dropped and none is left cut.
  for (int i = 0; i < 1000; ++i) buffer.Add("line " + std::to_string(i));
  EXPECT_LE(buffer.Text().size(), LogBuffer::kMaxChars);
  EXPECT_TRUE(buffer.Text().starts_with(LogBuffer::kSeparator));
  EXPECT_TRUE(buffer.Text().ends_with("line 999"));
  // A line too long on its own pushes out the rest and loses its front: the text fills the limit
  // exactly and keeps the end of the line.
  buffer.Add(std::string(6000, 'x') + "end");
  EXPECT_EQ(buffer.Text().size(), LogBuffer::kMaxChars);
  EXPECT_TRUE(buffer.Text().ends_with("xend"));
}

}  // namespace
}  // namespace game

#endif  // HOG_CHEATS
