/*
 * Runs the whole platform without a real game and checks how ticks, world switches, profiles,
 * notices and text measuring work together. The fixture registers stub chapters and a world
 * factory; Launch starts the first world, and a level request made inside Dispatch replaces it
 * once the callback has returned. Worlds write into a journal owned by the fixture, which makes
 * the order of ends and starts visible. Subscriptions that must outlive a world are made with the
 * platform as owner.
 */
#include "platform/platform.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/notices.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace platform {
namespace {

constexpr const char* kFramework = "assets/shared/mod_common";

class ChapterStub : public Module {};

// A world that records its starts and the messages it hears.
class RecordingWorld : public World {
 public:
  RecordingWorld(Platform& p, std::vector<std::string>& journal) : p_(p), journal_(journal) {}
  void Start(const std::optional<StartTrigger>& start) override {
    // A dash marks a missing start point or parameter: launching without a trigger gives "start -
    // -", and level1 with parameter 3 gives "start level1 3".
    const std::string point = start ? start->point() : "-";
    journal_.push_back("start " + point + " " + (start ? start->param().value_or("-") : "-"));
    // No owner is given, so the subscription belongs to the world being started and should fall
    // silent when that world ends.
    p_.bus().Subscribe("ping", [this](const Value&) { journal_.push_back("world ping"); });
    p_.profiles().Record()["seen_start"] = point;
  }
  void End() override { journal_.push_back("end"); }

 private:
  Platform& p_;
  std::vector<std::string>& journal_;
};

// A world that notes whether the engine reports a level loading in its start.
class LoadingProbeWorld : public World {
 public:
  LoadingProbeWorld(Platform& p, std::vector<bool>& seen) : p_(p), seen_(seen) {}
  void Start(const std::optional<StartTrigger>&) override {
    // Sampled inside Start because the flag is expected to be down again by the time Launch or
    // Dispatch returns.
    seen_.push_back(p_.device().LevelLoading());
  }

 private:
  Platform& p_;
  std::vector<bool>& seen_;
};

class PlatformTest : public ::testing::Test {
 protected:
  PlatformTest() {
    // The options are changed before the platform is built from them, which is why the platform is
    // created here and not as a plain member.
    options.device.cheat_build = true;
    platform = std::make_unique<Platform>(options);
    for (const char* chapter : {"menu", "level1", "level2"})
      platform->modules().Register(std::string("assets/levels/") + chapter + "/mod_" + chapter,
                                   [] { return std::make_unique<ChapterStub>(); });
    // Turns a start point into a chapter's module path, and must match the paths registered above:
    // "level1" gives "assets/levels/level1/mod_level1".
    platform->levels().SetChapterPath([](std::string_view point) {
      return "assets/levels/" + std::string(point) + "/mod_" + std::string(point);
    });
    // Makes a new world whenever the framework path is launched or requested; all of them share
    // the fixture's journal.
    platform->levels().SetWorldFactory(kFramework, [this] {
      return std::make_unique<RecordingWorld>(*platform, journal);
    });
  }
  // Comes first because the options are built from it, and so the folder is removed only after the
  // platform has been destroyed.
  testing_support::TempDir dir;
  PlatformOptions options = testing_support::TestPlatformOptions(dir);
  std::unique_ptr<Platform> platform;
  std::vector<std::string> journal;
};

TEST_F(PlatformTest, AdvanceRunsWholeTicksOnly) {
  platform->Advance(1.0);
  EXPECT_EQ(platform->TickCount(), 60u);
  // Half a tick runs nothing but is carried over, so the second half completes tick 61. Negative
  // time below adds none.
  platform->Advance(0.5 / 60.0);
  EXPECT_EQ(platform->TickCount(), 60u);
  platform->Advance(0.5 / 60.0);
  EXPECT_EQ(platform->TickCount(), 61u);
  platform->Advance(-3.0);
  EXPECT_EQ(platform->TickCount(), 61u);
}

TEST_F(PlatformTest, ALevelIsLoadingForTheLengthOfAWorldsStartOnly) {
  std::vector<bool> seen;
  // Replaces the fixture's factory, so both the launch and the later switch create probes; that
  // gives the two entries in seen.
  platform->levels().SetWorldFactory(
      kFramework, [&] { return std::make_unique<LoadingProbeWorld>(*platform, seen); });
  ASSERT_TRUE(platform->Launch(kFramework));
  EXPECT_FALSE(platform->device().LevelLoading());
  platform->Dispatch([&] {
    // Still false inside the callback, since no world is being started at this point.
    EXPECT_FALSE(platform->device().LevelLoading());
    platform->levels().Request(
        {.framework_path = kFramework, .start = *StartTrigger::Make("level1", "3")});
  });
  EXPECT_FALSE(platform->device().LevelLoading());
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(PlatformTest, SwitchAskedInsideACallbackHappensWhenItReturns) {
  ASSERT_TRUE(platform->Launch(kFramework));
  platform->scene().Create(ObjectKind::Spr, "spr_old", roots::kLevel);
  platform->Dispatch([&] {
    platform->levels().Request(
        {.framework_path = kFramework, .start = *StartTrigger::Make("level1", "3")});
    // Written after the request but expected before "end", which proves that the old world keeps
    // running until the callback returns. The sprite check below shows the same for the scene.
    journal.push_back("after request");
    EXPECT_TRUE(platform->scene().Exists("spr_old"));
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"start - -", "after request", "end", "start level1 3"}));
  EXPECT_FALSE(platform->scene().Exists("spr_old"));
}

TEST_F(PlatformTest, WorldCallbacksDieWithTheirWorldPlatformOnesStay) {
  ASSERT_TRUE(platform->Launch(kFramework));
  int platform_pings = 0;
  platform->bus().Subscribe("ping", [&](const Value&) { ++platform_pings; }, kPlatformOwner);
  int timer_fired = 0;
  platform->timers().Create("tmr_old", roots::kLevel);
  // Due after 0.5 s, so it would fire within the 1.0 s advanced below if it survived the switch.
  platform->timers().Start("tmr_old", 0.5, [&] { ++timer_fired; });
  platform->Dispatch([&] {
    platform->levels().Request(
        {.framework_path = kFramework, .start = *StartTrigger::Make("level2")});
  });
  // Drops the start and end entries, leaving only what the ping adds.
  journal.clear();
  platform->bus().Send("ping");
  platform->Advance(1.0);
  EXPECT_EQ(journal, std::vector<std::string>{"world ping"});  // only the new world's subscription
  EXPECT_EQ(platform_pings, 1);
  EXPECT_EQ(timer_fired, 0);
}

TEST_F(PlatformTest, SwitchCarriesTheUnsavedRecordIntoTheNextLoad) {
  ASSERT_GT(platform->profiles().Add("Ann"), 0);
  ASSERT_TRUE(platform->profiles().SetCurrent("Ann"));
  platform->profiles().Record() = {{"gamemode", 0}};
  ASSERT_TRUE(platform->profiles().SaveAll());
  ASSERT_TRUE(platform->Launch(kFramework));
  platform->profiles().Record()["gamemode"] = 2;  // chosen, not saved
  platform->Dispatch([&] {
    platform->levels().Request(
        {.framework_path = kFramework, .start = *StartTrigger::Make("level1")});
  });
  // Three values compete: 0 in the saved file, 2 carried over by the switch and 1 written here.
  // Loading must give 2, so the carried record wins over both the file and the later write.
  platform->profiles().Record()["gamemode"] = 1;  // what loading the framework does
  ASSERT_TRUE(platform->profiles().LoadCurrent());
  EXPECT_EQ(platform->profiles().Record()["gamemode"], 2);
}

TEST_F(PlatformTest, FailingCallbackBecomesTheScriptErrorNotice) {
  std::vector<Value> errors;
  platform->bus().Subscribe(std::string(notices::kScriptError), [&](const Value& v) { errors.push_back(v); },
                            kPlatformOwner);
  platform->timers().Create("tmr_bad", roots::kLevel);
  // Asking a number for a named member throws. With a delay of 0 the timer fires in the single
  // tick advanced below, and the exception must come out as a notice instead of leaving Advance.
  platform->timers().Start("tmr_bad", 0.0, [] { Value v = 1; (void)v.at("missing"); });
  platform->Advance(Platform::kTick);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].contains("message"));
  platform->Advance(1.0);  // the game goes on
  // One tick before and 60 after the failure.
  EXPECT_EQ(platform->TickCount(), 61u);
}

TEST_F(PlatformTest, ScreenModeChangeAndRefusalAreReported) {
  std::vector<Value> notices_seen;
  platform->bus().Subscribe(std::string(notices::kScreenMode), [&](const Value& v) { notices_seen.push_back(v); },
                            kPlatformOwner);
  platform->SetFullscreen(true);
  EXPECT_TRUE(platform->device().Fullscreen());
  platform->settings().SetRefuseScreenMode(true);
  platform->SetWidescreen(false);
  // The refused change leaves the wide mode on. A notice is still sent, with both toggles false,
  // so listeners can tell the refusal from the first, successful change.
  EXPECT_TRUE(platform->device().Widescreen());
  ASSERT_EQ(notices_seen.size(), 2u);
  EXPECT_EQ(notices_seen[0]["togglefullscreen"], true);
  EXPECT_EQ(notices_seen[1]["togglefullscreen"], false);
  EXPECT_EQ(notices_seen[1]["togglewidescreen"], false);
}

TEST_F(PlatformTest, AChangedScreenModePlacesTheFieldAndAnnouncesTheNewSizes) {
  int reloads = 0;
  platform->bus().Subscribe(std::string(notices::kTexturesReloaded), [&](const Value&) { ++reloads; },
                            kPlatformOwner);
  const auto root_x = [&] { return platform->scene().GetNum(roots::kApp, Num::pos_x); };
  // A window's wide layout is the game's to shift; full screen centres the field itself.
  platform->scene().SetNum(roots::kApp, Num::pos_x, 171);
  platform->SetFullscreen(true);
  // Full screen with the wide mode still on leaves the shift of 171 alone; leaving the wide mode
  // puts the root back at 0. Each of the two changes announces new sizes once.
  EXPECT_EQ(root_x(), 171);
  platform->SetWidescreen(false);
  EXPECT_EQ(root_x(), 0);
  EXPECT_EQ(reloads, 2);
  // A refused change moves nothing and announces no new sizes.
  platform->settings().SetRefuseScreenMode(true);
  // A position that neither change above produced, so any move made by the refused request would
  // show.
  platform->scene().SetNum(roots::kApp, Num::pos_x, 5);
  platform->SetWidescreen(true);
  EXPECT_EQ(root_x(), 5);
  EXPECT_EQ(reloads, 2);
}

TEST_F(PlatformTest, CheatKeysReachTheBusOnlyInCheatBuilds) {
  std::vector<int> keys;
  platform->bus().Subscribe(std::string(notices::kCheatKey), [&](const Value& v) { keys.push_back(v["key"]); },
                            kPlatformOwner);
  platform->Key(113);
  EXPECT_EQ(keys, std::vector<int>{113});

  options.device.cheat_build = false;
  // The fixture's platform is still alive, so the second one gets a data folder of its own.
  options.data_dir = dir.path() / "data2";
  Platform plain(options);
  int heard = 0;
  plain.bus().Subscribe(std::string(notices::kCheatKey), [&](const Value&) { ++heard; }, kPlatformOwner);
  plain.Key(113);
  EXPECT_EQ(heard, 0);
}

TEST_F(PlatformTest, TextObjectsAreMeasuredThroughTheStringTables) {
  std::filesystem::create_directories(options.assets_root);
  {
    std::ofstream f(options.assets_root / "strings.json");
    // The text has 30 characters and its id only 8, so the measured width tells which of the two
    // was used.
    f << R"({"str_long": "A much longer text than the id"})";
  }
  ASSERT_TRUE(platform->strings().LoadTable(options.assets_root, "assets/strings"));
  Object* t = platform->scene().Create(ObjectKind::Txt, "txt_a", roots::kLevel);
  t->SetRaw(Str::text, "str_long");
  const double looked_up = platform->scene().DrawnSize(*t).x;
  // With the raw flag set the id itself is measured and not looked up, so the same object becomes
  // narrower.
  t->SetRaw(Num::raw_text, 1);
  const double raw = platform->scene().DrawnSize(*t).x;
  EXPECT_GT(looked_up, raw);
}

TEST_F(PlatformTest, RunUntilIdleStopsWhenNothingIsLeft) {
  platform->timers().Create("tmr_a", roots::kLevel);
  platform->timers().Start("tmr_a", 2.0, [] {});
  EXPECT_FALSE(platform->Idle());
  EXPECT_TRUE(platform->RunUntilIdle());
  // Simulated time should stop close to the timer's 2.0 s; the tolerance of 0.05 allows about
  // three ticks of 1/60 s.
  EXPECT_NEAR(platform->Now(), 2.0, 0.05);
}

}  // namespace
}  // namespace platform
