#pragma once
// The chapter load of `common`: turns a freshly started module world into a
// playable chapter. It loads and initialises the chapter's modules, loads
// the player's record, gives every walkthrough event an entry and queues the
// handlers of those done or started, applies the game mode, runs the
// modules' Load and enters the saved room or the start room. Also the
// framework's game-mode and performance-mode entries.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/shared/hubs/common_start_options.h"

namespace game {

class World;
class Navigation;
class CheaterKeys;
struct CommonCore;
struct CommonProfiles;

class ChapterLoad {
 public:
  static constexpr std::string_view kMenuFolder = "menu";
  static constexpr std::string_view kNoSave = "FATAL ERROR!!! Save doesn't exist!";

  // `cheater_reset` reloads the developer console.
  ChapterLoad(World& world, Navigation& navigation, const CheaterKeys& cheater_keys,
              std::function<void()> cheater_reset);
  ChapterLoad(const ChapterLoad&) = delete;
  ChapterLoad& operator=(const ChapterLoad&) = delete;

  void Publish(CommonCore& core, CommonProfiles& profiles);

  // When the chapter's modules miss what they need in its scene data, each
  // fault has its trace line and the chapter is refused before the profile
  // is loaded: the load stops there, with the switch to the menu pending.
  void LevelLoad(const std::string& level, const std::string& prg_type,
                 const std::string& start_room, const LevelLoadOptions& options);
  // Loads and initialises the modules (default: the chapter's room_names).
  void InitLevelModules(const std::string& level,
                        const std::optional<std::vector<std::string>>& modules = std::nullopt);
  // Runs Load of each module that has one (default: room_names).
  void LoadLevelModules(const std::optional<std::vector<std::string>>& modules = std::nullopt);
  void UpdateGameMode(int gamemode);
  int GetGameMode() const;
  void UpdatePerformanceMode();

 private:
  void InitModule(const std::string& level, const std::string& name);
  bool ContentHolds(const std::string& level);
  void MakeProgressCurrent(const std::string& level, const std::string& prg_type);
  void RestoreHud(const std::string& prg_type);
  void JumpByKeyF(const std::string& prg_type, const std::string& key_f_id);
  void QueueWalkthrough(const std::string& prg_type);
  void SetDefaultCursor();

  World& world_;
  Navigation& navigation_;
  const CheaterKeys& cheater_keys_;
  std::function<void()> cheater_reset_;
};

}  // namespace game
