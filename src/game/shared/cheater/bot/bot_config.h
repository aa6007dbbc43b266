#pragma once
// The test bot's settings, read once at its set-up from the configuration
// keys "bot." + name. An empty or missing value takes the default; a flag is
// on exactly when its text is "true".
#include <functional>
#include <string>
#include <string_view>

namespace game::bot {

struct BotConfig {
  bool no_hint_skip = true;
  double step_wait_time = 1.5;
  double lock_wait_time = 0.4;
  double clicks_before_fake = 4;
  double clicks_before_stop = 6;
  double game_lock_check_max = 30;
  double game_prg_repeats_count = 100;
  double use_place_clicks = 1;
  bool allow_skip = false;
  double screenshot_steps_wait = 0;
  bool hint_on_step = false;
  double hint_screenshot_time = -1;
  double all_objs_touch = 1;
  double speed = 5;
  double start = 0;
  bool stop_on_mg = false;
  double force_quit = 0;
  double map_open = 0;
  bool auto_bonus = false;
  bool tutorial_skip = false;
  bool ho_skip = false;
  bool get_collect = false;
  bool get_screensaver = false;
  bool use_alternate_progress = false;
};

// Answers the configuration text under a full key ("" when not set).
using ConfigText = std::function<std::string(std::string_view key)>;
using TraceFn = std::function<void(const std::string& line)>;

// A number setting whose text is not a number takes its default, with a
// trace line.
BotConfig ReadBotConfig(const ConfigText& text, const TraceFn& trace);

// The key of a setting: "bot." + name.
std::string BotKey(std::string_view name);

}  // namespace game::bot
