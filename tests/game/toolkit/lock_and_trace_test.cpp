/*
 * Drives the toolkit's lock and trace functions in a bare ToolkitWorld and compares the operations
 * called on the interface, the lock flag and the log text. Lock keeps its own flag beside the
 * interface layer, and its return value comes from the flag, so the two can disagree. LockCustom
 * only forwards to the interface. TakeCalls appears to hand over the calls made since it was last
 * asked, so the order of calls and checks matters. The trace tests compare whole log entries,
 * including separators and table dumps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/toolkit_world.h"

namespace {

using platform::Value;
using testing_support::ToolkitWorld;

using Calls = std::vector<std::string>;

// Lock(1) returns true only if the flag was clear before, yet it calls LockShow both times.
// Lock(0) clears the flag at once: two locks need one release, as nothing is counted.
TEST(LdImplLock, AnswersWhetherTheLockWasFree) {
  ToolkitWorld w;
  EXPECT_TRUE(w.ld().Lock(1));
  EXPECT_FALSE(w.ld().Lock(1));
  EXPECT_TRUE(w.ld().Lock(0));
  EXPECT_FALSE(w.ld_impl->LockStateNow());
  EXPECT_EQ(w.TakeCalls(),
            (Calls{"interface.LockShow", "interface.LockShow", "interface.LockHide"}));
  // Other values change neither the layer nor the flag.
  EXPECT_TRUE(w.ld().Lock(true));
  EXPECT_TRUE(w.ld().Lock(2));
  EXPECT_TRUE(w.TakeCalls().empty());
  EXPECT_FALSE(w.ld_impl->LockStateNow());
}

TEST(LdImplLock, FlagOutlivesAForeignReleaseOfTheLayer) {
  ToolkitWorld w;
  EXPECT_TRUE(w.ld().Lock(1));
  // The rules layer frees the same layer without touching the toolkit's flag.
  w.world->Find("interface")->CallOperation("LockHide");
  // The layer was hidden from outside but the flag is still set, so the answer is false although
  // LockShow is called again. Only Lock(0) makes the next Lock(1) answer true.
  EXPECT_FALSE(w.ld().Lock(1));
  EXPECT_EQ(w.TakeCalls(),
            (Calls{"interface.LockShow", "interface.LockHide", "interface.LockShow"}));
  EXPECT_TRUE(w.ld().Lock(0));
  EXPECT_TRUE(w.ld().Lock(1));
}

TEST(LdImplLock, TintsTheConsoleIndicators) {
  ToolkitWorld w;
  platform::Object* lock = w.Make(platform::ObjectKind::Spr, "spr_cheater_current_lock");
  platform::Object* named = w.Make(platform::ObjectKind::Spr, "spr_cheater_current_rmlock");
  // An unusual blue value shows that the tint writes red and green and leaves blue as it was.
  lock->SetRaw(platform::Num::color_b, 0.25);
  w.ld().Lock(1);
  EXPECT_EQ(lock->Get(platform::Num::color_r), 1.0);
  EXPECT_EQ(lock->Get(platform::Num::color_g), 0.0);
  EXPECT_EQ(lock->Get(platform::Num::color_b), 0.25);
  // The boolean false recolours the indicator like a release, while the boolean true changed
  // nothing in the first test.
  w.ld().Lock(false);
  EXPECT_EQ(lock->Get(platform::Num::color_r), 0.0);
  EXPECT_EQ(lock->Get(platform::Num::color_g), 1.0);
  w.ld().LockCustom("noteanim", 1);
  EXPECT_EQ(named->Get(platform::Num::color_r), 1.0);
  EXPECT_EQ(named->Get(platform::Num::color_g), 0.0);
}

// Repeated named locks are forwarded each time. The state 5 produces a log line and no call.
TEST(LdImplLock, NamedLocksLeaveTheToolkitLockAlone) {
  ToolkitWorld w;
  w.ld().LockCustom("noteanim", 1);
  w.ld().LockCustom("noteanim", 1);
  w.ld().LockCustom("noteanim", 0);
  w.ld().LockCustom("noteanim", 5);
  EXPECT_EQ(w.TakeCalls(), (Calls{R"(interface.CustomLockShow ["noteanim"])",
                                  R"(interface.CustomLockShow ["noteanim"])",
                                  R"(interface.CustomLockHide ["noteanim"])"}));
  EXPECT_TRUE(w.log().Contains("Error in ld.LockCustom: state must be 0 or 1; noteanim; 5; "));
  EXPECT_FALSE(w.ld_impl->LockStateNow());
}

// With no interface to call, the answers still follow the toolkit's own flag and the missing
// operation is traced.
TEST(LdImplLock, WithoutTheHudTheLockStillAnswers) {
  ToolkitWorld w(/*load_neighbours=*/false);
  EXPECT_TRUE(w.ld().Lock(1));
  EXPECT_FALSE(w.ld().Lock(1));
  EXPECT_TRUE(w.log().Contains("ld: interface.LockShow is not available; skipped"));
}

TEST(LdImplTrace, WritesPlainEntries) {
  struct Case {
    std::vector<Value> values;
    std::string entry;
  };
  // A single value is written bare, several get "; " after each. A trailing nil is dropped, so
  // {"a", nullptr} gives "a", while a nil between other values is written as "nil". An empty list
  // still writes one empty entry.
  const std::vector<Case> cases = {
      {{"a"}, "a"},
      {{"a", 5}, "a; 5; "},
      {{"a", nullptr}, "a"},
      {{}, ""},
      {{true, 2.5, nullptr, false}, "true; 2.5; nil; false; "},
      {{Value::parse(R"({"x": 1})")}, "\t\n\t\tx => 1"},
  };
  for (const Case& c : cases) {
    ToolkitWorld w;
    w.log().Clear();
    w.ld().LogTrace(c.values);
    ASSERT_EQ(w.log().Lines().size(), 1u);
    // The log writes the entry escaped, in one line.
    EXPECT_EQ(w.log().Lines().back(), platform::TraceLine(c.entry));
  }
}

TEST(LdImplTrace, TablesAmongOtherValuesGetTheirOwnLines) {
  ToolkitWorld w;
  w.log().Clear();
  const Value t = Value::parse(R"({"x": 1})");
  w.ld().LogTrace({"t", t});
  const std::string& line = w.log().Lines().back();
  // Cuts the table's identifier out of the line: the word "table: " plus 16 characters. It differs
  // between tables, so it can't be spelled out in the expectation.
  const std::string id = line.substr(line.find("table: "), std::string("table: ").size() + 16);
  EXPECT_EQ(line, platform::TraceLine("t; \n" + id + "\t\n\t\tx => 1\n"));
  EXPECT_TRUE(id.starts_with("table: "));
  w.ld().LogTrace({"u", Value::parse(R"({"x": 2})")});
  EXPECT_EQ(w.log().Lines().back().find(id), std::string::npos);
}

TEST(LdImplTrace, TableStringDumpsNestedTables) {
  ToolkitWorld w;
  const std::string dump = w.ld().TableString(Value::parse(R"({"a": [7], "b": "x"})"), "");
  const std::string head = "\n\ta :: table: ";
  const std::string tail = "\t\n\t\t1 => 7\n\tb => x";
  ASSERT_TRUE(dump.starts_with(head)) << dump;
  ASSERT_TRUE(dump.ends_with(tail)) << dump;
  // The middle of the dump is the nested table's identifier. Checking the total length pins it to
  // 16 characters without knowing them.
  EXPECT_EQ(dump.size(), head.size() + 16 + tail.size());
  // An empty table adds nothing, so the prefix comes back unchanged.
  EXPECT_EQ(w.ld().TableString(Value::array(), "\t"), "\t");
}

}  // namespace
