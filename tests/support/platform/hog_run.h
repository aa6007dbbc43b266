#pragma once
// One run of `hog` on a data folder, wired as the app wires it: a platform on
// the game's own assets with the game's modules, the framework launched with
// no start point, some play time, then the application closing. What the
// player does in between is the `play` callback, run as an outermost callback
// of the world (as a click would be).
#include <filesystem>
#include <functional>
#include <memory>

#include "game/game_install.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace testing_support {

struct HogRunSetup {
  std::filesystem::path data_dir;
  std::function<void(game::World& world)> play;
  double seconds = 1.0;
  // Without the chapters' content no menu loads the profile.
  bool content = true;
};

class HogRun {
 public:
  explicit HogRun(const std::filesystem::path& data_dir, bool content = true) {
    platform::PlatformOptions options;
    options.data_dir = data_dir;
    options.assets_root = HOG_SOURCE_ASSETS;
    platform_ = std::make_unique<platform::Platform>(std::move(options));
    game::InstallGame(*platform_, {.content = content});
    platform_->Launch(game::paths::kCommon);
  }

  platform::Platform& platform() { return *platform_; }
  game::World* world() { return dynamic_cast<game::World*>(platform_->levels().Current()); }

  void Play(const std::function<void(game::World& world)>& play) {
    if (!play) return;
    platform_->Dispatch([&] {
      if (game::World* w = world()) play(*w);
    });
  }

  // The whole run, as `hog --headless --seconds N --data-dir D` does it.
  static void Run(const HogRunSetup& setup) {
    HogRun run(setup.data_dir, setup.content);
    run.Play(setup.play);
    run.platform().Advance(setup.seconds);
    run.platform().Close();
  }

 private:
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
