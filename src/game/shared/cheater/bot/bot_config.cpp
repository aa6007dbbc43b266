/*
 * Fills a BotConfig from text by running through one table that ties each setting's name to its
 * field. The type of the field decides how the text is read, as a flag or through ParseNumber.
 * Since the struct starts with its defaults, a setting that is skipped or rejected simply keeps
 * its own.
 */
#include "game/shared/cheater/bot/bot_config.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <variant>

namespace game::bot {

namespace {

struct Setting {
  std::string_view name;
  // Pointers to members, so the table can be constant and be applied to whichever BotConfig is
  // being filled.
  std::variant<bool BotConfig::*, double BotConfig::*> field;
};

// A new setting needs an entry here and a larger array size; a field without an entry stays at its
// default whatever the configuration says.
constexpr std::array<Setting, 24> kSettings = {{
    {"no_hint_skip", &BotConfig::no_hint_skip},
    {"step_wait_time", &BotConfig::step_wait_time},
    {"lock_wait_time", &BotConfig::lock_wait_time},
    {"clicks_before_fake", &BotConfig::clicks_before_fake},
    {"clicks_before_stop", &BotConfig::clicks_before_stop},
    {"game_lock_check_max", &BotConfig::game_lock_check_max},
    {"game_prg_repeats_count", &BotConfig::game_prg_repeats_count},
    {"use_place_clicks", &BotConfig::use_place_clicks},
    {"allow_skip", &BotConfig::allow_skip},
    {"screenshot_steps_wait", &BotConfig::screenshot_steps_wait},
    {"hint_on_step", &BotConfig::hint_on_step},
    {"hint_screenshot_time", &BotConfig::hint_screenshot_time},
    {"all_objs_touch", &BotConfig::all_objs_touch},
    {"speed", &BotConfig::speed},
    {"start", &BotConfig::start},
    {"stop_on_mg", &BotConfig::stop_on_mg},
    {"force_quit", &BotConfig::force_quit},
    {"map_open", &BotConfig::map_open},
    {"auto_bonus", &BotConfig::auto_bonus},
    {"tutorial_skip", &BotConfig::tutorial_skip},
    {"ho_skip", &BotConfig::ho_skip},
    {"get_collect", &BotConfig::get_collect},
    {"get_screensaver", &BotConfig::get_screensaver},
    {"use_alternate_progress", &BotConfig::use_alternate_progress},
}};

// The whole text must be a finite number.
std::optional<double> ParseNumber(const std::string& text) {
  double value = 0.0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // "1.5x" stops before the end and is refused, as is a leading space or plus sign. "inf" and
  // "nan" do parse, hence the finite check.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string BotKey(std::string_view name) { return "bot." + std::string(name); }

BotConfig ReadBotConfig(const ConfigText& text, const TraceFn& trace) {
  BotConfig config;
  for (const Setting& s : kSettings) {
    const std::string value = text ? text(BotKey(s.name)) : std::string();
    if (value.empty()) continue;
    if (auto* flag = std::get_if<bool BotConfig::*>(&s.field)) {
      // Any other non-empty text, "1" or "True" included, turns the flag off, even one whose
      // default is on.
      config.*(*flag) = value == "true";
      continue;
    }
    auto number = std::get<double BotConfig::*>(s.field);
    if (std::optional<double> parsed = ParseNumber(value)) {
      config.*number = *parsed;
    } else if (trace) {
      trace("bot: setting " + BotKey(s.name) + " is not a number ('" + value +
            "'), its default stays");
    }
  }
  return config;
}

}  // namespace game::bot
