/*
 * Covers the bookkeeping around the bot's steps: when a repeated event counts as stuck, which
 * event comes next, how often an event may force a quit, and how a run is summed up. All of it
 * works on plain values, and the state that lasts between calls is the chain of repeats and the
 * force quit record, which the caller saves and passes back in.
 */
#include "game/shared/cheater/bot/step_checks.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shared/cheater/bot/force_quit_record.h"
#include "game/shared/cheater/bot/run_report.h"

namespace {

using game::bot::NextEvent;
using game::bot::StepChain;

TEST(BotStepChecks, AnEventIsStuckAfterMoreThanTheRepeatsInARow) {
  // With a limit of 100 a fresh chain lets 101 checks pass and reports the 102nd. After another
  // event it is one fewer: 100 pass and the 101st is stuck, as if the change itself counted as the
  // first repeat.
  StepChain first;
  for (int i = 1; i <= 101; ++i) EXPECT_FALSE(first.Check("get_key", 100).stuck) << i;
  EXPECT_TRUE(first.Check("get_key", 100).stuck);
  StepChain after_other;
  after_other.Check("opn_hall", 100);
  for (int i = 1; i <= 100; ++i) EXPECT_FALSE(after_other.Check("get_key", 100).stuck) << i;
  EXPECT_TRUE(after_other.Check("get_key", 100).stuck);
  // Having no event is never stuck, even right after a stuck one.
  EXPECT_FALSE(after_other.Check(std::nullopt, 100).stuck);
}

TEST(BotStepChecks, TheNextEventSkipsDoneAndPassedOverEventsAndTheEmptyName) {
  const std::vector<std::string> order = {"", "get_a", "get_b", "get_c"};
  struct Case {
    std::set<std::string> done;
    std::set<std::string> passed;
    std::optional<std::string> next;
  };
  for (const Case& c : std::vector<Case>{{{}, {}, "get_a"},
                                         {{"get_a"}, {}, "get_b"},
                                         {{"get_a"}, {"get_b"}, "get_c"},
                                         {{"get_a", "get_c"}, {"get_b"}, std::nullopt},
                                         {{"get_a", "get_b", "get_c"}, {}, std::nullopt}}) {
    const std::set<std::string> done = c.done;
    // The order and the passed-over set go in as pointers, so both must outlive the call.
    EXPECT_EQ(NextEvent({.order = &order,
                         .done = [done](const std::string& e) { return done.count(e) > 0; },
                         .passed_over = &c.passed}),
              c.next);
  }
}

TEST(BotForceQuit, EachEventQuitsUpToTheLimitAndTheNextStartsAtOne) {
  using game::bot::NextForceQuit;
  std::optional<game::bot::ForceQuitRecord> saved;
  std::vector<int> counts;
  // With a limit of 2, get_a counts 1 and 2 and is then refused, noted here as 0. The refusal
  // leaves the saved record alone, and get_b, being another event, starts at 1.
  for (const char* event : {"get_a", "get_a", "get_a", "get_b"}) {
    auto next = NextForceQuit(saved, event, 2, "level1");
    counts.push_back(next ? next->count : 0);
    if (next) saved = next;
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(saved->level, "level1");
  // A limit of 0 switches forced quits off, even for an event with no record yet.
  EXPECT_FALSE(NextForceQuit(std::nullopt, "get_a", 0, "level1"));
  // The record in the profile: written, read back, and none when damaged.
  platform::Value bot = platform::Value::object();
  game::bot::WriteForceQuit(bot, {"get_a", 2, "level1"});
  auto read = game::bot::ReadForceQuit(bot);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->prg, "get_a");
  EXPECT_EQ(read->count, 2);
  EXPECT_FALSE(game::bot::ReadForceQuit(platform::Value::object()));
  // A number where the record should be is read as no record.
  EXPECT_FALSE(game::bot::ReadForceQuit(platform::Value{{"force_quit", 3}}));
}

TEST(BotReport, OneLineNamesOutcomePlaceEventReasonStepsAndSeconds) {
  // The reason is written without quotes and may hold spaces, so the line cannot be split at
  // spaces alone. Seconds keep one decimal.
  const std::string line = game::bot::FormatReport({.outcome = game::bot::RunOutcome::Stuck,
                                                    .place = "zz_cabinet",
                                                    .room = "rm_hall",
                                                    .event = "get_letter",
                                                    .reason = "no route from rm_hall to zz_x",
                                                    .steps = 12,
                                                    .game_seconds = 18.0});
  EXPECT_EQ(line,
            "bot: stuck place=zz_cabinet room=rm_hall event=get_letter reason=no route from "
            "rm_hall to zz_x steps=12 seconds=18.0");
}

}  // namespace
