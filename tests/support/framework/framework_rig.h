#pragma once
// A headless engine with the framework's own modules and small recording
// stand-ins for the rest: each stand-in writes what it sees into a journal
// that outlives the module worlds.
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "game/game_install.h"
#include "game/interface/interface_impl_module.h"
#include "game/shared/common/common_module.h"
#include "game/shared/interface/interface_module.h"
#include "game/shared/module_paths.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/platform/log_lines.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

#ifdef HOG_CHEATS
#include "game/shared/cheater/cheater_module.h"
#include "game/shared/hubs.h"
#endif

namespace testing_support {

// Cheat builds are the ones compiled with the developer tools and started as one.
#ifdef HOG_CHEATS
inline constexpr bool kCheatsCompiled = true;
#else
inline constexpr bool kCheatsCompiled = false;
#endif

struct Journal {
  std::vector<std::string> lines;
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

// Which `cmn` entries exist at this moment, as " bus" and " screen".
inline std::string CmnSeen(game::World& world) {
  std::string seen;
  if (world.hubs().cmn.AddSubscriber) seen += " bus";
  if (world.hubs().cmn.GetScreenSize) seen += " screen";
  return seen;
}

// A framework module stand-in: "load NAME" when loaded, "init NAME ..." with
// the `cmn` entries it sees when initialised; `on_init` runs after that.
class RecordingService : public game::ServiceModule {
 public:
  using Hook = std::function<void(game::World&)>;
  RecordingService(std::string name, Journal& journal, Hook on_init = {})
      : ServiceModule(std::move(name)), journal_(journal), on_init_(std::move(on_init)) {}
  void Init() override {
    journal_.Add("init " + Name() + CmnSeen(world()));
    if (on_init_) on_init_(world());
  }

 protected:
  void Loaded() override { journal_.Add("load " + Name()); }

 private:
  Journal& journal_;
  Hook on_init_;
};

// A chapter (or the menu): "start NAME PARAM ..." with the `cmn` entries it
// sees; `on_start` runs after that.
class RecordingChapter : public game::ChapterModule {
 public:
  using Hook = std::function<void(game::World&, const std::optional<std::string>&)>;
  RecordingChapter(std::string name, Journal& journal, Hook on_start = {})
      : ChapterModule(std::move(name)), journal_(journal), on_start_(std::move(on_start)) {}
  void Start(const std::optional<std::string>& param) override {
    journal_.Add("start " + Name() + " " + param.value_or("-") + CmnSeen(world()));
    if (on_start_) on_start_(world(), param);
  }

 private:
  Journal& journal_;
  Hook on_start_;
};

// A module made by its default constructor.
template <typename T>
void RegisterPlain(platform::ModuleRegistry& modules, std::string_view path) {
  modules.Register(std::string(path), [] { return std::make_unique<T>(); });
}

// The framework's own modules: the common one, rooms, zones and the HUD.
inline void RegisterFrameworkModules(platform::ModuleRegistry& modules) {
  RegisterPlain<game::CommonModule>(modules, game::paths::kCommon);
  RegisterPlain<game::RoomModule>(modules, game::paths::kRoom);
  RegisterPlain<game::SubroomModule>(modules, game::paths::kSubroom);
  RegisterPlain<game::InterfaceModule>(modules, game::paths::kInterface);
  RegisterPlain<game::InterfaceImplModule>(modules, game::paths::kInterfaceImpl);
}

// The game installed without its content, on a fixed clock, with a menu
// chapter that journals its start and then furnishes the world.
inline std::unique_ptr<platform::Platform> FurnishedMenuPlatform(const TempDir& dir,
                                                                 platform::DeviceProfile device,
                                                                 Journal& journal,
                                                                 RecordingChapter::Hook furnish) {
  auto platform = std::make_unique<platform::Platform>(
      TestPlatformOptions(dir, {.assets_root = HOG_SOURCE_ASSETS, .device = std::move(device)}));
  platform->device().SetFixedTime(std::time_t{0});
  game::InstallGame(*platform, {.content = false});  // its own menu chapter
  platform->modules().Register("assets/levels/menu/mod_menu", [&journal, furnish] {
    return std::make_unique<RecordingChapter>("menu", journal, furnish);
  });
  return platform;
}

// Launched into the menu, settled, and its sounds so far forgotten.
inline void LaunchSettled(platform::Platform& platform) {
  platform.Launch(game::paths::kCommon);
  platform.RunUntilIdle(5.0);
  platform.sound().ClearJournal();
}

inline platform::DeviceProfile DesktopDevice() { return platform::DeviceProfile{}; }

class FrameworkRig {
 public:
  explicit FrameworkRig(platform::DeviceProfile device = DesktopDevice()) {
    platform_ = std::make_unique<platform::Platform>(
        TestPlatformOptions(dir_, {.assets_root = std::string(HOG_TEST_FIXTURES) + "/services",
                                   .device = std::move(device)}));
    platform_->device().SetFixedTime(std::time_t{0});
    // Chapters start only for a current player.
    AddPlayerProfile(platform_->profiles());
    game::InstallWorld(*platform_);
  }

  platform::Platform& platform() { return *platform_; }
  platform::ModuleRegistry& modules() { return platform_->modules(); }
  Journal& journal() { return journal_; }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }

  template <typename T, typename... Args>
  void Register(std::string_view path, Args... args) {
    modules().Register(std::string(path), [args...] { return std::make_unique<T>(args...); });
  }
  void Service(std::string_view path, std::string name, RecordingService::Hook on_init = {}) {
    Journal* j = &journal_;
    modules().Register(std::string(path), [name, j, on_init] {
      return std::make_unique<RecordingService>(name, *j, on_init);
    });
  }
  void Chapter(const std::string& point, RecordingChapter::Hook on_start = {}) {
    Journal* j = &journal_;
    modules().Register(fmt::format("assets/levels/{}/mod_{}", point, point), [point, j, on_start] {
      return std::make_unique<RecordingChapter>(point, *j, on_start);
    });
  }

  // The real framework modules, stand-ins for the rules layer and the
  // toolkit, and the chapters named.
  void Framework(const std::vector<std::string>& chapters = {"menu", "level1", "level2", "level3"},
                 RecordingService::Hook rules_init = {}) {
    RegisterFrameworkModules(modules());
#ifdef HOG_CHEATS
    Register<game::CheaterModule>(game::paths::kCheater);
#endif
    Service(game::paths::kCommonImpl, "common_impl", std::move(rules_init));
    Service(game::paths::kLdImpl, "ld_impl");
    for (const std::string& c : chapters) Chapter(c);
  }

  bool Launch() { return platform_->Launch(game::paths::kCommon); }
  // Runs fn as an outermost callback of the current world (a switch it asks
  // for happens right after).
  void Run(const std::function<void(game::World&)>& fn) {
    platform_->Dispatch([&] { fn(world()); });
  }
  int LogCount(std::string_view fragment) const {
    return test_support::CountLogLines(platform_->log(), fragment);
  }

 private:
  TempDir dir_;
  Journal journal_;
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
