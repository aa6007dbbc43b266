// The system notices: every row's texts and buttons, each button's handler,
// the caption look-up, and the reconnect sequence offline and online.
#include <fstream>
#include <map>
#include <numbers>

#include <gtest/gtest.h>

#include "game/levels/common/port/port_dialog/system_rows.h"
#include "game/levels/common/port/port_modules.h"
#include "game/shared/hubs.h"
#include "platform/native_stand_in_connection.h"
#include "platform/notices.h"
#include "port_dialog_rig.h"
#include "support/platform/temp_dir.h"

namespace {

using platform::Num;
using testing_support::PortDialogRig;
using Names = std::vector<std::string>;

const Names kSystemWindowOnly = {"wnd_dialog_system"};

// What pressing a button running that handler does.
enum class Effect { kCloses, kQuits, kRetriesAnotherUser, kReconnects, kOtherDialogs };

// The keys are the handler names that the rows carry. A row naming a handler not listed here fails
// in EachButtonRunsItsHandler, so a new handler needs an entry. std::less<> lets the look-up take
// another string type without first building a std::string, and the static map is built once.
const std::map<std::string, Effect, std::less<>>& Effects() {
  static const std::map<std::string, Effect, std::less<>> effects = {
      {"Close", Effect::kCloses},
      {"SkipUpdate", Effect::kCloses},
      {"LoginCurrentAccount", Effect::kCloses},
      {"LoginNewAccount", Effect::kCloses},
      {"ResumeSaveContent", Effect::kCloses},
      {"Update", Effect::kQuits},
      {"AnotherUser_Retry", Effect::kRetriesAnotherUser},
      {"ReConnect", Effect::kReconnects},
      {"LoadData", Effect::kOtherDialogs},
      {"DeleteData", Effect::kOtherDialogs},
      {"TrySignErrorOk", Effect::kOtherDialogs},
      {"AccountInfoAccept", Effect::kOtherDialogs},
      {"TryChangeMailAgain", Effect::kOtherDialogs},
  };
  return effects;
}

// Any side other than "left" and "center" gives the right one. An empty optional means the row has
// no button there. The result refers into the row, so the row must outlive it.
const std::optional<game::SystemButton>& SideOf(const game::SystemRow& row, std::string_view side) {
  return side == "left" ? row.left : side == "center" ? row.center : row.right;
}

TEST(SystemDialog, EveryRowShowsItsTextsAndButtons) {
  PortDialogRig rig;
  const game::PortCommonHub& colors = rig.hubs().port_common;
  ASSERT_EQ(game::kSystemRows.size(), 16u);
  // One rig opens the rows one after another in the same window, without closing it between them,
  // so texts, handlers or colours left from an earlier row would show in the next.
  for (const game::SystemRow& row : game::kSystemRows) {
    const std::string name(row.name);
    SCOPED_TRACE(name);
    rig.OpenRow(name);
    rig.Wait(0.4);
    EXPECT_EQ(rig.Row(), name);
    EXPECT_EQ(rig.Text("txt_dialog_system"), "str_dialog_system_" + name);
    EXPECT_EQ(rig.Text("txt_dialog_system_title"), "str_dialog_system_" + name + "_title");
    for (std::string_view side : {"left", "center", "right"}) {
      const auto& button = SideOf(row, side);
      const std::string stem = "dialog_system_button_" + std::string(side);
      EXPECT_EQ(rig.Shown("but_" + stem), button.has_value()) << side;
      EXPECT_EQ(rig.scene().GetHandler("but_" + stem, platform::InputEvent::MouseDown).has_value(),
                button.has_value())
          << side << ": an earlier row's handler is cleared";
      if (button) {
        // The object's text is the string id, not the words behind it, so the ids can be compared
        // without loading any strings.
        EXPECT_EQ(rig.Text("txt_" + stem), "str_common_" + std::string(button->caption)) << side;
      }
    }
    // Only personaldata colours its right button red. The green of the others is checked too,
    // because the shared window would otherwise keep the red for the rows after it.
    EXPECT_EQ(rig.scene().GetParam("grd_dialog_system_button_right", "res"),
              platform::Value(name == "personaldata" ? colors.colors.RED : colors.colors.GREEN));
  }
}

TEST(SystemDialog, EachButtonRunsItsHandler) {
  for (const game::SystemRow& row : game::kSystemRows) {
    for (std::string_view side : {"left", "center", "right"}) {
      const auto& button = SideOf(row, side);
      if (!button) continue;
      const std::string name(row.name);
      SCOPED_TRACE(name + " " + std::string(side));
      // A new rig for each button, as the bridge counts, a quit request or a waiting reconnect
      // would otherwise carry over to the next one.
      PortDialogRig rig;
      int others = 0;
      // The handlers that lead to other dialogs are set to a counter that closes nothing. That
      // proves the button reaches them, and explains why the window stays open and the queue busy
      // for them.
      for (const auto& [handler, effect] : Effects())
        if (effect == Effect::kOtherDialogs)
          rig.dialogs()->AddSystemHandler(handler, [&others] { ++others; });
      const auto effect = Effects().find(button->func);
      // Asserted before the effect is read, since the end of the map holds none.
      ASSERT_NE(effect, Effects().end()) << button->func;
      rig.NativeShow(name);
      rig.Wait(0.5);
      ASSERT_TRUE(rig.Press(std::string(side)));
      rig.Wait(0.5);
      // For example "Update" closes, so the stack is empty, the queue is free, the counter is 0
      // and a quit is requested. "LoadData" does not: the window stays, the queue is busy and the
      // counter is 1.
      const bool closed = effect->second != Effect::kOtherDialogs;
      EXPECT_EQ(rig.Windows().empty(), closed);
      EXPECT_EQ(rig.dialogs()->queue().system_is_show(), !closed);
      EXPECT_EQ(others, closed ? 0 : 1);
      EXPECT_EQ(rig.platform().device().QuitRequested(), effect->second == Effect::kQuits);
      EXPECT_EQ(rig.platform().bridge().Count("anotherUserRetry"),
                effect->second == Effect::kRetriesAnotherUser ? 1u : 0u);
      // Half a second after the press a reconnect is still waiting, because its time-out comes
      // only after about 5 s.
      EXPECT_EQ(rig.dialogs()->system().reconnect().Waiting(),
                effect->second == Effect::kReconnects);
    }
  }
}

TEST(SystemDialog, UpdateOnAPhoneOpensTheStorePageInsteadOfQuitting) {
  PortDialogRig rig(testing_support::Phone());
  rig.NativeShow("serverversion");
  rig.Wait(0.5);
  ASSERT_TRUE(rig.Press("right"));
  rig.Wait(0.5);
  // The same press that quits on the desktop here sends one request to the native side; the notice
  // closes in both cases.
  EXPECT_EQ(rig.platform().bridge().Count("openStorePage"), 1u);
  EXPECT_FALSE(rig.platform().device().QuitRequested());
  EXPECT_TRUE(rig.Windows().empty());
}

TEST(SystemDialog, ARowWhoseHandlerIsMissingTracesAndStays) {
  PortDialogRig rig;
  // A module not yet past JustInit has only this dialog's own handlers.
  game::PortDialogModule* fresh = nullptr;
  rig.Run([&] {
    // The cast gives null if the module is of another type, hence the assertion before it is used.
    fresh = dynamic_cast<game::PortDialogModule*>(rig.world().LoadModule(game::paths::kPortDialog));
  });
  ASSERT_NE(fresh, nullptr);
  rig.Run([&] {
    // The row is opened on the dialog itself, because a request through the module would be
    // dropped before its Init.
    fresh->system().Open("personaldata");
    fresh->system().ButtonMouseDown("left");
  });
  EXPECT_EQ(rig.LogCount("system row 'personaldata' has no handler 'LoadData'"), 1);
  EXPECT_EQ(fresh->system().current(), "personaldata");
}

TEST(SystemDialog, ACaptionTakesTheFirstIdThatHasAText) {
  PortDialogRig rig;
  testing_support::TempDir dir;
  const auto file = dir.path() / "strings.json";
  // "retry" has a text under str_common_ and "back" only under str_system_, so the two captions
  // take different ids. "ok" has neither and falls back to its str_common_ id, so a caption is
  // never left empty.
  std::ofstream(file) << R"({"str_common_retry": "Again", "str_system_back": "Back",
                            "str_dialog_system_netexit": "Lost"})";
  ASSERT_TRUE(rig.platform().strings().Load(file));
  rig.OpenRow("netexit");
  EXPECT_EQ(rig.Text("txt_dialog_system_button_left"), "str_system_back");
  EXPECT_EQ(rig.Text("txt_dialog_system_button_right"), "str_common_retry");
  rig.OpenRow("connectrestored");
  EXPECT_EQ(rig.Text("txt_dialog_system_button_center"), "str_common_ok") << "neither has a text";
}

TEST(SystemDialog, ABodyTextSetForARowReplacesItsOwn) {
  PortDialogRig rig;
  // The function belongs to the one row named: its title keeps the usual id, and netexit, opened
  // next in the same window, shows its own body again.
  rig.dialogs()->SetSystemBodyText("loaddata", [] { return std::string("name: player"); });
  rig.OpenRow("loaddata");
  EXPECT_EQ(rig.Text("txt_dialog_system"), "name: player");
  EXPECT_EQ(rig.Text("txt_dialog_system_title"), "str_dialog_system_loaddata_title");
  rig.OpenRow("netexit");
  EXPECT_EQ(rig.Text("txt_dialog_system"), "str_dialog_system_netexit");
}

class ReconnectTest : public testing::Test {
 protected:
  // Goes the whole way from the notice to the reconnect through the right button of netexit. A
  // failed ASSERT ends only this helper, not the test that calls it.
  void Retry() {
    rig_.NativeShow("netexit");
    rig_.Wait(0.5);
    ASSERT_TRUE(rig_.Press("right"));
  }
  // The timer is there from the press until either outcome, so its presence tells whether the
  // reconnect still waits.
  bool Timer() { return rig_.scene().Exists("tmr_internet_reconnect"); }

  PortDialogRig rig_{testing_support::Phone()};
};

TEST_F(ReconnectTest, OfflineTheTimeOutBringsServerExit) {
  Retry();
  // Nothing has been waited for since the press: the block, the loading icon, the timer and the
  // one call to the native side all begin with it.
  EXPECT_TRUE(rig_.Blocked());
  EXPECT_TRUE(rig_.LoadingShown());
  EXPECT_TRUE(Timer());
  EXPECT_EQ(rig_.platform().bridge().Count(platform::stand_in_connection::kReconnectCall), 1u);
  rig_.Wait(0.5);
  EXPECT_TRUE(rig_.Windows().empty()) << "the notice closed at once";
  EXPECT_TRUE(
      rig_.platform().tracks().IsPlaying("spr_port_loading", platform::TrackTarget::Of(Num::ang)))
      << "the loading icon turns";
  // 0.5 + 4.3 gives 4.8 s, when the reconnect must still wait; 0.3 s more gives 5.1 s, when the
  // time-out must have come. The limit therefore lies between the two.
  rig_.Wait(4.3);
  EXPECT_TRUE(rig_.Windows().empty());
  EXPECT_TRUE(rig_.Blocked());
  rig_.Wait(0.3);
  EXPECT_EQ(rig_.Row(), "serverexit");
  EXPECT_EQ(rig_.Windows(), kSystemWindowOnly);
  EXPECT_FALSE(rig_.Blocked());
  EXPECT_FALSE(rig_.LoadingShown());
  EXPECT_FALSE(Timer());
  // The time-out also ends the subscription, so a restored notice arriving late finds no listener
  // from this attempt.
  EXPECT_EQ(rig_.platform().bus().Count(platform::notices::kConnectionRestored), 0u);

  // "retry" of the time-out starts again; "back" closes it.
  rig_.Wait(0.5);
  ASSERT_TRUE(rig_.Press("right"));
  EXPECT_TRUE(Timer());
  // 5.5 s covers a full second wait, which shows that a retry starts the time anew.
  rig_.Wait(5.5);
  EXPECT_EQ(rig_.Row(), "serverexit");
  ASSERT_TRUE(rig_.Press("left"));
  rig_.Wait(0.5);
  EXPECT_TRUE(rig_.Windows().empty());
}

TEST_F(ReconnectTest, OnlineTheRestoredNoticeBringsConnectRestoredOnly) {
  // The answer has to be set before Retry, because the press makes the call to the native side at
  // once.
  rig_.platform().bridge().SetAnswers(
      platform::Value{{std::string(platform::stand_in_connection::kOnlineAnswer), true}});
  Retry();
  // At 0.4 s the screen is still blocked and no window is open; 0.2 s later, 0.6 s after the
  // press, the restored notice has come and its row is on show.
  rig_.Wait(0.4);
  EXPECT_TRUE(rig_.Blocked());
  EXPECT_TRUE(rig_.Windows().empty());
  rig_.Wait(0.2);
  EXPECT_EQ(rig_.Row(), "connectrestored");
  EXPECT_EQ(rig_.Windows(), kSystemWindowOnly);
  EXPECT_FALSE(rig_.Blocked());
  EXPECT_FALSE(rig_.LoadingShown());
  EXPECT_FALSE(Timer());
  // This reaches 5.6 s after the press, past the 5.1 s by which the offline case has timed out, so
  // a timer left running would have replaced the row with serverexit or queued it.
  rig_.Wait(5.0);
  EXPECT_EQ(rig_.Row(), "connectrestored") << "no time-out follows";
  EXPECT_EQ(rig_.Windows(), kSystemWindowOnly);
}

}  // namespace
