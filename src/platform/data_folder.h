#pragma once
// Whether the player's data folder can hold what the game saves, found out
// by a real write, so that a folder that cannot be written is told to the
// player at start instead of every save failing unseen.
#include <filesystem>
#include <string>

namespace platform {

struct DataFolderCheck {
  bool writable = false;
  std::string reason;  // why not, as the system says it; empty when writable
};

// Makes the folder when it is missing, then writes a small probe file in it
// and removes it again.
DataFolderCheck CheckDataFolder(const std::filesystem::path& folder);

}  // namespace platform
