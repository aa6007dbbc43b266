#pragma once
// How one run of the engine is set up: where its data and assets live, what
// device it pretends to be, and whether the log goes to stderr too.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/device_info.h"
#include "platform/log.h"

namespace platform {

struct PlatformOptions {
  std::filesystem::path data_dir;     // profiles, settings, log
  std::filesystem::path assets_root;  // the folder that "assets/..." names
  DeviceProfile device;
  bool echo_log = false;
  std::uint64_t seed = 5489;
};

// $XDG_DATA_HOME/hog, else ~/.local/share/hog, else a folder under the
// system's temporary folder.
std::filesystem::path DefaultDataDir();

// Reads --data-dir DIR, --assets DIR, --seed N, --verbose and the device
// options (--platform, --device, --model, --os-version, --screen) over
// `base`. Unknown options are left for the caller in `rest`. A bad value is a
// trace line and nullopt.
std::optional<PlatformOptions> ParsePlatformArgs(std::span<const std::string> args,
                                                 PlatformOptions base, Log& log,
                                                 std::vector<std::string>* rest = nullptr);

}  // namespace platform
