#pragma once
// One module world: it owns the hubs and every module instance, by name.
// Each start of the framework builds a new one; a level switch destroys it
// after the current callback has returned. Nothing of a world survives the
// switch except what the platform holds.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/chapter_description.h"
#include "game/shared/chapter_directory.h"
#include "game/shared/game_module.h"
#include "game/shared/profile/profile_record.h"
#include "game/shared/replays/replay_catalogue.h"
#include "platform/level_switcher.h"
#include "platform/platform.h"

namespace game {

// A file that calls the hubs includes "game/shared/hubs.h".
struct Hubs;

class World : public platform::World {
 public:
  explicit World(platform::Platform& platform);
  // The replay catalogue is the install's; a world without one sees it empty.
  World(platform::Platform& platform, std::shared_ptr<const ReplayCatalogue> replays);
  // The chapter directory is the install's; a world without one knows no
  // chapter.
  World(platform::Platform& platform, std::shared_ptr<const ReplayCatalogue> replays,
        std::shared_ptr<const ChapterDirectory> chapters);
  ~World() override;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Loads the framework module and calls its Start with the start's point and
  // parameter (neither at the launch).
  void Start(const std::optional<platform::StartTrigger>& start) override;
  void End() override;

  platform::Platform& platform() const { return platform_; }
  platform::Log& log() const { return platform_.log(); }
  Hubs& hubs() { return *hubs_; }
  const ReplayCatalogue& replays() const { return *replays_; }
  const ChapterDirectory& chapters() const { return *chapters_; }

  // The in-memory profile record of this world. It starts as the record the
  // platform holds; PullRecord replaces it with the platform's (after a
  // profile load), PushRecord hands it to the platform (before a save and
  // when the world ends).
  ProfileRecord& record() { return record_; }
  void PullRecord();
  void PushRecord();

  // The chapter description `game` of this world; empty until the chapter's
  // Start builds it.
  ChapterDescription& game() { return game_; }

  // Loads a module by path from the registry and enters it under its own
  // name, replacing a module of that name; null (with a trace) when the path
  // is unknown. The module's scene data (scene.json of its folder) is loaded
  // under the level root first, once per world and folder, when it exists.
  GameModule* LoadModule(std::string_view path);
  GameModule* Find(std::string_view name) const;
  template <typename T>
  T* FindAs(std::string_view name) const {
    return dynamic_cast<T*>(Find(name));
  }
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // Names in load order.
  std::vector<std::string> ModuleNames() const;

 private:
  platform::Platform& platform_;
  std::shared_ptr<const ReplayCatalogue> replays_;
  std::shared_ptr<const ChapterDirectory> chapters_;
  // Declared before the modules: they are destroyed first and their last calls
  // may reach the hubs.
  std::unique_ptr<Hubs> hubs_;
  ProfileRecord record_;
  ChapterDescription game_;
  std::map<std::string, std::unique_ptr<GameModule>, std::less<>> modules_;
  std::vector<std::string> load_order_;
  std::set<std::string, std::less<>> loaded_scenes_;
  // Modules replaced by a reload stay alive until the world ends: one of
  // their operations may be running.
  std::vector<std::unique_ptr<GameModule>> retired_;

  void LoadSceneData(std::string_view path);
};

}  // namespace game
