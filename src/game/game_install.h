#pragma once
// Puts the game on an engine.
#include <memory>
#include <string>
#include <vector>

#include "game/levels/common/chapter/chapters.h"
#include "game/shared/replays/replay_catalogue.h"
#include "platform/platform.h"

namespace game {

struct GameInstallOptions {
  // The chapters' own registration lists; rigs that bring their own chapter
  // leave them out, since the registry refuses a path twice.
  bool content = true;
  // The story chapters: the game's own, or a rig's list with a chapter of
  // its own in a place of the story.
  std::shared_ptr<const ChapterCatalogue> chapters = DefaultChapterCatalogue();
};

// Every module of the game by path, as InstallGame registers them, and the
// built chapters' replay rows.
void RegisterGameModules(platform::ModuleRegistry& modules, ReplayCatalogue& replays,
                         const GameInstallOptions& options);

// The start points of the game as `hog` installs it, found without an
// engine, so the command line can be checked before anything touches the
// data folder.
std::vector<std::string> GameStartPoints();

// Registers every module of the game by path and the chapters' replay rows,
// then installs the world. The catalogue answered is the one every world of
// this engine reads; a rig may add its own chapter's rows to it before the
// first world starts.
std::shared_ptr<ReplayCatalogue> InstallGame(platform::Platform& platform,
                                             GameInstallOptions options = {});

// The framework's world factory, so Launch("assets/shared/mod_common") starts
// it, and where the chapter module of a start point lives.
void InstallWorld(platform::Platform& platform);
void InstallWorld(platform::Platform& platform, std::shared_ptr<const ReplayCatalogue> replays,
                  std::shared_ptr<const ChapterCatalogue> chapters = DefaultChapterCatalogue());

}  // namespace game
