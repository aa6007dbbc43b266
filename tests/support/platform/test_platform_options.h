#pragma once
// The platform options a test runs on: player data in "data" under the test's
// own folder, its assets folder ("assets" there unless it names another) and
// its device; everything else as a plain run has it.
#include <filesystem>
#include <string>
#include <utility>

#include "platform/device_info.h"
#include "platform/platform_options.h"
#include "support/platform/temp_dir.h"

namespace testing_support {

struct TestPlatformSetup {
  std::filesystem::path assets_root = {};  // empty: "assets" under the test's folder
  platform::DeviceProfile device = {};
};

inline platform::PlatformOptions TestPlatformOptions(const TempDir& dir,
                                                     TestPlatformSetup setup = {}) {
  platform::PlatformOptions options;
  options.data_dir = dir.path() / "data";
  options.assets_root = setup.assets_root.empty() ? dir.path() / "assets" : setup.assets_root;
  options.device = std::move(setup.device);
  return options;
}

// A phone-layer device on another platform is a tablet; the desktop is "pc".
inline platform::DeviceProfile DeviceOn(std::string platform_name) {
  platform::DeviceProfile device = {};
  device.device = platform_name == "pc" ? "desktop" : "tablet";
  device.platform = std::move(platform_name);
  return device;
}

}  // namespace testing_support
