#pragma once
// Switches module worlds. A switch is only requested inside a callback; the
// platform flushes it once the outermost callback has returned, so the code
// after the request still runs in the old world.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/module_registry.h"
#include "platform/start_trigger.h"

namespace platform {

// One module world, made by the framework module's world factory.
class World {
 public:
  virtual ~World() = default;
  // Nullopt at the launch, else where the switch asked it to start.
  virtual void Start(const std::optional<StartTrigger>& start) = 0;
  // Called once before the teardown of a switch: the last moment at which
  // the world may hand state to the platform (its in-memory profile record).
  virtual void End() {}
};

// A switch: the framework module to load again and where its new world starts.
struct SwitchRequest {
  std::string framework_path;
  StartTrigger start;
  int flag = 1;  // always 1 from the game; only traced
};

class LevelSwitcher {
 public:
  using WorldFactory = std::function<std::unique_ptr<World>()>;
  // The game's module path of the chapter a start point names.
  using ChapterPath = std::function<std::string(std::string_view point)>;

  LevelSwitcher(Log& log, ModuleRegistry& modules) : log_(log), modules_(modules) {}
  ~LevelSwitcher();
  LevelSwitcher(const LevelSwitcher&) = delete;
  LevelSwitcher& operator=(const LevelSwitcher&) = delete;

  void SetWorldFactory(std::string framework_path, WorldFactory factory);
  // A switch is carried out only when this names a registered module for
  // its start point; with none set, every switch is refused.
  void SetChapterPath(ChapterPath chapter_path);
  // Run in the order added, between the old world and the new one.
  void AddTeardown(std::function<void()> hook);

  // Makes the first world and starts it with neither point nor parameter.
  bool Launch(std::string_view framework_path);
  // Records a switch; a later request before the flush replaces it.
  void Request(SwitchRequest request);
  bool Pending() const { return pending_.has_value(); }
  // Carries out the pending switch, and the ones the new worlds request while
  // they start, up to kMaxSwitchesPerFlush. A refused request leaves the old
  // world running.
  void Flush();

  World* Current() const { return world_.get(); }

  static constexpr int kMaxSwitchesPerFlush = 4;

 private:
  void Switch(const SwitchRequest& request);
  bool ChapterRegistered(const StartTrigger& start);
  const WorldFactory* FactoryFor(std::string_view framework_path) const;
  void MakeAndStart(const WorldFactory& factory, const std::optional<StartTrigger>& start);
  bool Guarded(std::string_view where, const std::function<void()>& fn);

  Log& log_;
  ModuleRegistry& modules_;
  std::map<std::string, WorldFactory, std::less<>> factories_;
  ChapterPath chapter_path_;
  std::vector<std::function<void()>> teardown_;
  std::optional<SwitchRequest> pending_;
  std::unique_ptr<World> world_;
  bool flushing_ = false;
};

}  // namespace platform
