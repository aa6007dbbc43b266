#pragma once
// The game installed on a headless platform over the game's own assets, with
// its data folder in a temporary directory that goes with the benchmark.
#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "game/game_install.h"
#include "platform/platform.h"

namespace bench_support {

class DataDir {
 public:
  DataDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            fmt::format("hog-bench-{}-{}", ::getpid(), counter++);
  }
  ~DataDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::unique_ptr<platform::Platform> MakePlatform(const std::filesystem::path& data) {
  platform::PlatformOptions options;
  options.data_dir = data;
  options.assets_root = HOG_SOURCE_ASSETS;
  auto p = std::make_unique<platform::Platform>(options);
  game::InstallGame(*p);
  return p;
}

}  // namespace bench_support
