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

namespace platform {

// One module world, made by the framework module's world factory.
class World {
 public:
  virtual ~World() = default;
  virtual void Start(const std::optional<std::string>& point,
                     const std::optional<std::string>& param) = 0;
  // Called once before the teardown of a switch: the last moment at which
  // the world may hand state to the platform (its in-memory profile record).
  virtual void End() {}
};

class LevelSwitcher {
 public:
  using WorldFactory = std::function<std::unique_ptr<World>()>;

  LevelSwitcher(Log& log, ModuleRegistry& modules) : log_(log), modules_(modules) {}
  ~LevelSwitcher();
  LevelSwitcher(const LevelSwitcher&) = delete;
  LevelSwitcher& operator=(const LevelSwitcher&) = delete;

  void SetWorldFactory(std::string framework_path, WorldFactory factory);
  // Run in the order added, between the old world and the new one.
  void AddTeardown(std::function<void()> hook);

  // Makes the first world and starts it with neither point nor parameter.
  bool Launch(std::string_view framework_path);
  // Records a switch; a later request before the flush replaces it. The flag
  // (always 1 from the game) is only traced.
  void Request(std::string framework_path, std::string trigger, int flag);
  bool Pending() const { return pending_.has_value(); }
  // Carries out the pending switch, and the ones the new worlds request while
  // they start, up to kMaxSwitchesPerFlush. A refused request leaves the old
  // world running.
  void Flush();

  World* Current() const { return world_.get(); }

  static constexpr int kMaxSwitchesPerFlush = 4;

 private:
  struct SwitchRequest {
    std::string framework_path;
    std::string trigger;
    int flag = 0;
  };

  void Switch(const SwitchRequest& request);
  const WorldFactory* FactoryFor(std::string_view framework_path) const;
  void MakeAndStart(const WorldFactory& factory, const std::optional<std::string>& point,
                    const std::optional<std::string>& param);
  bool Guarded(std::string_view where, const std::function<void()>& fn);

  Log& log_;
  ModuleRegistry& modules_;
  std::map<std::string, WorldFactory, std::less<>> factories_;
  std::vector<std::function<void()>> teardown_;
  std::optional<SwitchRequest> pending_;
  std::unique_ptr<World> world_;
  bool flushing_ = false;
};

}  // namespace platform
