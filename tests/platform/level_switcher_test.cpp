/*
 * Runs LevelSwitcher with small test worlds that write their making, start and end to a shared
 * journal, so the order of a switch can be read from plain lines. Launch brings up the first
 * world; after that a Request only notes the wish, and Flush carries it out by running the
 * teardown hooks, ending the old world, then making and starting the next. The tests also cover
 * refused requests, requests made during a switch, a start that throws, and message subscriptions
 * that end with their world or outlive it.
 */
#include "platform/level_switcher.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/invoker.h"
#include "platform/message_bus.h"
#include "platform/start_trigger.h"

namespace platform {
namespace {

// The fixture registers a world factory for this framework path only, so any other path is
// refused.
constexpr const char* kCommon = "assets/shared/mod_common";

// A layout of the test's own: the switcher takes chapter paths from its owner.
std::string ChapterPath(std::string_view point) { return "test/chapters/" + std::string(point); }

// A switch to the start of the game's text form, which the test writes out.
SwitchRequest To(std::string_view trigger, std::string framework = kCommon) {
  // The function returns a value, so a fatal assertion cannot be used here. A trigger that fails
  // to parse marks the test as failed, and the "unparsed" start below keeps the empty optional
  // from being read.
  std::optional<StartTrigger> start = ParseStartTrigger(trigger);
  EXPECT_TRUE(start) << trigger;
  return {.framework_path = std::move(framework),
          .start = start ? *start : *StartTrigger::Make("unparsed")};
}

struct Journal {
  std::vector<std::string> lines;
  // Counts the worlds made in the whole test. LaunchAndForget does not reset it, so the world
  // after the launched one is number 2.
  int made = 0;
  // Runs inside every world's Start, with the world's number.
  std::function<void(int, const std::optional<std::string>&)> on_start;
};

// Takes its number by raising the journal's count, so the first world is 1. The line written by
// the destructor shows exactly when the switcher lets go of a world.
class TestWorld : public World {
 public:
  explicit TestWorld(Journal& journal) : journal_(journal), number_(++journal.made) {
    journal_.lines.push_back("make " + std::to_string(number_));
  }
  ~TestWorld() override { journal_.lines.push_back("end " + std::to_string(number_)); }
  void Start(const std::optional<StartTrigger>& start) override {
    const std::optional<std::string> point =
        start ? std::optional<std::string>(start->point()) : std::nullopt;
    const std::string param = start ? start->param().value_or("-") : "-";
    // Written before the hook runs, so the line is there even when the hook throws or asks for
    // another switch. An absent point or parameter shows as "-", as in "start 2 level1 -".
    journal_.lines.push_back("start " + std::to_string(number_) + " " + point.value_or("-") + " " +
                             param);
    if (journal_.on_start) journal_.on_start(number_, point);
  }

 private:
  Journal& journal_;
  int number_;
};

class LevelSwitcherTest : public ::testing::Test {
 protected:
  LevelSwitcherTest() {
    // level3 is left out on purpose: it is a known start point without a registered module, which
    // one of the refusal cases needs.
    for (const char* chapter : {"menu", "level1", "level2", "levelext"})
      modules.Register(ChapterPath(chapter), [] { return std::make_unique<Module>(); });
    switcher.SetChapterPath(ChapterPath);
    switcher.SetWorldFactory(kCommon, [this] { return std::make_unique<TestWorld>(journal); });
  }
  void LaunchAndForget() {
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(switcher.Launch(kCommon));
    journal.lines.clear();
  }

  Journal journal;  // outlives the worlds, which write to it as they end
  Log log;
  ModuleRegistry modules{log};
  LevelSwitcher switcher{log, modules};
};

TEST_F(LevelSwitcherTest, LaunchStartsTheFirstWorldWithoutPoint) {
  EXPECT_FALSE(switcher.Launch("assets/shared/mod_none"));
  EXPECT_EQ(switcher.Current(), nullptr);
  ASSERT_TRUE(switcher.Launch(kCommon));
  EXPECT_NE(switcher.Current(), nullptr);
  // A world is already running, so a second launch is refused and the journal shows no second
  // "make".
  EXPECT_FALSE(switcher.Launch(kCommon));
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"make 1", "start 1 - -"}));
}

TEST_F(LevelSwitcherTest, RequestChangesNothingUntilFlushThenRunsTeardownInOrder) {
  LaunchAndForget();
  switcher.AddTeardown([&] { journal.lines.push_back("teardown objects"); });
  switcher.AddTeardown([&] { journal.lines.push_back("teardown subscriptions"); });
  World* old = switcher.Current();
  // A callback of the old world: the code after the request still runs there.
  [&] {
    // The request comes from code of the old world, which is still on the stack. Ending that world
    // here would pull it away from under its own callback.
    switcher.Request({.framework_path = kCommon, .start = *StartTrigger::Make("menu", "game")});
    journal.lines.push_back(switcher.Current() == old ? "after request, old world" : "moved");
  }();
  EXPECT_TRUE(switcher.Pending());
  EXPECT_EQ(switcher.Current(), old);
  switcher.Flush();
  EXPECT_FALSE(switcher.Pending());
  // The hooks run in the order they were added, while the old world still exists. That world ends
  // before the next one is made, so two never overlap.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"after request, old world", "teardown objects",
                                                     "teardown subscriptions", "end 1", "make 2",
                                                     "start 2 menu game"}));
}

TEST_F(LevelSwitcherTest, LaterRequestReplacesEarlierOne) {
  LaunchAndForget();
  switcher.Request(To("common.Start('level1');"));
  switcher.Request(To("common.Start('level2','2');"));
  switcher.Flush();
  EXPECT_EQ(journal.lines.back(), "start 2 level2 2");
  // One world from the launch and one from the flush: the replaced request for level1 never made
  // any.
  EXPECT_EQ(journal.made, 2);
  EXPECT_TRUE(log.Contains("replaces"));
}

TEST_F(LevelSwitcherTest, RefusedRequestsLeaveTheOldWorldRunning) {
  struct Case {
    std::string framework;
    std::string trigger;
    std::string trace;
  };
  const Case kCases[] = {
      {kCommon, "common.Start('level9');", "unknown start point 'level9'"},
      {kCommon, "common.Start('rm_hall');", "unknown start point"},
      {kCommon, "common.Start('level3');", "'test/chapters/level3' is not registered"},
      {"assets/shared/mod_other", "common.Start('menu');",
       "no world for 'assets/shared/mod_other'"},
  };
  LaunchAndForget();
  int hooks = 0;
  // Counts teardown runs. It must stay 0, since a request has to be checked before anything of the
  // old world is taken down.
  switcher.AddTeardown([&] { ++hooks; });
  World* old = switcher.Current();
  for (const Case& c : kCases) {
    // Clears the trace of the case before, so a match can only come from this one.
    log.Clear();
    switcher.Request(To(c.trigger, c.framework));
    switcher.Flush();
    EXPECT_FALSE(switcher.Pending());
    EXPECT_EQ(switcher.Current(), old) << c.trigger;
    EXPECT_TRUE(log.Contains(c.trace)) << c.trigger;
  }
  EXPECT_EQ(hooks, 0);
  EXPECT_TRUE(journal.lines.empty());
}

// The switcher knows no chapter of its own: only its owner's paths name them.
TEST_F(LevelSwitcherTest, WithoutChapterPathsEverySwitchIsRefused) {
  LevelSwitcher bare{log, modules};
  // With a world factory in place, the missing chapter paths are the only thing left to refuse.
  // Launch works without them because it names no start point.
  bare.SetWorldFactory(kCommon, [this] { return std::make_unique<TestWorld>(journal); });
  ASSERT_TRUE(bare.Launch(kCommon));
  World* old = bare.Current();
  bare.Request(To("common.Start('menu');"));
  bare.Flush();
  EXPECT_EQ(bare.Current(), old);
  EXPECT_TRUE(log.Contains("level switch refused: no chapter paths"));
  EXPECT_EQ(journal.made, 1);
}

TEST_F(LevelSwitcherTest, SwitchRequestedWhileStartingIsFlushedRightAfter) {
  LaunchAndForget();
  journal.on_start = [&](int, const std::optional<std::string>& point) {
    // Only the levelext world asks for another switch; without the condition the menu world would
    // ask again too. The one Flush makes world 2 for levelext and world 3 for menu.
    if (point == "levelext") switcher.Request(To("common.Start('menu','mysteryroom');"));
  };
  switcher.Request(To("common.Start('levelext');"));
  switcher.Flush();
  EXPECT_FALSE(switcher.Pending());
  EXPECT_EQ(journal.lines.back(), "start 3 menu mysteryroom");
}

TEST_F(LevelSwitcherTest, EndlessChainOfSwitchesStopsWithATrace) {
  LaunchAndForget();
  // Set after the launch, so the first world makes no request, but the ones that follow all do.
  // That gives the launched world plus the limit for one flush; the request left over is dropped
  // and the last world stays.
  journal.on_start = [&](int, const std::optional<std::string>&) {
    switcher.Request(To("common.Start('level1');"));
  };
  switcher.Request(To("common.Start('level1');"));
  switcher.Flush();
  EXPECT_FALSE(switcher.Pending());
  EXPECT_EQ(journal.made, 1 + LevelSwitcher::kMaxSwitchesPerFlush);
  EXPECT_NE(switcher.Current(), nullptr);
  EXPECT_TRUE(log.Contains("dropped"));
}

TEST_F(LevelSwitcherTest, FailingStartIsTracedAndTheWorldStays) {
  LaunchAndForget();
  journal.on_start = [](int, const std::optional<std::string>&) {
    throw std::runtime_error("chapter load failed");
  };
  switcher.Request(To("common.Start('level1');"));
  // The exception from Start must not leave Flush. Its text ends up in the log, and there is still
  // a current world afterwards.
  switcher.Flush();
  EXPECT_NE(switcher.Current(), nullptr);
  EXPECT_TRUE(log.Contains("chapter load failed"));
}

TEST_F(LevelSwitcherTest, RequestOfTheDyingWorldIsDropped) {
  LaunchAndForget();
  // This hook asks for level2 while the switch to level1 is tearing down the old world. If the
  // request were kept, Flush would go on to level2 and run the hook again.
  switcher.AddTeardown([&] { switcher.Request(To("common.Start('level2');")); });
  switcher.Request(To("common.Start('level1');"));
  switcher.Flush();
  EXPECT_FALSE(switcher.Pending());
  EXPECT_EQ(journal.lines.back(), "start 2 level1 -");
  EXPECT_EQ(journal.made, 2);
}

// The platform's wiring: world subscriptions end with the world, the routing
// subscribed once at launch serves every later world exactly once.
TEST_F(LevelSwitcherTest, SwitchDropsWorldSubscriptionsAndKeepsPlatformOnes) {
  Lifetime lifetime;
  Invoker invoker(lifetime, log);
  MessageBus bus(invoker);
  int routed = 0;
  int widget = 0;
  journal.on_start = [&](int, const std::optional<std::string>& point) {
    // Only the launched world starts without a point, so the platform's routing is subscribed once
    // and not again at later switches.
    if (!point)
      bus.Subscribe(
          "Event_ButtonHint_Click", [&](const Value&) { ++routed; }, kPlatformOwner);
    bus.Subscribe("Event_ButtonHint_Click", [&](const Value&) { ++widget; });
  };
  // Has to be added before the hook that begins the next world. In the other order Current would
  // already name the new world, and the old subscriptions would stay on the bus.
  switcher.AddTeardown([&] { bus.DropOwner(lifetime.Current()); });
  switcher.AddTeardown([&] { lifetime.BeginNextWorld(); });
  ASSERT_TRUE(switcher.Launch(kCommon));
  for (const char* trigger : {"common.Start('level1');", "common.Start('level2');"}) {
    switcher.Request(To(trigger));
    switcher.Flush();
  }
  // Three worlds subscribed a widget, but two of those went with their worlds. The last widget and
  // the platform's routing remain.
  EXPECT_EQ(bus.Count("Event_ButtonHint_Click"), 2u);
  bus.Send("Event_ButtonHint_Click", {{"hint_state", true}});
  EXPECT_EQ(routed, 1);
  EXPECT_EQ(widget, 1);
}

}  // namespace
}  // namespace platform
