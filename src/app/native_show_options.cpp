/*
 * Splits the command line in two: the dialog names asked for by the option, which may be repeated,
 * and the other arguments, kept in order for the next parser.
 */
#include "app/native_show_options.h"

#include <algorithm>

#include <fmt/format.h>

namespace app {

namespace {

constexpr std::string_view kOption = "--native-show";

bool DialogName(const std::string& name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

}  // namespace

std::optional<NativeShows> TakeNativeShows(const std::vector<std::string>& args,
                                           platform::Log& log) {
  NativeShows out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != kOption) {
      out.rest.push_back(args[i]);
      continue;
    }
    // A name cannot hold a dash, so another option following directly is refused, not swallowed as
    // the name.
    if (i + 1 >= args.size() || !DialogName(args[i + 1])) {
      log.Write(fmt::format("hog: {} needs a dialog name (a-z, 0-9, _)", kOption));
      return std::nullopt;
    }
    out.names.push_back(args[++i]);
  }
  return out;
}

}  // namespace app
