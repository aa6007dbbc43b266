#pragma once
// The options of a `hog` run beyond the engine's own (ParsePlatformArgs):
//   --headless            no window, no sound
//   --seconds N           run N seconds (headless default 1; windowed: until closed)
//   --screenshot FILE     with --headless: a PNG of the last frame
//   --scene FILE          scene data loaded under the level root before running
//   --start POINT [PARAM] developer start: a level switch to that start point
//   --cheat               cheat build
//   --editor              editor build (with --cheat: the developer's set-up)
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/log.h"
#include "platform/start_trigger.h"

namespace presenter {

struct RunOptions {
  bool headless = false;
  std::optional<double> seconds;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> scene;
  std::optional<platform::StartTrigger> start;
  bool cheat = false;
  bool editor = false;
};

// Refuses (a trace line, nullopt) an unknown option, a missing or bad value,
// a start point or parameter that is not a word of letters, digits and _, and a screenshot without
// --headless.
std::optional<RunOptions> ParseRunOptions(std::span<const std::string> args, platform::Log& log);

}  // namespace presenter
