#pragma once
// The options of a `hog` run beyond the engine's own (ParsePlatformArgs):
//   --headless            no window, no sound
//   --seconds N           run N seconds (headless default 1; windowed: until closed)
//   --screenshot FILE     with --headless: a PNG of the last frame
//   --scene FILE          scene data loaded under the level root before running
//   --start POINT [PARAM] developer start: a level switch to that start point
//   --cheat               cheat build
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/log.h"

namespace presenter {

struct RunOptions {
  bool headless = false;
  std::optional<double> seconds;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> scene;
  // The start trigger, built and checked by the strict parser.
  std::optional<std::string> start_trigger;
  bool cheat = false;
};

// Refuses (a trace line, nullopt) an unknown option, a missing or bad value,
// a start point the start trigger cannot carry, and a screenshot without
// --headless.
std::optional<RunOptions> ParseRunOptions(std::span<const std::string> args, platform::Log& log);

}  // namespace presenter
