/*
 * Sends platform notices and interface messages into a running game world and checks which calls
 * come out at the rules layer. RoutingRig starts the world and collects those calls as text lines
 * in rig.calls, while rig.starts collects chapter starts. A test starts the rig, replaces hub
 * functions inside rig.Run where it wants to watch the steps in between, then sends a message or
 * presses a key and compares the lists. The lists keep growing until a test clears them, so a
 * check covers everything since the last clear.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/common/message_ids.h"
#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "support/framework/routing_rig.h"

namespace {

using platform::Value;
using testing_support::RoutingRig;
namespace notices = platform::notices;

// One message with its payload and the exact journal text expected: the handler name, then its
// arguments in brackets, so {"key", 65} sent as kCheatKey must read "CheaterKeyPress [65]".
struct RouteRow {
  std::string_view message;
  Value payload;
  const char* call;  // the journal line of the rules layer
};

TEST(MessageRoutingTest, EveryRowReachesItsHandlerOnceAfterTwoSwitches) {
  RoutingRig rig;
  rig.Start(2);
  const std::vector<RouteRow> rows = {
      {game::Event_ButtonGuide_Click, Value::object(), "ButtonGuide_Click []"},
      {game::Event_ButtonHint_Click, {{"hint_state", true}}, "ButtonHint_Click [true]"},
      {game::Event_ButtonReset_Click, Value::object(), "ButtonReset_Click []"},
      {game::Event_ButtonSkip_Click, {{"skip_ready", false}}, "ButtonSkip_Click [false]"},
      {game::Event_ButtonLock_Click, Value::object(), "ButtonLock_Click []"},
      {game::Event_ButtonMap_Click, Value::object(), "ButtonMap_Click []"},
      {game::Event_ButtonMenu_Click, Value::object(), "ButtonMenu_Click []"},
      {game::Event_FrameSubroom_Click, Value::object(), "FrameSubroom_Click []"},
      {game::Event_Tutorial_Click, {{"button_id", "yes"}}, "Tutorial_Click [\"yes\"]"},
      {game::Event_HoHint_NoObjects, Value::object(), "HoHint_NoObjects []"},
      {game::Event_DialogHo_Show, {{"ho_name", "ho_desk"}}, "DialogHo_Show [\"ho_desk\"]"},
      {game::Event_DialogHo_Hide, Value::object(), "DialogHo_Hide []"},
      {game::Event_PanelNotification_Click, {{"notification_type", "task"}},
       "PanelNotification_Click [\"task\"]"},
      {game::Event_ButtonChangeDifficulty_Click, Value::object(),
       "ButtonChangeDifficulty_Click []"},
      {notices::kCheatKey, {{"key", 65}}, "CheaterKeyPress [65]"},
      {notices::kGotoMainMenu, Value::object(), "GotoMainMenu []"},
      {notices::kFullHideWait, Value::object(), "FullHideWait []"},
      {notices::kFullBack, Value::object(), "FullBack []"},
      {notices::kAppUnpaused, Value::object(), "Application_Unpaused []"},
  };
  for (const RouteRow& row : rows) {
    // Cleared for each row so that the comparison with a one-element list proves a single
    // delivery. A handler subscribed twice would leave two lines and fail here.
    rig.calls.clear();
    rig.Send(row.message, row.payload);
    EXPECT_EQ(rig.calls, std::vector<std::string>{row.call}) << row.message;
  }
  // The main menu row was sent once in the loop, so a second trace line would mean that its
  // handler ran twice.
  EXPECT_EQ(rig.LogCount("common.Handle_GotoMainMenu"), 1);
}

TEST(MessageRoutingTest, MissingFieldsPassAnAbsentValue) {
  RoutingRig rig;
  rig.Start();
  rig.Send(game::Event_ButtonHint_Click);
  rig.Send(game::Event_DialogHo_Show, Value());
  // The two handlers differ: the hint click passes a missing hint_state on as null, while the
  // dialog handler passes no argument at all when its payload is null.
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"ButtonHint_Click [null]", "DialogHo_Show []"}));
}

TEST(MessageRoutingTest, HudStepsAroundTheRulesLayer) {
  RoutingRig rig;
  rig.Start();
  std::vector<std::string> seen;
  rig.Run([&] {
    game::Hubs& hubs = rig.hubs();
    // Auto-hide reports true, so the lock click has to switch it to false. The expected "autohide
    // false false" is that new flag followed by force having no value.
    hubs.interface.InventoryAutoHideGet = [] { return true; };
    hubs.interface.InventoryAutoHideSet = [&](bool flag, std::optional<bool> force) {
      seen.push_back(fmt::format("autohide {} {}", flag, force.has_value()));
    };
    hubs.common.DialogWindowShow = [&](const std::string& name,
                                       const std::optional<std::string>& param, bool pointer) {
      seen.push_back(fmt::format("dialog {} {} {}", name, param.value_or("-"), pointer));
    };
    hubs.common.CloseSubRoom = [&] { seen.push_back("close zone"); };
  });
  rig.Send(game::Event_ButtonLock_Click);
  rig.Send(game::Event_ButtonMenu_Click);
  rig.Send(game::Event_FrameSubroom_Click);
  EXPECT_EQ(seen, (std::vector<std::string>{"autohide false false", "dialog options game true",
                                            "close zone"}));
  // The same three clicks must also arrive at the rules layer, which shows that the hub steps come
  // in addition to the rules call and do not replace it.
  EXPECT_EQ(rig.calls, (std::vector<std::string>{"ButtonLock_Click []", "ButtonMenu_Click []",
                                                 "FrameSubroom_Click []"}));
}

TEST(MessageRoutingTest, FKeyJumpsToItsChapterAndStillReachesTheKeyHandler) {
  RoutingRig rig;
  rig.Start();
  // Function keys have consecutive codes from 112 for F1, so 113 - 111 gives 2, the number under
  // which the jump is looked up.
  rig.platform().Key(113);  // F2
  EXPECT_EQ(rig.starts, std::vector<std::string>{"level2:2"});
  EXPECT_EQ(rig.calls, std::vector<std::string>{"CheaterKeyPress [113]"});
  rig.calls.clear();
  rig.platform().Key(123);  // F12 has no entry
  EXPECT_EQ(rig.starts.size(), 1u);
  EXPECT_EQ(rig.calls, std::vector<std::string>{"CheaterKeyPress [123]"});
}

TEST(MessageRoutingTest, FKeyJumpWithAndWithoutAStopEvent) {
  for (const bool with_stop : {true, false}) {
    RoutingRig rig;
    rig.Start();
    rig.Run([&] {
      // The event is marked done and saved before the jump, so reading 0 afterwards shows that the
      // jump did not carry on from the saved progress.
      rig.hubs().cmn.SetEventDone("use_gear");
      rig.hubs().common.SaveAll();
      if (with_stop) rig.hubs().common.SetCheaterKeyF(1, "level1", {.stop_event = "use_letter"});
    });
    // Starting the rig may already have journaled chapter starts, so the count is taken just
    // before the key and the check asks for one more.
    const std::size_t starts = rig.journal.With({"level1.Start"}).size();
    rig.platform().Key(112);  // F1
    // The new world's chapter load runs the jump with its own table.
    EXPECT_EQ(rig.journal.With({"level1.Start"}).size(), starts + 1) << with_stop;
    EXPECT_EQ(rig.world().record().progress["std"].events["use_gear"].done, 0) << with_stop;
    EXPECT_EQ(rig.Calls("CheaterKeyPress"), 1) << with_stop;
  }
}

TEST(MessageRoutingTest, CheatKeyNoticeOutsideACheatBuildIsIgnored) {
  RoutingRig rig(/*cheat_build=*/false);
  rig.Start();
  // Sends the notice directly, with the key code that jumps to level2 in a cheat build. Here
  // neither the jump nor the key handler may run.
  rig.Send(notices::kCheatKey, {{"key", 113}});
  EXPECT_TRUE(rig.calls.empty());
  EXPECT_TRUE(rig.starts.empty());
}

TEST(MessageRoutingTest, ScreenModeRefusedOpensTheToggleDialog) {
  RoutingRig rig;
  rig.Start();
  std::vector<std::string> seen;
  // Captured by reference in OptionsIsChanged, so setting it later changes the answer for the
  // second send without wiring the hub again.
  bool wide_changing = false;
  rig.Run([&] {
    game::Hubs& hubs = rig.hubs();
    hubs.common.DialogWindowShow = [&](const std::string& name,
                                       const std::optional<std::string>& param, bool pointer) {
      seen.push_back(fmt::format("dialog {} {} {}", name, param.value_or("-"), pointer));
    };
    hubs.common.OptionsIsChanged = [&](const std::string& name) {
      return name == "widescreen" && wide_changing;
    };
    hubs.common.OptionsCheckSet = [&](const std::vector<std::string>& names) {
      seen.push_back(fmt::format("checkset {}", fmt::join(names, ",")));
    };
  });
  const Value refused = {{"togglefullscreen", false}, {"togglewidescreen", false}};
  rig.Send(notices::kScreenMode, refused);
  wide_changing = true;
  rig.Send(notices::kScreenMode, refused);
  rig.Send(notices::kScreenMode, {{"togglefullscreen", false}});
  // One line per send, in order: both toggles refused with no widescreen change pending gives
  // "full", the same payload with the change pending gives "wide", and a payload without
  // togglewidescreen only resets the two check boxes.
  EXPECT_EQ(seen, (std::vector<std::string>{"dialog togglescreen full false",
                                            "dialog togglescreen wide false",
                                            "checkset fullscreen,widescreen"}));
}

TEST(MessageRoutingTest, ClosingSavesProfilesAndEndsTheRouting) {
  RoutingRig rig;
  rig.Start();
  // Changed in memory only and not saved by the test, so finding it on disk later proves that
  // closing wrote the record.
  rig.Run([&] { rig.world().record().task_current = "late_change"; });
  rig.platform().Close();
  EXPECT_EQ(rig.Calls("Application_Closing"), 1);
  rig.calls.clear();
  rig.Send(game::Event_ButtonHint_Click, {{"hint_state", true}});
  rig.platform().Key(113);
  EXPECT_TRUE(rig.calls.empty());
  EXPECT_TRUE(rig.starts.empty());
  // A second store on the same folder reads what is really on disk, independent of the record the
  // world still holds.
  platform::ProfileStore store(rig.platform().log(),
                               rig.platform().Options().data_dir / "profiles");
  ASSERT_TRUE(store.LoadCurrent());
  EXPECT_EQ(store.Record().value("task_current", ""), "late_change");
}

TEST(MessageRoutingTest, ScriptErrorIsTracedAndTheGameGoesOn) {
  RoutingRig rig;
  rig.Start();
  rig.Run([&] {
    // The exception leaves the subscriber during delivery. It has to end up in the log, and the
    // click sent afterwards must still be routed.
    rig.platform().bus().Subscribe(
        "test.fails", [](const Value&) { throw std::runtime_error("boom"); });
  });
  rig.Send("test.fails");
  EXPECT_EQ(rig.LogCount("Handle_Script_Error sError = "), 1);
  EXPECT_EQ(rig.LogCount("message = 'boom'"), 1);
  rig.Send(game::Event_ButtonReset_Click);
  EXPECT_EQ(rig.Calls("ButtonReset_Click"), 1);
}

TEST(MessageRoutingTest, AndroidBackOnlyOnAndroid) {
  for (const char* name : {"android", "pc"}) {
    RoutingRig rig(true, name);
    rig.Start(2);
    rig.Send(notices::kAndroidBack);
    // The name is wrapped in std::string because comparing two const char pointers would compare
    // addresses, not text.
    EXPECT_EQ(rig.Calls("AndroidBackPressed"), std::string(name) == "android" ? 1 : 0) << name;
  }
}

}  // namespace
