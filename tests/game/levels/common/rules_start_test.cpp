// The rules layer and the profiles in real module worlds: launch, switch,
// and what crosses the switch.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace game {
namespace {

using Hook = std::function<void(World&)>;

// A chapter that runs what the test gives it when it starts.
class HookChapter : public ChapterModule {
 public:
  // Takes a pointer to the hook and not a copy, so a test can set the hook long after the chapter
  // was registered, as long as it does so before the switch.
  HookChapter(std::string name, Hook* hook) : ChapterModule(std::move(name)), hook_(hook) {}
  void Start(const std::optional<std::string>&) override {
    // A test that has set no hook for this chapter gets one that starts and does nothing.
    if (*hook_) (*hook_)(world());
  }

 private:
  // Not owned; it points into the fixture's map of hooks.
  Hook* hook_;
};

class CommonImplStartTest : public ::testing::Test {
 protected:
  // Installs the game without its content and registers small chapters under the module paths a
  // switch looks for, such as `assets/levels/level1/mod_level1`.
  CommonImplStartTest() {
    platform = std::make_unique<platform::Platform>(testing_support::TestPlatformOptions(dir));
    InstallGame(*platform, {.content = false});
    for (const char* point : {"menu", "level1", "level2"}) {
      // Indexing creates an empty hook. Later insertions into a `std::map` do not move its
      // elements, so the address stays good for the factory that captures it.
      Hook* hook = &hooks[point];
      platform->modules().Register(
          fmt::format("assets/levels/{}/mod_{}", point, point),
          [point, hook] { return std::make_unique<HookChapter>(point, hook); });
    }
  }
  // Needs a launched platform. Ask again after each switch and keep no reference across one,
  // because the current world is then a different object.
  World& world() { return *dynamic_cast<World*>(platform->levels().Current()); }
  CommonImplModule& impl() { return *world().FindAs<CommonImplModule>("common_impl"); }
  // The switch goes through `Dispatch`, and callers read the new world right after it returns.
  void Switch(const char* level) {
    platform->Dispatch([&] { world().hubs().common.LevelSwitch(level, std::nullopt); });
  }

  // Declared before the platform, and so destroyed after it: the directory is still there while
  // the platform shuts down.
  testing_support::TempDir dir;
  std::unique_ptr<platform::Platform> platform;
  std::map<std::string, Hook> hooks;
};

// An id is the cursor's index in the table. The empty name stands for the world just launched,
// checked before any switch.
TEST_F(CommonImplStartTest, CursorIdsAreTheSameInEveryWorld) {
  ASSERT_TRUE(platform->Launch(paths::kCommon));
  for (const char* level : {"", "level1", "level2"}) {
    if (*level) Switch(level);
    const auto& ids = world().hubs().cmn.cursors;
    ASSERT_EQ(ids.size(), CursorControl::kTable.size()) << level;
    for (std::size_t i = 0; i < CursorControl::kTable.size(); ++i)
      EXPECT_EQ(ids.at(std::string(CursorControl::kTable[i].name)), static_cast<int>(i)) << level;
    EXPECT_EQ(platform->cursors().PathOf(10), "assets/interface/cursors/cursor_dialog_character");
  }
}

// The record is changed only in memory, and the next chapter's load must give those values and not
// the stored ones.
TEST_F(CommonImplStartTest, GameModeChosenBeforeASwitchIsWhatTheNextLoadYields) {
  ASSERT_TRUE(platform->Launch(paths::kCommon));
  ASSERT_EQ(platform->profiles().Add("Ann"), 1);
  platform->Dispatch([&] { world().hubs().common.ProfileSet("Ann", true); });
  // The new-game dialog changes the record and switches without saving.
  world().record().gamemode = 3;
  world().record().gamemode_custom.cursor = false;

  // Would stay empty if the chapter's hook never ran, which the comparison with 1 below would
  // catch.
  std::optional<int> before_load;
  bool loaded = false;
  // Reads the mode before it loads, so the value set by the new world and the one carried over can
  // be told apart: 1 first, 3 after the load.
  hooks["level1"] = [&](World& w) {
    before_load = w.record().gamemode;
    loaded = w.hubs().common.LoadCurrent();
  };
  Switch("level1");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(before_load, 1);  // loading the framework module sets it
  EXPECT_EQ(world().record().gamemode, 3);
  EXPECT_FALSE(world().record().gamemode_custom.cursor);

  // Nothing was written: the stored record is still the fresh one.
  platform->profiles().SetCurrent("Ann");
  // Loads the profile afresh from the store. The 0 there shows that the 3 came across the switch
  // by some way other than a save.
  ASSERT_TRUE(platform->profiles().LoadCurrent());
  EXPECT_EQ(platform->profiles().Record()["gamemode"], 0);
}

// Each world has its own rules layer, and the hub's functions must reach the one now current. The
// same event is therefore set and read in two chapters in turn.
TEST_F(CommonImplStartTest, AliasesReachTheCurrentWorldsRulesLayer) {
  testing_support::AddPlayerProfile(platform->profiles());  // chapters start only for one
  ASSERT_TRUE(platform->Launch(paths::kCommon));
  auto play = [](World& w) {
    w.record().progress["std"].events["opn_hall"] = ProgressEntry{};
    w.hubs().prg.current = "std";
    // Leaves a hint record in the first world only, as a mark that must not turn up in the second.
    w.FindAs<CommonImplModule>("common_impl")->hint().records["opn_hall"] =
        platform::Value::array();
  };
  hooks["level1"] = play;
  Switch("level1");
  EXPECT_TRUE(impl().IsSubscribersIncluded());
  // Set through one hub and read through another, so both have to lead to the same layer.
  world().hubs().cmn.SetEventDone("opn_hall");
  EXPECT_TRUE(world().hubs().common_impl.IsEventDone("opn_hall"));

  // Gives the event a new entry, not done, but adds no hint record. Whatever the second world then
  // holds beyond that would have leaked from the first.
  hooks["level2"] = [](World& w) {
    w.record().progress["std"].events["opn_hall"] = ProgressEntry{};
    w.hubs().prg.current = "std";
  };
  Switch("level2");
  EXPECT_TRUE(impl().hint().records.empty());
  // Checked before the event is set again, so the true result further down can come only from the
  // call in this world.
  EXPECT_FALSE(impl().events().IsEventDone("opn_hall"));
  world().hubs().cmn.SetEventDone("opn_hall");
  EXPECT_TRUE(impl().events().IsEventDone("opn_hall"));
}

}  // namespace
}  // namespace game
