#pragma once
// The game installed on a headless platform over the game's own assets, with
// its data folder in a temporary directory that goes with the benchmark.
#include <filesystem>
#include <memory>
#include <optional>

#include "game/game_install.h"
#include "game/shared/profile/profile_record.h"
#include "platform/platform.h"
#include "support/platform/temp_dir.h"

namespace bench_support {

// The benchmark's data folder.
using DataDir = testing_support::TempDir;

inline std::unique_ptr<platform::Platform> MakePlatform(const std::filesystem::path& data) {
  platform::PlatformOptions options;
  options.data_dir = data;
  options.assets_root = HOG_SOURCE_ASSETS;
  auto p = std::make_unique<platform::Platform>(options);
  game::InstallGame(*p);
  return p;
}

// Stores the record as the current profile "player" of the data folder.
inline bool SavePlayer(platform::Platform& p, const std::optional<game::ProfileRecord>& record) {
  if (!record) return false;
  p.profiles().Add("player");
  p.profiles().SetCurrent("player");
  p.profiles().Record() = game::ProfileRecordToValue(*record);
  p.profiles().SaveAll();
  return true;
}

}  // namespace bench_support
