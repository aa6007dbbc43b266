/*
 * Checks a table of named actions: registering, running, replacing and ending them. An action
 * registered without an owner lasts as long as the current world, while one given the platform
 * owner outlives it. The registry and its invoker share one lifetime and log, so moving the
 * lifetime on is enough to end a world's actions. Recorded actions append to one list of texts,
 * which the tests compare whole, order included.
 */
#include "platform/action_registry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

class ActionRegistryTest : public ::testing::Test {
 protected:
  Lifetime lifetime;
  Log log;
  Invoker invoker{lifetime, log};
  ActionRegistry actions{invoker, log};
  std::vector<std::string> calls;

  // Builds an action that notes its tag, its arguments as JSON and the sender's name. An empty
  // sender leaves a trailing space, as in "second [] ".
  ActionRegistry::Action Record(std::string tag) {
    return [this, tag](const Value& args, const Value& sender) {
      calls.push_back(tag + " " + args.dump() + " " + sender.value("name", ""));
    };
  }
};

TEST_F(ActionRegistryTest, RunsNamedActionWithArgsAndSender) {
  ASSERT_TRUE(actions.Register("GotoRm", Record("goto")));
  EXPECT_TRUE(actions.Has("GotoRm"));
  EXPECT_TRUE(actions.Run("GotoRm", {"rm_hall"}, {{"name", "gzz_door"}}));
  EXPECT_EQ(calls, (std::vector<std::string>{"goto [\"rm_hall\"] gzz_door"}));
}

TEST_F(ActionRegistryTest, UnknownNameIsATraceLineAndFalse) {
  EXPECT_FALSE(actions.Has("os.exit"));
  EXPECT_FALSE(actions.Run("os.exit", Value::array(), Value::object()));
  EXPECT_TRUE(log.Contains("no action 'os.exit'"));
  EXPECT_FALSE(actions.Register("", Record("x")));
  EXPECT_FALSE(actions.Register("GotoZz", nullptr));
  EXPECT_FALSE(actions.Has("GotoZz"));
}

TEST_F(ActionRegistryTest, ReRegisteringReplacesEvenWhileRunning) {
  // The action replaces itself in the middle of its own run. That run still notes only "first";
  // the replacement waits for the next call.
  actions.Register("Gate", [&](const Value&, const Value&) {
    calls.push_back("first");
    actions.Register("Gate", Record("second"));
  });
  actions.Run("Gate", Value::array(), Value::object());
  actions.Run("Gate", Value::array(), Value::object());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second [] "}));
}

TEST_F(ActionRegistryTest, WorldActionsEndWithTheWorldPlatformOnesStay) {
  actions.Register("GotoRm", Record("world"));
  actions.Register("ShowLoading", Record("platform"), kPlatformOwner);
  actions.Register("GotoHo", Record("ended"));
  // Dropping the owner removes its actions at once, before the next world begins.
  actions.DropOwner(lifetime.Current());
  EXPECT_FALSE(actions.Has("GotoRm"));
  lifetime.BeginNextWorld();
  EXPECT_TRUE(actions.Has("ShowLoading"));
  EXPECT_FALSE(actions.Run("GotoRm", Value::array(), Value::object()));
  EXPECT_TRUE(actions.Run("ShowLoading", Value::array(), Value::object()));
  EXPECT_EQ(calls, (std::vector<std::string>{"platform [] "}));
}

// No owner is dropped here: the change of world alone hides the action and stops it from running.
TEST_F(ActionRegistryTest, ActionOfAnEndedWorldNeverRuns) {
  actions.Register("GotoMg", Record("old"));
  lifetime.BeginNextWorld();
  EXPECT_FALSE(actions.Has("GotoMg"));
  EXPECT_FALSE(actions.Run("GotoMg", Value::array(), Value::object()));
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace platform
