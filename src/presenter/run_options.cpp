/*
 * Walks the arguments once from left to right, each option taking the words it needs from those
 * that follow. The first refusal writes one log line and gives up the whole parse, so no
 * half-filled options come back. A repeated option overwrites its earlier value.
 */
#include "presenter/run_options.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace presenter {
namespace {

std::optional<double> Seconds(const std::string& text) {
  double s = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), s);
  // The number must use up the whole text, so "5s" fails with the end short of the "s". from_chars
  // also accepts "inf" and "nan", hence the finite check.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(s) || s < 0)
    return std::nullopt;
  return s;
}

bool IsOption(const std::string& arg) { return arg.starts_with("--"); }

}  // namespace

std::optional<RunOptions> ParseRunOptions(std::span<const std::string> args, platform::Log& log) {
  RunOptions out;
  auto refuse = [&log](const std::string& why) {
    log.Write(fmt::format("hog: {}", why));
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Only a leading "--" marks an option, so "-1" counts as a value and is refused later, by
    // Seconds.
    const bool has_value = i + 1 < args.size() && !IsOption(args[i + 1]);
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--cheat") {
      out.cheat = true;
    } else if (arg == "--editor") {
      out.editor = true;
    } else if (arg == "--seconds" || arg == "--screenshot" || arg == "--scene") {
      if (!has_value) return refuse(fmt::format("{} needs a value", arg));
      const std::string& value = args[++i];
      if (arg == "--seconds") {
        out.seconds = Seconds(value);
        if (!out.seconds)
          return refuse(fmt::format("--seconds: '{}' is not a number of seconds", value));
      } else if (arg == "--screenshot") {
        out.screenshot = value;
      } else {
        out.scene = value;
      }
    } else if (arg == "--start") {
      if (!has_value) return refuse("--start needs a start point");
      const std::string point = args[++i];
      std::optional<std::string> param;
      // In "--start p1 --cheat" the parameter stays unset and "--cheat" is read on the next turn.
      if (i + 1 < args.size() && !IsOption(args[i + 1])) param = args[++i];
      // Each word on its own: a quote in one must never end up inside the other.
      out.start = platform::StartTrigger::Make(point, param);
      if (!out.start)
        return refuse(fmt::format("--start: '{}'{} is not a valid start (letters, digits, _ only)",
                                  point, param ? fmt::format(" '{}'", *param) : ""));
    } else {
      return refuse(fmt::format("unknown option '{}'", arg));
    }
  }
  // Checked after the loop, so the two options may come in either order.
  if (out.screenshot && !out.headless) return refuse("--screenshot needs --headless");
  return out;
}

}  // namespace presenter
