/*
 * Checks the room's saved record on a bare ProgressSet and a log, with no scene or menu world.
 * EnsureRecord comes first: it gives the set its mysteryroom value and returns the index of each
 * list, counted from 1. PrepareWinEntries and SweepWins then work on the events of that same set,
 * and the sweep also notes won modules in the record's state array.
 */
#include "game/levels/menu/rm_mysteryroom/mysteryroom_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/platform/log_lines.h"

namespace {

using game::ProgressSet;
using platform::Value;
namespace mr = game::mysteryroom;

TEST(MysteryRoomRecord, FirstEntryCreatesTheRecordAndEveryWinEntry) {
  ProgressSet scr;
  platform::Log log;
  const mr::ReplayIndexes at =
      mr::EnsureRecord(scr, {.log = log, .mg_length = 13, .ho_length = 14});
  EXPECT_EQ(at.mg, 1);
  EXPECT_EQ(at.ho, 1);
  ASSERT_TRUE(scr.mysteryroom.has_value());
  EXPECT_EQ(*scr.mysteryroom,
            (Value{{"current", Value{{"mg", 1}, {"ho", 1}}}, {"state", Value::array()}}));
  // A set with no record yet is a normal first entry, so nothing is logged, unlike the damaged
  // records below.
  EXPECT_TRUE(log.Lines().empty());

  const std::vector<std::string> wins = {"win_mglock", "win_homediumagatha"};
  EXPECT_TRUE(mr::PrepareWinEntries(scr, wins).empty());
  for (const std::string& win : wins) {
    ASSERT_TRUE(scr.events.contains(win));
    EXPECT_EQ(scr.events[win].done, 0);
    EXPECT_EQ(scr.events[win].start, 0);
  }
  scr.events["win_mglock"].start = 1;
  scr.events["win_mglock"].skiptimer = 0.5;
  // The returned names are the entries already started. Only win_mglock has start 1, and preparing
  // it again must not wipe its skiptimer.
  EXPECT_EQ(mr::PrepareWinEntries(scr, wins), std::vector<std::string>{"win_mglock"});
  EXPECT_EQ(scr.events["win_mglock"].skiptimer, 0.5);

  // 14 equals ho_length, the highest index accepted, so the next EnsureRecord reads it back
  // instead of falling to 1.
  mr::WriteIndex(scr, "ho", 14);
  EXPECT_EQ(mr::EnsureRecord(scr, {.log = log, .mg_length = 13, .ho_length = 14}).ho, 14);
}

TEST(MysteryRoomRecord, BadSavedRecordsCountAsTheFirstEntries) {
  struct Row {
    const char* why;
    Value record;
    int mg;
    int ho;
    int traces;
  };
  // Each unusable index falls back to 1 with its own trace: 14 of 13 and 15 of 14 give two. Text
  // and booleans are not converted, so "3" is refused as well. When current itself is missing or
  // unreadable, there is one trace for both.
  const std::vector<Row> rows = {
      {"kept", Value{{"current", Value{{"mg", 13}, {"ho", 2}}}, {"state", Value::array()}}, 13, 2,
       0},
      {"past the lists", Value{{"current", Value{{"mg", 14}, {"ho", 15}}}}, 1, 1, 2},
      {"wrong types", Value{{"current", Value{{"mg", "3"}, {"ho", true}}}}, 1, 1, 2},
      {"no current", Value{{"state", Value::array()}}, 1, 1, 1},
      {"current not a record", Value{{"current", 4}}, 1, 1, 1},
      {"record not a record", Value("mysteryroom"), 1, 1, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    ProgressSet scr;
    scr.mysteryroom = row.record;
    platform::Log log;
    const mr::ReplayIndexes at =
        mr::EnsureRecord(scr, {.log = log, .mg_length = 13, .ho_length = 14});
    EXPECT_EQ(at.mg, row.mg);
    EXPECT_EQ(at.ho, row.ho);
    EXPECT_EQ(static_cast<int>(log.Lines().size()), row.traces);
    EXPECT_TRUE(scr.mysteryroom->is_object());
  }
}

TEST(MysteryRoomRecord, WonReplaysAreSweptOnceKeepingTheirOtherFields) {
  ProgressSet scr;
  platform::Log log;
  mr::EnsureRecord(scr, {.log = log, .mg_length = 2, .ho_length = 1});
  const auto entry = [&](const char* event, int done, int start) -> game::ProgressEntry& {
    game::ProgressEntry& e = scr.events[event];
    e.done = done;
    e.start = start;
    return e;
  };
  entry("win_mglock", 1, 1).skiptimer = 0.25;
  entry("opn_mglock", 1, 1);
  // Started but not won: the sweep has to leave start at 1, or a replay in progress would be lost.
  entry("win_mgstash", 0, 1);
  // There is no opn_desk beside this win, and the sweep must not create one.
  entry("win_desk", 1, 1);
  const std::vector<game::ReplaySceneRow> rows = {
      {"mg_mglock", "level1"}, {"mg_mgstash", "level1"}, {"ho_desk", "level1"}};
  mr::SweepWins(scr, rows);
  // A second win of a module already noted: its entry is reset again, but state still lists
  // mg_mglock once.
  scr.events["win_mglock"].done = 1;
  mr::SweepWins(scr, rows);

  EXPECT_EQ(scr.events["win_mglock"].done, 0);
  EXPECT_EQ(scr.events["win_mglock"].start, 0);
  EXPECT_EQ(scr.events["win_mglock"].skiptimer, 0.25);
  EXPECT_EQ(scr.events["opn_mglock"].done, 0);
  EXPECT_EQ(scr.events["win_mgstash"].start, 1);
  EXPECT_FALSE(scr.events.contains("opn_desk"));
  EXPECT_EQ((*scr.mysteryroom)["state"], (Value{"mg_mglock", "ho_desk"}));
}

}  // namespace
