#pragma once
// `--native-show NAME` (repeatable): port dialogs that the native side's
// stand-in opens once the port layer is up, so every notice can be seen.
#include <optional>
#include <string>
#include <vector>

#include "platform/log.h"

namespace app {

struct NativeShows {
  std::vector<std::string> names;
  std::vector<std::string> rest;  // the other arguments, in order
};

// Refuses (a trace line, nullopt) a missing name or one that is not a word
// of lower-case letters, digits and _.
std::optional<NativeShows> TakeNativeShows(const std::vector<std::string>& args,
                                           platform::Log& log);

}  // namespace app
