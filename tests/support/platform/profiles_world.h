#pragma once
// A platform on a temporary data folder with the game installed, and a bare
// module world on it for driving the profile and rules-layer parts directly.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game_install.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

class ProfilesWorld {
 public:
  explicit ProfilesWorld(platform::DeviceProfile device = {},
                         std::filesystem::path assets_root = {})
      : device_(std::move(device)), assets_root_(std::move(assets_root)) {
    Build();
  }

  // The next run of the game on the same data folder: a new platform and world.
  void Restart() {
    world_.reset();
    platform_.reset();
    Build();
  }

  platform::Platform& platform() { return *platform_; }
  game::World& world() { return *world_; }
  platform::ProfileStore& store() { return platform_->profiles(); }
  std::filesystem::path profiles_folder() const { return dir_.path() / "data" / "profiles"; }

  // Files of the profile folder whose names contain `part`.
  std::vector<std::string> FilesWith(const std::string& part) const {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(profiles_folder(), ec)) {
      const std::string name = e.path().filename().string();
      if (name.find(part) != std::string::npos) out.push_back(name);
    }
    return out;
  }

 private:
  void Build() {
    platform_ =
        std::make_unique<platform::Platform>(
        TestPlatformOptions(dir_, {.assets_root = assets_root_, .device = device_}));
    game::InstallGame(*platform_);
    world_ = std::make_unique<game::World>(
        *platform_, std::make_shared<const game::ReplayCatalogue>(), game::DefaultChapterCatalogue());
  }

  TempDir dir_;
  platform::DeviceProfile device_;
  // Empty: an assets folder of its own, with nothing in it.
  std::filesystem::path assets_root_;
  std::unique_ptr<platform::Platform> platform_;
  std::unique_ptr<game::World> world_;
};

}  // namespace testing_support
