/*
 * Drives a message bus through a fixture that owns the bus, its invoker, a log and a world
 * lifetime, and checks which handlers run, in what order, and which survive a change of world.
 * Handlers append tags to one shared list, a message is sent, and the list is compared with the
 * expected sequence straight afterwards, so delivery has to be finished by the time Send returns.
 * Several handlers act on the bus while it is dispatching, to pin down nesting, late subscribing
 * and unsubscribing.
 */
#include "platform/message_bus.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

class MessageBusTest : public ::testing::Test {
 protected:
  // Declaration order matters: the invoker is built from the lifetime and the log, and the bus
  // from the invoker. Members are destroyed in reverse, so each goes before what it was given.
  Lifetime lifetime;
  Log log;
  Invoker invoker{lifetime, log};
  MessageBus bus{invoker};
  std::vector<std::string> calls;

  // The tag is captured by value because the handler outlives this call, while the list is reached
  // through the fixture.
  MessageBus::MessageHandler Record(std::string tag) {
    return [this, tag](const Value&) { calls.push_back(tag); };
  }
};

TEST_F(MessageBusTest, CallsSubscribersInOrderWithThePayload) {
  Value seen;
  bus.Subscribe("Event_ButtonHint_Click", Record("a"));
  bus.Subscribe("Event_ButtonHint_Click", [&](const Value& p) { seen = p; });
  bus.Subscribe("Event_ButtonHint_Click", Record("c"));
  bus.Subscribe("Event_Other", Record("other"));
  bus.Send("Event_ButtonHint_Click", {{"hint_state", true}});
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(seen, Value({{"hint_state", true}}));
  // The count takes in the capturing lambda too, so it is 3 although only two tags were recorded.
  EXPECT_EQ(bus.Count("Event_ButtonHint_Click"), 3u);
  bus.Send("Event_Nobody");
  EXPECT_EQ(bus.Count("Event_Nobody"), 0u);
}

TEST_F(MessageBusTest, RefusesEmptyNamesAndHandlersAndUnknownIds) {
  EXPECT_EQ(bus.Subscribe("", Record("x")), kNoSubscription);
  EXPECT_EQ(bus.Subscribe("m", nullptr), kNoSubscription);
  const SubscriptionId id = bus.Subscribe("m", Record("x"));
  EXPECT_TRUE(bus.Unsubscribe(id));
  EXPECT_FALSE(bus.Unsubscribe(id));
  EXPECT_FALSE(bus.Unsubscribe(kNoSubscription));
  bus.Send("m");
  EXPECT_TRUE(calls.empty());
}

TEST_F(MessageBusTest, HandlerMaySendNestedMessages) {
  bus.Subscribe("outer", [&](const Value&) {
    calls.push_back("outer1");
    // The nested send runs to its end inside the outer handler, so "inner 1" lands between the two
    // outer1 entries and before outer2.
    bus.Send("inner", {{"n", 1}});
    calls.push_back("outer1 after");
  });
  bus.Subscribe("outer", Record("outer2"));
  bus.Subscribe("inner", [&](const Value& p) { calls.push_back("inner " + p["n"].dump()); });
  bus.Send("outer");
  EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner 1", "outer1 after", "outer2"}));
}

TEST_F(MessageBusTest, SubscribingDuringDispatchWaitsForTheNextSend) {
  bus.Subscribe("m", [&](const Value&) {
    calls.push_back("first");
    // The guard adds one handler only: the count is 1 in the first send and 2 in the second.
    if (bus.Count("m") == 1) bus.Subscribe("m", Record("late"));
  });
  bus.Send("m");
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  bus.Send("m");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(MessageBusTest, UnsubscribedDuringDispatchIsNotCalledLater) {
  // Both ids are declared first because the handler captures them by reference and reads them when
  // it runs; victim gets its value only after that handler is subscribed.
  SubscriptionId self = kNoSubscription;
  SubscriptionId victim = kNoSubscription;
  self = bus.Subscribe("m", [&](const Value&) {
    calls.push_back("self");
    bus.Unsubscribe(self);  // the running handler stays valid
    bus.Unsubscribe(victim);
  });
  victim = bus.Subscribe("m", Record("victim"));
  bus.Subscribe("m", Record("last"));
  bus.Send("m");
  bus.Send("m");
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "last", "last"}));
}

TEST_F(MessageBusTest, WorldSubscriptionsDieWithTheWorldPlatformOnesStay) {
  bus.Subscribe("Event_ButtonHint_Click", Record("platform"), kPlatformOwner);
  bus.Subscribe("Event_ButtonHint_Click", Record("world1"));  // the current world by default
  // Dropping comes before the next world begins, while Current still names the owner of world1.
  bus.DropOwner(lifetime.Current());
  lifetime.BeginNextWorld();
  bus.Subscribe("Event_ButtonHint_Click", Record("world2"));
  EXPECT_EQ(bus.Count("Event_ButtonHint_Click"), 2u);
  bus.Send("Event_ButtonHint_Click");
  EXPECT_EQ(calls, (std::vector<std::string>{"platform", "world2"}));
}

TEST_F(MessageBusTest, EndedWorldIsSkippedEvenWhenNotDropped) {
  bus.Subscribe("m", Record("old"));
  // No DropOwner here: the end of the owner's world must be enough to silence the old handler.
  lifetime.BeginNextWorld();
  bus.Subscribe("m", Record("new"));
  bus.Send("m");
  EXPECT_EQ(calls, (std::vector<std::string>{"new"}));
}

TEST_F(MessageBusTest, FailingHandlerIsReportedAndOthersStillRun) {
  bus.Subscribe("m", [](const Value&) { throw std::runtime_error("boom"); });
  bus.Subscribe("m", Record("after"));
  bus.Send("m");
  EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
  EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(MessageBusTest, EndlessSelfSendingStopsWithATrace) {
  int depth = 0;
  bus.Subscribe("loop", [&](const Value&) {
    ++depth;
    bus.Send("loop");
  });
  bus.Send("loop");
  // The bounds leave the exact limit open: nesting must work at least once and must be cut off
  // before 1000 levels.
  EXPECT_GT(depth, 1);
  EXPECT_LT(depth, 1000);
  EXPECT_TRUE(log.Contains("nested too deeply"));
}

}  // namespace
}  // namespace platform
