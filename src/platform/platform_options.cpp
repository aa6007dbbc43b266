/*
 * Turns environment variables and command-line words into the settings of a run: the parser
 * changes its own copy of the base options and gathers the device words, which ParseDeviceArgs
 * reads in one go after the loop.
 */
#include "platform/platform_options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace platform {

std::filesystem::path DefaultDataDir() {
  // A variable that is set but empty counts as not set.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "hog";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "hog";
  // On an error the temporary folder comes back as an empty path, which leaves the relative path
  // "hog".
  std::error_code ec;
  return std::filesystem::temp_directory_path(ec) / "hog";
}

namespace {

bool IsDeviceOption(std::string_view a) {
  return a == "--platform" || a == "--device" || a == "--model" || a == "--os-version" ||
         a == "--screen";
}

}  // namespace

std::optional<PlatformOptions> ParsePlatformArgs(std::span<const std::string> args,
                                                 PlatformOptions base, Log& log,
                                                 std::vector<std::string>* rest) {
  std::vector<std::string> device_args;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A word starting with two dashes is the next option and not a value; "-5" does count as a
    // value, and --seed then refuses it.
    const bool has_value = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    if (a == "--verbose") {
      base.echo_log = true;
    } else if (a == "--data-dir" || a == "--assets" || a == "--seed") {
      if (!has_value) {
        log.Write("command line: " + a + " needs a value");
        return std::nullopt;
      }
      const std::string& v = args[++i];
      if (a == "--data-dir") base.data_dir = v;
      if (a == "--assets") base.assets_root = v;
      if (a == "--seed") {
        std::uint64_t seed = 0;
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
        // from_chars stops at the first character it cannot use, so the end is tested too: "12x"
        // would otherwise pass as 12.
        if (ec != std::errc() || p != v.data() + v.size()) {
          log.Write("command line: --seed takes a whole number, not '" + v + "'");
          return std::nullopt;
        }
        base.seed = seed;
      }
    } else if (IsDeviceOption(a)) {
      device_args.push_back(a);
      if (has_value) device_args.push_back(args[++i]);
    } else if (rest) {
      rest->push_back(a);
    }
  }
  auto device = ParseDeviceArgs(device_args, base.device, log);
  if (!device) return std::nullopt;
  base.device = *device;
  return base;
}

}  // namespace platform
