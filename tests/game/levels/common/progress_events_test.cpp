/*
 * Checks how progress events are marked started or done, read back and tested against their
 * prerequisites. The marks live in the profile record, in one set per progress type, and the hub's
 * current type picks the set that each call works on. The walkthrough rows give the parents of an
 * event, while the entries in the set say which of them are done. Without a current type, its set
 * or an entry, a setter changes nothing and leaves a trace in the log.
 */
#include "game/levels/common/progress_events.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/rules_world.h"

namespace game {
namespace {

class ProgressEventsTest : public ::testing::Test {
 protected:
  ProgressEventsTest() {
    rules.impl().Init();
    // A row holds the event, its place and its parents. The odd rows are deliberate: empty parent
    // names, use_twice listed two times, a parent that has no entry, and an empty parent list.
    rules.world().game().progress_names_room = {
        {"beg_level1", "rm_mediumsstudy", {""}},
        {"opn_mediumsstudy", "rm_mediumsstudy", {"beg_level1"}},
        {"get_keycard", "rm_mediumsstudy", {"opn_mediumsstudy", ""}},
        {"use_keycard", "rm_mediumsstudy", {"get_keycard", "", "opn_mediumsstudy"}},
        {"use_twice", "rm_mediumsstudy", {"get_keycard"}},
        {"use_twice", "rm_mediumsstudy", {""}},
        {"get_unlisted_parent", "inv_ipbox", {"get_nowhere"}},
        {"get_collect2_obj_24", "rm_mediumsstudy", {}},
    };
    // Play gives each name an entry in the set. The setters mark existing entries and do not add
    // any, so the events have to be named here first.
    rules.Play("std", {"beg_level1", "opn_mediumsstudy", "get_keycard", "use_keycard", "use_twice",
                       "get_unlisted_parent", "get_collect2_obj_24"});
  }
  // The tests mix this direct way with the Cmn hub below, which shows that both reach the same
  // entries.
  ProgressEvents& events() { return rules.impl().events(); }
  Cmn& cmn() { return rules.hubs().cmn; }

  testing_support::RulesWorld rules;
};

TEST_F(ProgressEventsTest, DoneAndStartMarkTheEntryOfTheCurrentSet) {
  EXPECT_FALSE(events().IsEventDone("opn_mediumsstudy"));
  cmn().SetEventDone("opn_mediumsstudy");
  EXPECT_TRUE(events().IsEventDone("opn_mediumsstudy"));
  EXPECT_EQ(rules.record().progress.at("std").events.at("opn_mediumsstudy").done, 1);

  EXPECT_FALSE(cmn().IsEventStart("use_keycard"));
  events().SetEventStart("use_keycard");
  EXPECT_TRUE(cmn().IsEventStart("use_keycard"));
  EXPECT_FALSE(cmn().IsEventDone("use_keycard"));

  // done is 1 exactly; start counts when above 0.
  rules.record().progress.at("std").events.at("get_keycard").done = 2;
  rules.record().progress.at("std").events.at("get_keycard").start = 2;
  EXPECT_FALSE(events().IsEventDone("get_keycard"));
  EXPECT_TRUE(events().IsEventStart("get_keycard"));
}

TEST_F(ProgressEventsTest, OnlyTheCurrentTypesSetIsUsed) {
  // Playing "ext" makes it current. Both sets hold an event of this name, so a mark in the wrong
  // one would show.
  rules.Play("ext", {"opn_mediumsstudy"});
  events().SetEventDone("opn_mediumsstudy");
  EXPECT_EQ(rules.record().progress.at("ext").events.at("opn_mediumsstudy").done, 1);
  EXPECT_EQ(rules.record().progress.at("std").events.at("opn_mediumsstudy").done, 0);
}

TEST_F(ProgressEventsTest, EventsWithoutAnEntryAreIgnoredWithATrace) {
  events().SetEventDone("win_nowhere");
  events().SetEventStart("win_nowhere");
  EXPECT_FALSE(events().IsEventDone("win_nowhere"));
  EXPECT_FALSE(events().IsEventStart("win_nowhere"));
  // The failed calls must not have slipped a new entry into the record.
  EXPECT_EQ(rules.record().progress.at("std").events.count("win_nowhere"), 0u);
  EXPECT_TRUE(rules.platform().log().Contains(
      "SetEventDone( 'win_nowhere' ): the event has no progress entry"));
  EXPECT_TRUE(rules.platform().log().Contains("SetEventStart( 'win_nowhere' )"));
}

TEST_F(ProgressEventsTest, ParentsSkipEmptyNamesAndUseTheFirstRow) {
  struct Case {
    std::vector<const char*> done;
    const char* event;
    bool expected;
  };
  // Only the direct parents count: get_keycard is open once opn_mediumsstudy is done, although
  // beg_level1 before it is not.
  const std::vector<Case> cases = {
      {{}, "beg_level1", true},              // {""}: no prerequisite
      {{}, "not_in_the_walkthrough", true},  // no row
      {{}, "opn_mediumsstudy", false},
      {{"beg_level1"}, "opn_mediumsstudy", true},
      {{"opn_mediumsstudy"}, "get_keycard", true},  // a trailing "" is skipped
      {{"get_keycard"}, "use_keycard", false},      // "" in the middle, then not done
      {{"get_keycard", "opn_mediumsstudy"}, "use_keycard", true},
      {{}, "use_twice", false},  // the second row does not count
      {{"get_keycard"}, "use_twice", true},
      {{}, "get_unlisted_parent", false},  // a parent without entry is not done
      {{}, "get_collect2_obj_24", true},   // a row without a list
  };
  for (const Case& c : cases) {
    // Clears the marks of the previous case, so that each case starts from its own done list.
    for (auto& [name, entry] : rules.record().progress.at("std").events) entry.done = 0;
    for (const char* d : c.done) events().SetEventDone(d);
    // For use_keycard with just get_keycard done, the walk passes the first parent, skips "" and
    // fails at opn_mediumsstudy.
    EXPECT_EQ(cmn().IsParentEventsDone(c.event), c.expected) << c.event;
  }
}

TEST_F(ProgressEventsTest, WithoutACurrentTypeEveryOperationTracesAndAnswersFalse) {
  rules.hubs().prg.current.reset();
  events().SetEventDone("beg_level1");
  events().SetEventStart("beg_level1");
  EXPECT_FALSE(events().IsEventDone("beg_level1"));
  EXPECT_FALSE(events().IsEventStart("beg_level1"));
  EXPECT_FALSE(events().IsParentEventsDone("beg_level1"));
  // With a current type an event without a row answers true. Here it answers false, so the type is
  // checked before the row.
  EXPECT_FALSE(events().IsParentEventsDone("not_in_the_walkthrough"));
  // There is no fallback to "std" when no type is current.
  EXPECT_EQ(rules.record().progress.at("std").events.at("beg_level1").done, 0);
  EXPECT_TRUE(
      rules.platform().log().Contains("SetEventDone( 'beg_level1' ): no progress type is current"));
  EXPECT_TRUE(rules.platform().log().Contains(
      "IsParentEventsDone( 'beg_level1' ): no progress type is current"));

  // A current type whose set the profile lacks is treated the same way.
  rules.hubs().prg.current = "exp";
  EXPECT_FALSE(events().IsEventDone("beg_level1"));
  EXPECT_TRUE(rules.platform().log().Contains("the profile has no progress set 'exp'"));
}

}  // namespace
}  // namespace game
