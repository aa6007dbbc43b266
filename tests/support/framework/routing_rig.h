/*
 * Builds a platform whose module registry hands out journalling modules, then drives it through
 * dispatched calls. A test calls Start, sends bus messages with Send, and reads the outcome from
 * the shared vectors through Calls or directly. The modules write into vectors owned by the rig,
 * so the rig must outlive them and stay at one address.
 */
#pragma once
// The fixture chapter on a headless platform for the routing tests, with a
// rules layer whose routed operations only journal their calls, and a
// second chapter "level2" that journals its start parameter.
#include <memory>
#include <string>
#include <vector>

#include "game/game_install.h"
#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/chapter/fixture_chapter.h"
#include "support/platform/log_lines.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

// An operation not listed here keeps the handler of the real rules layer and leaves no line in the
// journal.
inline const std::vector<std::string> kRoutedRulesOps = {
    "ButtonGuide_Click", "ButtonHint_Click",     "ButtonReset_Click",
    "ButtonSkip_Click",  "ButtonLock_Click",     "ButtonMap_Click",
    "ButtonMenu_Click",  "FrameSubroom_Click",   "Tutorial_Click",
    "HoHint_NoObjects",  "DialogHo_Show",        "DialogHo_Hide",
    "PanelNotification_Click", "ButtonChangeDifficulty_Click", "CheaterKeyPress",
    "Application_Closing", "GotoMainMenu",      "FullHideWait",
    "FullBack",          "Application_Unpaused", "AndroidBackPressed"};

// The real rules layer with its routed operations replaced by a journal.
class RoutingSpyRules : public game::CommonImplModule {
 public:
  explicit RoutingSpyRules(std::vector<std::string>& calls) : calls_(calls) {}

 protected:
  void Loaded() override {
    // The base runs first, so the journalling definitions below come after whatever it sets up.
    CommonImplModule::Loaded();
    for (const std::string& op : kRoutedRulesOps)
      DefineOperation(op, [this, op](const platform::Value& args) {
        // The line is the name, one space, then the arguments as JSON: an empty object sent to
        // FullBack gives "FullBack {}". Calls relies on that space.
        calls_.push_back(op + " " + args.dump());
      });
  }

 private:
  std::vector<std::string>& calls_;
};

class RoutingChapter : public game::ChapterModule {
 public:
  RoutingChapter(std::string name, std::vector<std::string>& starts)
      : ChapterModule(std::move(name)), starts_(starts) {}
  void Start(const std::optional<std::string>& param) override {
    // A start without a parameter is written as "level2:-", and one with "abc" as "level2:abc".
    starts_.push_back(Name() + ":" + param.value_or("-"));
  }

 private:
  std::vector<std::string>& starts_;
};

class RoutingRig {
 public:
  explicit RoutingRig(bool cheat_build = true, std::string platform_name = "pc") {
    platform::DeviceProfile device = DeviceOn(std::move(platform_name));
    device.cheat_build = cheat_build;
    platform_ = std::make_unique<platform::Platform>(TestPlatformOptions(
        dir_,
        {.assets_root = std::string(HOG_TEST_FIXTURES) + "/chapter/assets", .device = device}));
    // Registered first, so the game's own rules layer is refused.
    platform_->modules().Register(std::string(game::paths::kCommonImpl), [this] {
      return std::make_unique<RoutingSpyRules>(calls);
    });
    game::InstallGame(*platform_, {.content = false});
    RegisterFixtureChapter(platform_->modules(), journal);
    platform_->modules().Register("assets/levels/level2/mod_level2", [this] {
      return std::make_unique<RoutingChapter>("level2", starts);
    });
    AddPlayerProfile(platform_->profiles());
  }

  // Launch, then the chapter "level1" entered `switches` times.
  void Start(int switches = 1) {
    platform_->Launch(game::paths::kCommon);
    // Each round is its own dispatch, with LoadCurrent ahead of LevelSwitch. Zero switches leaves
    // the platform launched with no chapter entered here.
    for (int i = 0; i < switches; ++i)
      Run([&] {
        hubs().common.LoadCurrent();
        hubs().common.LevelSwitch("level1", std::nullopt);
      });
  }

  void Send(std::string_view message, const platform::Value& payload = platform::Value::object()) {
    Run([&] { platform_->bus().Send(message, payload); });
  }
  void Run(const std::function<void()>& fn) { platform_->Dispatch(fn); }
  int Calls(std::string_view op) const {
    int n = 0;
    // The compared prefix includes the space after the name, so an operation whose name merely
    // begins with `op` is not counted.
    for (const std::string& c : calls)
      if (c.compare(0, op.size() + 1, std::string(op) + " ") == 0) ++n;
    return n;
  }
  int LogCount(std::string_view fragment) const {
    return test_support::CountLogLines(platform_->log(), fragment);
  }

  platform::Platform& platform() { return *platform_; }
  // The current level must be a game::World, so call this and hubs() only after Start.
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Hubs& hubs() { return world().hubs(); }

  std::vector<std::string> calls;
  std::vector<std::string> starts;
  ChapterJournal journal;

 private:
  TempDir dir_;
  // Declared last and so destroyed first, while the folder and the vectors its modules refer to
  // still exist.
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
