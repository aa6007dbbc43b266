/*
 * Checks how text settings become the bot's configuration. ReadFrom hands ReadBotConfig a lookup
 * over a map and a sink for trace lines, and returns the configuration together with the traces,
 * so a test can see both the value used and whether a bad text was reported. Missing keys fall
 * back silently, while unreadable numbers fall back with a trace.
 */
#include "game/shared/cheater/bot/bot_config.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using game::bot::BotConfig;
using game::bot::ReadBotConfig;

struct Read {
  BotConfig config;
  std::vector<std::string> traces;
};

Read ReadFrom(const std::map<std::string, std::string>& keys) {
  Read out;
  out.config = ReadBotConfig(
      [&keys](std::string_view key) {
        auto it = keys.find(std::string(key));
        // A missing key reads as an empty string, so the reader cannot tell it from a key set to
        // nothing.
        return it == keys.end() ? std::string() : it->second;
      },
      [&out](const std::string& line) { out.traces.push_back(line); });
  return out;
}

TEST(BotConfig, NoKeysGiveTheDefaults) {
  const Read r = ReadFrom({});
  EXPECT_TRUE(r.config.no_hint_skip);
  EXPECT_DOUBLE_EQ(r.config.step_wait_time, 1.5);
  EXPECT_DOUBLE_EQ(r.config.lock_wait_time, 0.4);
  EXPECT_DOUBLE_EQ(r.config.clicks_before_fake, 4);
  EXPECT_DOUBLE_EQ(r.config.clicks_before_stop, 6);
  EXPECT_DOUBLE_EQ(r.config.game_lock_check_max, 30);
  EXPECT_DOUBLE_EQ(r.config.game_prg_repeats_count, 100);
  EXPECT_DOUBLE_EQ(r.config.use_place_clicks, 1);
  EXPECT_DOUBLE_EQ(r.config.hint_screenshot_time, -1);
  EXPECT_DOUBLE_EQ(r.config.all_objs_touch, 1);
  EXPECT_DOUBLE_EQ(r.config.speed, 5);
  EXPECT_DOUBLE_EQ(r.config.start, 0);
  EXPECT_DOUBLE_EQ(r.config.force_quit, 0);
  EXPECT_FALSE(r.config.allow_skip);
  EXPECT_FALSE(r.config.use_alternate_progress);
  EXPECT_TRUE(r.traces.empty());
}

TEST(BotConfig, ReadsEachKindStrictly) {
  struct Case {
    const char* key;
    const char* text;
    bool flag_on;
  };
  for (const Case& c : std::vector<Case>{{"bot.allow_skip", "true", true},
                                         {"bot.allow_skip", "1", false},
                                         {"bot.allow_skip", "TRUE", false},
                                         {"bot.allow_skip", "", false}}) {
    EXPECT_EQ(ReadFrom({{c.key, c.text}}).config.allow_skip, c.flag_on) << c.text;
  }
  // This flag is on by default, so turning it off proves that the key was read.
  EXPECT_FALSE(ReadFrom({{"bot.no_hint_skip", "false"}}).config.no_hint_skip);
  const Read numbers = ReadFrom({{"bot.step_wait_time", "0.25"}, {"bot.force_quit", "2"}});
  EXPECT_DOUBLE_EQ(numbers.config.step_wait_time, 0.25);
  EXPECT_DOUBLE_EQ(numbers.config.force_quit, 2);
}

TEST(BotConfig, ANumberThatIsNoNumberKeepsItsDefaultWithATrace) {
  // The whole text must be a number: "1.5s" begins with the default value itself, so there the
  // trace is what shows the refusal. A C-style parse would accept "nan" and skip the blank in "
  // 2".
  for (const char* text : {"fast", "1.5s", "nan", " 2"}) {
    const Read r = ReadFrom({{"bot.step_wait_time", text}});
    EXPECT_DOUBLE_EQ(r.config.step_wait_time, 1.5) << text;
    ASSERT_EQ(r.traces.size(), 1u) << text;
    EXPECT_NE(r.traces[0].find("bot.step_wait_time"), std::string::npos);
  }
}

}  // namespace
