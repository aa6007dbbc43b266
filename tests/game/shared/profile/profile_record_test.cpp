/*
 * Turns saved JSON into a ProfileRecord and back again, checking that the trip loses nothing and
 * that bad input never spreads. A full sample record serves both the round trip and the damage
 * cases; the latter spoil one value at a time and compare the outcome with the same record lacking
 * that value. Reading takes a log, which stays empty for sound input and names the field when a
 * value is replaced. Results are compared as dumped text, because equality of JSON values would
 * let 3 and 3.0 pass as the same.
 */
#include "game/shared/profile/profile_record.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

using platform::Value;

// A saved record with every kind of field, and unknown fields at each level.
Value SavedRecord() {
  // Some numbers are written on purpose as reals, such as stage 2.0 beside state 3, so that a
  // reader which converts the kind is caught. Unknown fields such as build, newer_switch and later
  // sit inside known sections, not only at the top.
  return Value::parse(R"({
    "project": {"name": "Game", "version": "1.2", "build": 7},
    "gamemode": 3,
    "gamemode_custom": {"skip": false, "hint": true, "cursor": false, "plus_inv": true,
                        "sparkle_area": false, "tutorial": true, "tasks": false, "text": true,
                        "hint_value": 42.5, "skip_value": 15.0, "newer_switch": true},
    "inventory_autohide": true,
    "currentprogress": "ext",
    "progress": {
      "std": {"common": {"gamestart": true, "gamewin": false, "chapter": "level2",
                         "currentroom": "rm_villagesquare", "hinttimer": 0.25, "later": 1},
              "opn_villagesquare": {"done": 1, "start": 0},
              "win_mglock": {"done": 0, "start": 1, "skiptimer": 0.5, "time_passing": 12.0,
                             "skip_clk": true, "difficulty": 1, "state": 3, "stage": 2.0},
              "ho_scene_state": 4},
      "scr": {"common": {"gamestart": false, "gamewin": true, "chapter": "levelscr",
                         "hinttimer": 0.0},
              "mysteryroom": {"slot": 2}, "hint_clk": true,
              "win_homedium": {"done": 1, "start": 1, "found": [{"a": 1}], "unmark": {"x": 1},
                               "hint_clk": false, "use_object": true, "anm_map": {"m": 1}}}
    },
    "task_current": "task1_2",
    "tutorial": {"done": 0, "start": 1, "state": "x"},
    "achievements": {"ho_one_min": {"done": 1}, "count": {"win_mg": 2}},
    "collectibles2": {"count": 3},
    "collect": {"objects_name": ["001"]},
    "investigation": 1,
    "level1_progress_count": 4, "level2_progress_count": 0,
    "level3_progress_count": 0, "levelext_progress_count": 2,
    "bonusunlock": true, "secretunlock": false,
    "expedition": {"current_page": 8},
    "strategy_guide_page": -1,
    "bbt": {"bbt_a": 2}, "wrongapply": {"wa": 1},
    "hint_counter": 9,
    "complete_all_progress": {"main_game": {"done": true}},
    "complete_all_progress_send_event": true,
    "moregameIsOpen": true, "game_door": false,
    "bot": {"step": 5},
    "minibackpostfix": {"std": {"rm_hall": "_night"}},
    "MOD_MASTERSCR_GOTO_ROOM": false, "is_scr": true,
    "from_a_newer_version": {"int": 3, "real": 3.0, "bool": true, "list": [1, 1.5, false]}
  })");
}

// The single checks show where values land in the record; the comparison at the end covers every
// field, including those with no check of their own.
TEST(ProfileRecordTest, RoundTripKeepsUnknownFieldsAndNumberKinds) {
  platform::Log log;
  const Value saved = SavedRecord();
  const ProfileRecord r = ProfileRecordFromValue(saved, log);
  // An empty log means that no field was taken for damaged. The first line is fetched only if the
  // check fails, so it is never asked of an empty log.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

  EXPECT_EQ(r.gamemode, 3);
  EXPECT_FALSE(r.gamemode_custom.cursor);
  EXPECT_DOUBLE_EQ(r.gamemode_custom.hint_value, 42.5);
  ASSERT_TRUE(r.project.has_value());
  EXPECT_EQ(r.project->version, "1.2");
  const ProgressSet& std_set = r.progress.at("std");
  EXPECT_EQ(std_set.common.currentroom, "rm_villagesquare");
  EXPECT_EQ(std_set.events.at("opn_villagesquare").done, 1);
  EXPECT_EQ(std_set.events.at("win_mglock").difficulty, 1);
  // The record has no member of its own for an event's state, so it is kept among the extra fields
  // and written back from there.
  EXPECT_EQ(std_set.events.at("win_mglock").extra["state"], 3);
  // This flag stands directly in the progress set, beside the events; the one inside win_homedium
  // belongs to that event.
  EXPECT_EQ(r.progress.at("scr").hint_clk, true);
  EXPECT_EQ(r.expedition->current_page, 8);
  // In the file this is an object with a done field; the record holds just the boolean and the
  // writer has to build the object again.
  EXPECT_EQ(r.complete_all_progress->at("main_game"), true);
  EXPECT_EQ(r.MOD_MASTERSCR_GOTO_ROOM, Value(false));

  // Compared as text, so 3 and 3.0 and true stay three different things.
  EXPECT_EQ(ProfileRecordToValue(r).dump(), saved.dump());
}

// An empty object is a valid record: each missing field takes its default without a trace, and
// optional sections stay empty instead of being filled with defaults.
TEST(ProfileRecordTest, EmptyRecordGetsTheDefaults) {
  platform::Log log;
  const ProfileRecord r = ProfileRecordFromValue(Value::object(), log);
  EXPECT_EQ(r.gamemode, 0);
  EXPECT_TRUE(r.gamemode_custom.sparkle_area);
  EXPECT_DOUBLE_EQ(r.gamemode_custom.skip_value, 60.0);
  EXPECT_EQ(r.currentprogress, "std");
  EXPECT_EQ(r.task_current, "none");
  EXPECT_EQ(r.investigation, 1);
  EXPECT_FALSE(r.project.has_value());
  EXPECT_FALSE(r.tutorial.has_value());
  EXPECT_TRUE(r.progress.empty());
  EXPECT_TRUE(log.Lines().empty());
}

// One way to spoil the sample record: where, with what, and which words the log must then contain.
struct Damage {
  const char* path;  // JSON pointer into the saved record
  Value bad;
  const char* trace;  // part of the trace line
};

// Holds no state; it only gives the parameterised test its own suite.
class ProfileRecordDamageTest : public ::testing::TestWithParam<Damage> {};

// Each damaged value is replaced by what the record would hold without it.
TEST_P(ProfileRecordDamageTest, DamagedValueIsReplacedWithATrace) {
  const Damage& d = GetParam();
  Value saved = SavedRecord();
  const Value::json_pointer where(d.path);
  // Indexing by pointer creates a member that is not there yet. That matters for /progress/ext,
  // which the sample record lacks.
  saved[where] = d.bad;
  Value without = SavedRecord();
  // The last step of the path is erased from its parent object, so for /bbt/bbt_a the key bbt_a
  // goes from bbt. Where the key does not exist, as with /progress/ext, nothing is removed and the
  // record stays as it was.
  without[where.parent_pointer()].erase(where.back());

  // The damaged read has a log to itself, so the trace found below cannot come from reading the
  // other record.
  platform::Log log;
  const Value read = ProfileRecordToValue(ProfileRecordFromValue(saved, log));
  platform::Log quiet;
  const Value expected = ProfileRecordToValue(ProfileRecordFromValue(without, quiet));
  // Whole records are compared, so damage to one field must leave all its neighbours untouched as
  // well.
  EXPECT_EQ(read.dump(), expected.dump());
  EXPECT_TRUE(log.Contains(d.trace)) << (log.Lines().empty() ? "no trace" : log.Lines().back());
}

// Many rows sit just past an accepted value: page 9 where the sample has 8, guide page -2 where it
// has -1, done 2 where it has 0 and 1. The four gamemode rows cover a number naming no mode, a
// real, a boolean and a text; 1.0 is refused although its value would fit.
INSTANTIATE_TEST_SUITE_P(
    Fields, ProfileRecordDamageTest,
    ::testing::Values(
        Damage{"/gamemode", 7, "'profile.gamemode'"},
        Damage{"/gamemode", 1.0, "'profile.gamemode'"},
        Damage{"/gamemode", true, "'profile.gamemode'"},
        Damage{"/gamemode", "1", "'profile.gamemode'"},
        Damage{"/inventory_autohide", 1, "'profile.inventory_autohide'"},
        Damage{"/currentprogress", 5, "'profile.currentprogress'"},
        Damage{"/gamemode_custom/hint_value", 500, "'gamemode_custom.hint_value'"},
        Damage{"/gamemode_custom/cursor", "no", "'gamemode_custom.cursor'"},
        Damage{"/progress/std/common/hinttimer", 3.5, "'progress.std.common.hinttimer'"},
        Damage{"/progress/std/common/chapter", Value::array(), "'progress.std.common.chapter'"},
        Damage{"/progress/std/opn_villagesquare/done", 2, "'progress.std.opn_villagesquare.done'"},
        Damage{"/progress/std/win_mglock/skiptimer", -1, "'progress.std.win_mglock.skiptimer'"},
        Damage{"/progress/ext", 5, "'profile.progress.ext'"},
        Damage{"/expedition/current_page", 9, "'expedition.current_page'"},
        Damage{"/strategy_guide_page", -2, "'profile.strategy_guide_page'"},
        Damage{"/bbt/bbt_a", "x", "'profile.bbt.bbt_a'"},
        Damage{"/complete_all_progress/main_game", true, "main_game"},
        Damage{"/MOD_MASTERSCR_GOTO_ROOM", true, "'profile.MOD_MASTERSCR_GOTO_ROOM'"},
        Damage{"/level1_progress_count", 1e30, "'profile.level1_progress_count'"},
        Damage{"/tutorial", 1, "'profile.tutorial'"}));

// The counts are kept by chapter name, also of a chapter this version does
// not know, and written back under the same keys.
TEST(ProfileRecordTest, ProgressCountsAreReadAndWrittenByChapterName) {
  platform::Log log;
  const Value saved = Value::parse(R"({"level1_progress_count": 4, "level7_progress_count": 5,
                                      "_progress_count": 6, "progress_counts": 7})");
  const ProfileRecord r = ProfileRecordFromValue(saved, log);
  EXPECT_TRUE(log.Lines().empty());
  // The chapter name is what stands before "_progress_count": level1_progress_count gives level1
  // with 4. With nothing before it there is no name, and progress_counts does not have that
  // ending, so neither becomes a count.
  EXPECT_EQ(r.progress_count, (NameMap<int>{{"level1", 4}, {"level7", 5}}));
  // A key of no chapter's form is an unknown field, kept as it stands.
  EXPECT_EQ(r.extra, (Value{{"_progress_count", 6}, {"progress_counts", 7}}));
  const Value written = ProfileRecordToValue(r);
  for (const char* key :
       {"level1_progress_count", "level7_progress_count", "_progress_count", "progress_counts"})
    EXPECT_EQ(written[key], saved[key]) << key;
}

// A list in place of the record yields the same defaults as an empty object, but this time with a
// trace, so the two cases can be told apart in the log.
TEST(ProfileRecordTest, RecordThatIsNoRecordGivesTheDefaults) {
  platform::Log log;
  const ProfileRecord r = ProfileRecordFromValue(Value::array({1, 2}), log);
  EXPECT_EQ(r.gamemode, 0);
  EXPECT_TRUE(r.progress.empty());
  EXPECT_TRUE(log.Contains("is not a record"));
}

}  // namespace
}  // namespace game
