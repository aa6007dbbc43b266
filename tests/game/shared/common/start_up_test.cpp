// Start-up and chapter switch of the framework module `common`.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/shared/common/cursor_registry.h"
#include "game/shared/hubs.h"
#include "platform/notices.h"
#include "support/framework/framework_rig.h"
#include "support/platform/test_platform_options.h"
#include "support/platform/unsafe_text.h"

namespace {

using game::paths::kCommon;
using testing::ElementsAre;
using testing_support::FrameworkRig;
using testing_support::Journal;

// A HUD widget whose Destroy is journalled; its root hangs where it is told.
class DestroyWidget : public game::HudWidget {
 public:
  // The journal is held by reference, so it must outlive the widget; the factories below pass the
  // rig's own.
  DestroyWidget(std::string name, Journal& journal)
      : HudWidget(std::move(name)), journal_(journal) {}
  void Init(int /*pos_z*/) override {}
  // The line is written on each call, so a widget destroyed twice shows up twice in the journal.
  bool Destroy() override {
    journal_.Add("destroy " + Name());
    return true;
  }

 private:
  Journal& journal_;
};

// Registered services journal their own load and init. The first three are loaded and initialised
// one at a time, while common_impl and ld_impl are both loaded before either is initialised, so
// each can count on the other being in the world during its init.
TEST(CommonModuleStart, InitRunsInItsFixedOrderBeforeTheBusAndScreenExist) {
  FrameworkRig rig;
  rig.Register<game::CommonModule>(kCommon);
  rig.Service(game::paths::kRoom, "room");
  rig.Service(game::paths::kSubroom, "subroom");
  rig.Service(game::paths::kInterface, "interface");
  rig.Service(game::paths::kCommonImpl, "common_impl");
  rig.Service(game::paths::kLdImpl, "ld_impl");
  rig.Chapter("menu");
  ASSERT_TRUE(rig.Launch());

  // ElementsAre matches the whole list in order, so an extra, missing or moved line fails. In the
  // start line the dash stands for a chapter started without a parameter.
  EXPECT_THAT(rig.journal().lines,
              ElementsAre("load room", "init room", "load subroom", "init subroom",
                          "load interface", "init interface", "load common_impl", "load ld_impl",
                          "init common_impl", "init ld_impl", "start menu - bus screen"));
  game::World& world = rig.world();
  EXPECT_THAT(world.hubs().cmn.progress_types, ElementsAre("std", "ext", "scr", "exp"));
  EXPECT_THAT(world.hubs().cmn.gamemode_types,
              ElementsAre("casual", "advanced", "hardcore", "custom"));
  EXPECT_FALSE(world.hubs().prg.current.has_value());
  EXPECT_EQ(rig.platform().scene().ParentName(game::CommonModule::kTimerRoot),
            platform::roots::kLevel);
  // The count of one makes the call that Last returns the only one, so a second init of the port
  // would fail here.
  EXPECT_EQ(rig.platform().bridge().Count("portInterface"), 1u);
  EXPECT_EQ(rig.platform().bridge().Last("portInterface")["args"],
            platform::Value::array({"init"}));
  EXPECT_TRUE(world.FindAs<game::CommonModule>("common")->IsEnabledShowWindow());
  // Mode 1 is what a launch yields before any profile is loaded; the record test further down
  // tells it apart from a carried-over 2.
  EXPECT_EQ(world.record().gamemode, 1);
}

// A launch and two switches start three chapters, yet each of the two log lines may appear once.
// The counts run over the whole log, so work repeated by a later world's module would raise them
// to 2 or 3.
TEST(CommonModuleStart, IdsAndRoutingAreMadeOnceAcrossTwoSwitches) {
  FrameworkRig rig;
  rig.Framework();
  ASSERT_TRUE(rig.Launch());
  // Each switch replaces the world, so the lambda takes the current one as its argument; a
  // reference kept from before the first switch must not be used for the second.
  rig.Run([](game::World& w) { w.hubs().common.LevelSwitch("level1", std::nullopt); });
  rig.Run([](game::World& w) { w.hubs().common.LevelSwitch("level2", std::nullopt); });

  EXPECT_EQ(rig.LogCount("common.InitEvents"), 1);
  EXPECT_EQ(rig.LogCount("common.SubscribeEvents"), 1);
  std::vector<std::string> starts;
  // The journal also holds load and init lines. Searching backwards from position 0 can match only
  // at the front, which makes this a prefix test.
  for (const std::string& line : rig.journal().lines)
    if (line.rfind("start", 0) == 0) starts.push_back(line);
  EXPECT_THAT(starts, ElementsAre("start menu - bus screen", "start level1 - bus screen",
                                  "start level2 - bus screen"));
  EXPECT_EQ(rig.world().Find("menu"), nullptr);
}

struct TriggerCase {
  std::string level;
  // No value gives a trigger with one argument, which is different from passing an empty text.
  std::optional<std::string> param;
  std::string trigger;
  std::string started;
};

// Follows one switch from the call to the chapter: the old world stays while the call runs, the
// launch request is traced with its trigger text, one loading notice goes out, and the new chapter
// starts with the parameter.
TEST(CommonModuleLevelSwitch, BuildsTheTriggerThatStartsTheChapter) {
  const std::vector<TriggerCase> cases = {
      {"menu", "game", "common.Start('menu','game');", "start menu game bus screen"},
      {"level2", std::nullopt, "common.Start('level2');", "start level2 - bus screen"},
      // A developer F-key jump: the digit arrives as text.
      {"level3", "3", "common.Start('level3','3');", "start level3 3 bus screen"},
  };
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.trigger);
    // A new rig for each case keeps the log and journal free of earlier cases, which the exact
    // counts and the look at the last line depend on.
    FrameworkRig rig;
    rig.Framework();
    ASSERT_TRUE(rig.Launch());
    std::vector<platform::Value> loading;
    // Subscribed after the launch, so only notices sent from here on are counted.
    rig.platform().bus().Subscribe(
        std::string(platform::notices::kLoadingScreen),
        [&loading](const platform::Value& v) { loading.push_back(v); }, platform::kPlatformOwner);
    game::World* before = &rig.world();
    bool still_old_world = false;
    rig.Run([&](game::World& w) {
      w.hubs().common.LevelSwitch(c.level, c.param);
      // LevelSwitch only requests the change. When it returns, the same world is still current and
      // still holds the menu, so code after the call may go on using the world until Run ends.
      still_old_world = &rig.world() == before && w.Has("menu");
    });
    EXPECT_TRUE(still_old_world);
    EXPECT_EQ(
        rig.LogCount(fmt::format("requested 'assets/shared/mod_common' {} (flag 1)", c.trigger)),
        1);
    // Asserted rather than expected, because the next check indexes the first notice.
    ASSERT_EQ(loading.size(), 1u);
    EXPECT_EQ(loading[0], (platform::Value{{"visible", true}}));
    EXPECT_EQ(rig.journal().lines.back(), c.started);
  }
}

// The names cover an unknown number, a space, a quote that would end the trigger's argument early,
// a path that climbs out of its folder, and control characters. Each must end in the menu instead
// of reaching a module path or trigger.
TEST(CommonModuleLevelSwitch, NamesOfNoChapterFallBackToTheMenu) {
  // A damaged run's chapter may hold anything; the trace quotes it escaped.
  const std::string forged = "levelext\nFORGED line\x1b[2J";
  for (const std::string level :
       {"level9", "lev el1", "level1');x('", "../level1", forged.c_str()}) {
    SCOPED_TRACE(level);
    FrameworkRig rig;
    rig.Framework();
    ASSERT_TRUE(rig.Launch());
    // No parameter is passed, yet the menu starts with 'game': the fallback brings its own
    // parameter and does not reuse the caller's.
    rig.Run([&](game::World& w) { w.hubs().common.LevelSwitch(level, std::nullopt); });
    EXPECT_EQ(rig.LogCount("names no chapter; going to the menu"), 1);
    EXPECT_EQ(rig.journal().lines.back(), "start menu game bus screen");
    // Goes through the whole log, not just the fallback's trace, so a raw name written by any
    // other step of the switch fails too.
    for (const std::string& line : rig.platform().log().Lines())
      EXPECT_TRUE(testing_support::NoControlByte(line)) << line;
    if (level == forged) {
      // The doubled backslashes make the expected text hold a visible backslash and n where the
      // name had a line break, and the four characters \x1b where it had the escape byte.
      EXPECT_EQ(rig.LogCount("common.LevelSwitch: 'levelext\\nFORGED line\\x1b[2J' names no"), 1);
    }
  }
}

// With no chapter registered the launch still succeeds: the missing menu is traced once and the
// framework modules stay loaded.
TEST(CommonModuleStart, ALaunchWithoutAMenuLeavesTheWorldWithoutChapter) {
  FrameworkRig rig;
  rig.Framework({});
  ASSERT_TRUE(rig.Launch());
  EXPECT_EQ(rig.LogCount("common.Start: no chapter module 'assets/levels/menu/mod_menu'"), 1);
  EXPECT_TRUE(rig.world().Has("interface"));
}

// The walk takes the direct children of the HUD layer and passes over an object with no widget of
// its name. int_pause is destroyed twice, once by the walk and once by its own step, so a widget's
// Destroy must bear a second call. All of it comes before the next world's first load.
TEST(CommonModuleLevelSwitch, DestroysWidgetsUnderTheHudLayerAndThePauseWidget) {
  FrameworkRig rig;
  rig.Framework();
  for (const char* name : {"int_a", "int_b", "int_pause"}) {
    Journal* j = &rig.journal();
    // The factory runs after this loop has ended, so it captures its own copy of the name and a
    // pointer to the rig's journal, not references to loop locals.
    const std::string n = name;
    rig.modules().Register(std::string("test/") + name,
                           [n, j] { return std::make_unique<DestroyWidget>(n, *j); });
  }
  ASSERT_TRUE(rig.Launch());
  platform::SceneGraph& scene = rig.platform().scene();
  rig.Run([&](game::World& w) {
    for (const char* name : {"int_a", "int_b", "int_pause"})
      w.LoadModule(std::string("test/") + name);
    // An object is matched to its widget by name, so these names must equal those the widgets were
    // built with.
    scene.Create(platform::ObjectKind::Obj, "int_a", platform::roots::kHudLayer);
    scene.Create(platform::ObjectKind::Obj, "int_pause", platform::roots::kHudLayer);
    scene.Create(platform::ObjectKind::Obj, "obj_not_a_widget", platform::roots::kHudLayer);
    // Hangs under another widget's object: left out of the walk.
    scene.Create(platform::ObjectKind::Obj, "int_b", "int_a");
    // Drops the launch's lines, so the expected list can begin with the first destroy.
    rig.journal().lines.clear();
    w.hubs().common.LevelSwitch("level1", std::nullopt);
  });
  EXPECT_THAT(
      rig.journal().lines,
      ElementsAre("destroy int_a", "destroy int_pause", "destroy int_pause", "load common_impl",
                  "load ld_impl", "init common_impl", "init ld_impl", "start level1 - bus screen"));
}

// The flag is set inside the menu's start, which runs during Launch. Checking after the launch
// alone would also pass if the tables came in too late for the first chapter.
TEST(CommonModuleStart, StringTablesLoadBeforeTheLaunchStartAndAfterIt) {
  FrameworkRig rig;
  // Registers no chapters, leaving the menu's place free for the one with the callback.
  rig.Framework({});
  bool known_at_start = false;
  rig.Chapter("menu", [&](game::World& w, const std::optional<std::string>&) {
    known_at_start = w.platform().strings().Has("str_ce_only");
  });
  ASSERT_TRUE(rig.Launch());
  EXPECT_TRUE(known_at_start);
  EXPECT_TRUE(rig.platform().strings().Has("window_title_ce"));
  EXPECT_TRUE(rig.platform().strings().Has("str_ce_only"));
}

// Mode 2 is set but never saved. The new world first shows 1, and LoadCurrent then gives 2, which
// can only come from the record handed over by the switch.
TEST(CommonModuleStart, TheRecordCarriedOverASwitchIsWhatTheNextLoadYields) {
  FrameworkRig rig;
  rig.Framework();
  ASSERT_GT(rig.platform().profiles().Add("Ann"), 0);
  // The profile has to be current before the launch, since LoadCurrent works on the current one.
  ASSERT_TRUE(rig.platform().profiles().SetCurrent("Ann"));
  ASSERT_TRUE(rig.Launch());
  rig.Run([](game::World& w) {
    w.record().gamemode = 2;  // the new-game dialog switches without saving
    w.hubs().common.LevelSwitch("level1", std::nullopt);
  });
  EXPECT_EQ(rig.world().record().gamemode, 1);  // loading the framework module
  rig.Run([](game::World& w) { EXPECT_TRUE(w.hubs().common.LoadCurrent()); });
  EXPECT_EQ(rig.world().record().gamemode, 2);
}

TEST(CommonModuleStart, CursorIdsFollowTheLoadOrderInEveryWorld) {
  FrameworkRig rig;
  // The callback loads the cursors in each world, not just the first, so the ids are handed out
  // anew after a switch and must come out the same.
  rig.Framework({"menu", "level1"}, [](game::World& w) {
    w.hubs().common.CursorLoad("CURSOR_NULL", "", 0);
    w.hubs().common.CursorLoad("CURSOR_DEFAULT", "assets/interface/cursors/cursor", 2);
    w.hubs().common.CursorLoad("CURSOR_LOUPE", "assets/interface/cursors/cursor_loupe", 10);
  });
  ASSERT_TRUE(rig.Launch());
  // The first turn checks the launched world, the second the world after a switch. The reference
  // to the hub state is taken again each turn, because the switch at the end of the turn replaces
  // the world it belongs to.
  for (int world = 0; world < 2; ++world) {
    SCOPED_TRACE(world);
    const game::CmnState& cmn = rig.world().hubs().cmn;
    EXPECT_EQ(game::CursorConstant(cmn, "CURSOR_NULL"), 0);
    EXPECT_EQ(game::CursorConstant(cmn, "CURSOR_DEFAULT"), 1);
    EXPECT_EQ(game::CursorConstant(cmn, "CURSOR_LOUPE"), 2);
    // An unknown name gives no value rather than 0, since 0 is the id of CURSOR_NULL.
    EXPECT_EQ(game::CursorConstant(cmn, "CURSOR_HAND"), std::nullopt);
    EXPECT_EQ(rig.platform().cursors().PathOf(2), "assets/interface/cursors/cursor_loupe");
    EXPECT_EQ(rig.platform().cursors().SystemKindOf(2), 10);
    rig.Run([](game::World& w) { w.hubs().common.LevelSwitch("level1", std::nullopt); });
  }
}

struct BannerCase {
  bool cheat;
  const char* edition;
};

TEST(CommonModuleProjectSet, WritesTheVersionBannerAndReloadsTheConsole) {
  for (const BannerCase& c :
       {BannerCase{false, "( COLLECTORS )."}, BannerCase{true, "( COLLECTORS CHEATER )."}}) {
    SCOPED_TRACE(c.edition);
    platform::DeviceProfile device;
    device.cheat_build = c.cheat;
    FrameworkRig rig(device);
    rig.Framework();
    ASSERT_TRUE(rig.Launch());
    // After the launch the string tables are there.
    rig.Run([](game::World& w) { w.hubs().common.LevelSwitch("menu", std::nullopt); });
    rig.platform().log().Clear();
    rig.Run([](game::World& w) { w.hubs().common.ProjectSet(); });
    const std::vector<std::string>& lines = rig.platform().log().Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(92, '*'));
    // The cheat edition needs both the device flag and cheats compiled in. Where they are compiled
    // out, the second case expects the plain banner and no cheater module, just like the first.
    const bool cheat = c.cheat && testing_support::kCheatsCompiled;
    EXPECT_EQ(lines[1], std::string("Project < Hollow Manor > version: 2.3.1 ") +
                            (cheat ? c.edition : "( COLLECTORS )."));
    EXPECT_EQ(lines[2], std::string(92, '*'));
    game::CommonModule* common = rig.world().FindAs<game::CommonModule>("common");
    ASSERT_TRUE(common->profiles().project().has_value());
    EXPECT_EQ(common->profiles().project()->version, "2.3.1");
    // The module and its scene object must come and go together.
    EXPECT_EQ(rig.world().Has("cheater"), cheat);
    EXPECT_EQ(rig.platform().scene().Exists("cheater"), cheat);
  }
}

// Uses the game's own installation on a bare platform instead of the rig, so it covers the
// registration that the other tests replace.
TEST(CommonModuleStart, InstalledGameLaunchesTheFrameworkModules) {
  // Declared before the platform so that it is destroyed after it; the platform works in this
  // folder until its end.
  testing_support::TempDir dir;
  platform::Platform platform(testing_support::TestPlatformOptions(
      dir, {.assets_root = std::string(HOG_TEST_FIXTURES) + "/services"}));
  game::InstallGame(platform);
  ASSERT_TRUE(platform.Launch(kCommon));
  // The cast gives null both when there is no current level and when it is not a game world; the
  // assert stops the test before the loop uses it.
  auto* world = dynamic_cast<game::World*>(platform.levels().Current());
  ASSERT_NE(world, nullptr);
  for (const char* name : {"common", "room", "subroom", "interface", "interface_impl"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(world->Has(name));
  }
}

}  // namespace
