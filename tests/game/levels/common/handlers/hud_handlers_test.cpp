/*
 * Presses the HUD button handlers that common_impl puts in the hubs, in a chapter started from the
 * fixture setup, and checks what each press causes. The fixture swaps several hub functions for
 * lambdas that append a line to calls_, and the spy modules write to the same list, so it holds
 * sounds, dialogs, reloads and module hooks in the order they happened. A test clears the list
 * after its setup, presses through rig_.Run, then compares the whole list or reads the profile.
 * The cheat fixture runs the same start on a cheat build to test chapter jumps.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"
#include "support/framework/routing_spy_scene.h"

namespace {

using testing_support::ChapterRig;
using testing_support::RoutingSpyScene;

class HudHandlersTest : public ::testing::Test {
 protected:
  explicit HudHandlersTest(bool cheat = false)
      : rig_(testing_support::FixtureChapterSetup(Device(cheat))) {
    // The factories run later, when Load asks for a module. They can keep name by value because it
    // points at a string literal.
    for (const char* name : {"level1_inv", "mg_spy"})
      rig_.platform().modules().Register(fmt::format("tests/routing/{}", name), [this, name] {
        return std::make_unique<RoutingSpyScene>(name, calls_);
      });
    rig_.NewProfile();
    rig_.Start();
    // The hub functions are replaced after Start, so these recorders see nothing of what the
    // chapter does while starting.
    rig_.Run([&] {
      game::Hubs& hubs = rig_.hubs();
      hubs.interface.DialogShow = [&](const std::string& text, const game::DialogShowOptions&) {
        calls_.push_back("dialog " + text);
      };
      // The share is printed without trailing zeros, so 1.0 is recorded as "skip reload 1". The
      // second argument is left out of the record.
      hubs.interface.ButtonSkipReload = [&](double share, std::optional<double>) {
        calls_.push_back(fmt::format("skip reload {}", share));
      };
      hubs.common_impl.PlayAudio = [&](const std::string&, const std::string& path,
                                       const game::AudioPlayOptions&) {
        calls_.push_back("sound " + path);
      };
    });
  }
  static platform::DeviceProfile Device(bool cheat) {
    platform::DeviceProfile device;
    device.cheat_build = cheat;
    return device;
  }
  // Takes the short name of a module registered in the constructor, such as "mg_spy".
  void Load(const char* name) {
    rig_.Run([&] { rig_.world().LoadModule(fmt::format("tests/routing/{}", name)); });
  }
  void Skip(std::optional<bool> ready) {
    rig_.Run([&] { rig_.hubs().common_impl.ButtonSkip_Click(ready); });
  }

  ChapterRig rig_{testing_support::FixtureChapterSetup()};
  std::vector<std::string> calls_;
};

// Mode 2 gives the hardcore text whether the button is charged or not, so the mode is judged
// before the charge. Mode 3 follows gamemode_custom.skip: when it is off the hardcore text shows
// even with a charged button, and when it is on an uncharged button gives the not-ready text.
TEST_F(HudHandlersTest, SkipRefusedByModeOrCharge) {
  struct Case {
    int mode;
    bool custom_skip;
    bool ready;
    const char* dialog;
  };
  for (const Case& c : {Case{2, true, true, "dialog str_skip_hardcore"},
                        Case{2, true, false, "dialog str_skip_hardcore"},
                        Case{3, false, true, "dialog str_skip_hardcore"},
                        Case{0, true, false, "dialog hnt_not_ready"},
                        Case{3, true, false, "dialog hnt_not_ready"}}) {
    calls_.clear();
    rig_.world().record().gamemode = c.mode;
    rig_.world().record().gamemode_custom.skip = c.custom_skip;
    Skip(c.ready);
    // Comparing the whole list also proves that a refused skip plays no sound and starts no
    // reload.
    EXPECT_EQ(calls_, std::vector<std::string>{c.dialog}) << c.mode << c.ready;
  }
}

TEST_F(HudHandlersTest, SkipMarksTheGameAndRecharges) {
  rig_.GotoRoom("mg_lock");
  rig_.Wait(3.0);
  // Drops whatever entering the room recorded, so that the list starts with the press.
  calls_.clear();
  Skip(true);
  EXPECT_EQ(rig_.progress().events["win_lock"].skip_clk, true);
  EXPECT_EQ(calls_, (std::vector<std::string>{"sound audio/aud_skip_mg", "skip reload 1"}));
}

// With a composite window open, the current mini-game "vase" becomes the event win_vase, and the
// call goes to the level1_inv module. Skip recharges its button after the module is told, while
// Reset causes no reload.
TEST_F(HudHandlersTest, SkipAndResetInACompositeWindowGoToTheChapterInventory) {
  Load("level1_inv");
  rig_.Run([&] {
    rig_.hubs().interface.GetCurrentInv = [] { return std::string("deploy_inv_ipvase"); };
    rig_.hubs().common_impl.CurrentMiniGame = [] { return std::optional<std::string>("vase"); };
  });
  calls_.clear();
  Skip(true);
  rig_.Run([&] { rig_.hubs().common_impl.ButtonReset_Click(); });
  EXPECT_EQ(calls_, (std::vector<std::string>{
                        "sound audio/aud_skip_mg", "level1_inv.Skip win_vase", "skip reload 1",
                        "sound audio/aud_reset_mg", "level1_inv.Reset win_vase"}));
}

TEST_F(HudHandlersTest, ChangeDifficultyTogglesOnlyWithAMiniGame) {
  Load("mg_spy");
  rig_.Run([&] { rig_.hubs().common.GetCurrentRoom = [] { return std::optional<std::string>("mg_spy"); }; });
  auto click = [&] { rig_.Run([&] { rig_.hubs().common_impl.ButtonChangeDifficulty_Click(); }); };
  calls_.clear();
  // This press must add nothing to the list; the two entries expected below come from the later
  // presses.
  click();  // no mini-game current
  // From 0 the first press stores and passes on 1, and the second brings it back to 0.
  rig_.progress().events["win_spy"].difficulty = 0;
  rig_.Run([&] {
    rig_.hubs().common_impl.CurrentMiniGame = [] { return std::optional<std::string>("spy"); };
  });
  click();
  click();
  EXPECT_EQ(calls_, (std::vector<std::string>{"mg_spy.ChangeDifficulty 1",
                                              "mg_spy.ChangeDifficulty 0"}));
  EXPECT_EQ(rig_.progress().events["win_spy"].difficulty, 0);
}

// The handler stores what the interface reports and does not flip it: true is saved as true and
// goes with the "open" sound, false with the "close" sound.
TEST_F(HudHandlersTest, LockStoresThePinAndPlaysItsSound) {
  for (const bool autohide : {true, false}) {
    calls_.clear();
    rig_.Run([&] {
      rig_.hubs().interface.InventoryAutoHideGet = [autohide] { return autohide; };
      rig_.hubs().common_impl.ButtonLock_Click();
    });
    EXPECT_EQ(rig_.world().record().inventory_autohide, autohide);
    EXPECT_EQ(calls_, std::vector<std::string>{autohide ? "sound audio/aud_inventory_lock_open"
                                                        : "sound audio/aud_inventory_lock_close"});
  }
}

TEST_F(HudHandlersTest, MapAndGuidePauseTheSharedPlayTimer) {
  for (const bool map : {true, false}) {
    calls_.clear();
    rig_.Run([&] {
      game::Hubs& hubs = rig_.hubs();
      // Each pass starts the shared timer again, so the check for 0.0 below cannot pass merely
      // because the timer was stopped in the pass before.
      hubs.common_impl.PlayTimer([] {}, 5.0);
      // Both recorders are in place for the guide as well, so its one-line list shows that it
      // neither closes zones nor shows the map.
      hubs.common.CloseSubRoomAll = [&] { calls_.push_back("close zones"); };
      hubs.interface.MapShow = [&] { calls_.push_back("map"); };
      if (map)
        hubs.common_impl.ButtonMap_Click();
      else
        hubs.common_impl.ButtonGuide_Click();
    });
    EXPECT_EQ(rig_.scene().GetNum("tmr_common_anm", platform::Num::active), 0.0) << map;
    EXPECT_EQ(calls_, map ? (std::vector<std::string>{"sound audio/aud_map_open", "close zones",
                                                      "map"})
                          : std::vector<std::string>{"sound audio/aud_click_menu"});
  }
}

TEST_F(HudHandlersTest, NotificationClickIsTracedAndHooksDoNothing) {
  // The log is counted from its beginning, so the test compares against this earlier count instead
  // of expecting zero.
  const int unset_before = rig_.LogCount("is not set");
  rig_.Run([&] {
    game::CommonImpl& hub = rig_.hubs().common_impl;
    hub.PanelNotification_Click(platform::Value("achievement"));
    hub.ButtonMenu_Click();
    hub.Application_Closing();
  });
  EXPECT_EQ(rig_.LogCount("Notification Panel Clicked. Notification type: achievement"), 1);
  EXPECT_EQ(rig_.LogCount("is not set"), unset_before);
}

// A chapter the jumps may go to: only a registered one is jumped to.
class StandInChapter : public game::ChapterModule {
 public:
  using ChapterModule::ChapterModule;
  void Start(const std::optional<std::string>&) override {}
};

class HudHandlersCheatTest : public HudHandlersTest {
 protected:
  // The base constructor has already started the chapter here. That is early enough, since these
  // modules are needed only when a jump happens. For "level3" the path is
  // assets/levels/level3/mod_level3.
  HudHandlersCheatTest() : HudHandlersTest(true) {
    for (const char* chapter : {"level3", "levelext"})
      rig_.platform().modules().Register(
          fmt::format("assets/levels/{0}/mod_{0}", chapter),
          [chapter] { return std::make_unique<StandInChapter>(chapter); });
  }
};

TEST_F(HudHandlersCheatTest, ChapterJumpResetsTheRecord) {
  // This reference is read after both jumps, so the test relies on a jump rewriting the record in
  // place.
  game::ProfileRecord& record = rig_.world().record();
  // The tutorial and task are filled in first, so that their reset can be seen.
  record.tutorial = platform::Value{{"done", 1}};
  record.task_current = "task_x";
  rig_.Run([&] { rig_.hubs().common_impl.CheaterKeyPress(115); });  // F4
  EXPECT_EQ(record.currentprogress, "ext");
  EXPECT_TRUE(record.progress["std"].common.gamewin);
  EXPECT_EQ(record.progress["ext"].common.chapter, "levelext");
  EXPECT_EQ(record.progress["ext"].common.gamestart, true);
  EXPECT_EQ(record.bonusunlock, true);
  EXPECT_FALSE(record.tutorial.has_value());
  EXPECT_EQ(record.task_current, "none");
  ASSERT_TRUE(record.collectibles2.has_value());
  // The default of -1 makes a missing count fail, where a default of 0 would hide it.
  EXPECT_EQ(record.collectibles2->value("count", -1), 0);

  // The second jump starts from the state the first one left, so it must also take back the bonus
  // unlock.
  rig_.Run([&] { rig_.hubs().common_impl.CheaterKeyPress(114); });  // F3
  EXPECT_EQ(record.currentprogress, "std");
  EXPECT_EQ(record.progress["std"].common.chapter, "level3");
  EXPECT_TRUE(record.progress["std"].events.empty());
  EXPECT_EQ(record.bonusunlock, false);
}

}  // namespace
