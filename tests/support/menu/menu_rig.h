#pragma once
// The game on its own assets, headless, for the menu world's tests: a data
// folder that outlives restarts, the device and bridge answers a test asks
// for, and steps that play by the clock and the injector.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_install.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/menu/rm_credits/credits.h"
#include "game/levels/menu/rm_intro/intro.h"
#include "game/levels/menu/rm_menu/menu.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "game/shared/module_paths.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/menu/first_launch.h"
#include "support/platform/log_lines.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

struct MenuRigSetup {
  platform::DeviceProfile device = {};
  // Bridge answers given before the launch, kept over restarts.
  platform::Value answers = platform::Value::object();
  // When given: the game's texts without its credits, and these instead.
  std::optional<platform::Value> credits_texts = std::nullopt;
  // Registered before the game's own list, so these paths stand in its place.
  std::function<void(platform::ModuleRegistry&)> before_install = {};
  // The story installed, the game's by default; a test chapter's story
  // brings its own assets, laid over a copy of the game's.
  std::shared_ptr<const game::ChapterCatalogue> chapters = game::DefaultChapterCatalogue();
  std::filesystem::path own_assets = {};
};

class MenuRig {
 public:
  explicit MenuRig(MenuRigSetup setup = {}) : setup_(std::move(setup)) { Boot(); }

  // Closes the application and launches it again on the same data folder.
  void Restart() {
    platform_->Close();
    platform_.reset();
    Boot();
  }

  platform::Platform& platform() { return *platform_; }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  template <typename T>
  T* Room() {
    return world().FindAs<T>(T::kName);
  }
  std::string Current() {
    auto* rooms = world().FindAs<game::RoomModule>(game::RoomModule::kName);
    return rooms ? rooms->GetCurrent() : std::string();
  }
  std::string TopWindow() {
    auto* window = world().FindAs<game::WindowWidget>(game::WindowWidget::kName);
    return window && !window->Stack().empty() ? window->Stack().back() : std::string();
  }
  void Advance(double seconds) { platform_->Advance(seconds); }
  // Steps tick by tick and counts the entries into `room`.
  int AdvanceCounting(double seconds, std::string_view room) {
    int entries = 0;
    std::string last = Current();
    for (double t = 0; t < seconds; t += platform::Platform::kTick) {
      platform_->Tick();
      const std::string now = Current();
      if (now != last && now == room) ++entries;
      last = now;
    }
    return entries;
  }
  void Run(const std::function<void(game::World&)>& fn) {
    platform_->Dispatch([&] { fn(world()); });
  }
  int LogCount(std::string_view fragment) const {
    return test_support::CountLogLines(platform_->log(), fragment);
  }
  const TempDir& dir() const { return dir_; }

  // The consent dialog's accept, as the player's click.
  bool AcceptConsent() { return testing_support::AcceptConsent(*platform_); }
  // A name typed on the add-profile dialog's keys over its default, then OK.
  bool TypeProfileName(std::string_view name) {
    return testing_support::TypeProfileName(*platform_, name);
  }
  void Action(const std::string& name, const platform::Value& args) {
    RunAction(*platform_, name, args);
  }
  bool WindowOpen(const std::string& dialog) {
    return platform_->scene().ParentName("wnd_dialog_" + dialog) == "int_window_hub";
  }

 private:
  // The game's assets beside a string table of the test's own.
  std::filesystem::path AssetsRoot() {
    const std::filesystem::path source = HOG_SOURCE_ASSETS;
    const std::filesystem::path root = dir_.path() / "assets";
    if (!setup_.own_assets.empty()) {
      return std::filesystem::exists(root) ? root : GameAssetsWith(dir_, setup_.own_assets);
    }
    if (!setup_.credits_texts) return source;
    if (std::filesystem::exists(root)) return root;
    std::filesystem::create_directories(root);
    for (const auto& entry : std::filesystem::directory_iterator(source)) {
      if (entry.path().filename() != "strings.json")
        std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
    }
    std::ifstream in(source / "strings.json");
    platform::Value texts = platform::Value::parse(in);
    for (auto it = texts.begin(); it != texts.end();)
      it = it.key().starts_with("credits_") ? texts.erase(it) : std::next(it);
    for (const auto& [k, v] : setup_.credits_texts->items()) texts[k] = v;
    std::ofstream(root / "strings.json") << texts.dump();
    return root;
  }

  void Boot() {
    platform::PlatformOptions options =
        TestPlatformOptions(dir_, {.assets_root = AssetsRoot(), .device = setup_.device});
    platform_ = std::make_unique<platform::Platform>(std::move(options));
    if (!setup_.answers.empty()) {
      platform::Value answers = platform_->bridge().Answers();
      for (const auto& [k, v] : setup_.answers.items()) answers[k] = v;
      platform_->bridge().SetAnswers(answers);
    }
    if (setup_.before_install) setup_.before_install(platform_->modules());
    game::InstallGame(*platform_, {.chapters = setup_.chapters});
    platform_->Launch(game::paths::kCommon);
  }

  MenuRigSetup setup_;
  TempDir dir_;
  std::unique_ptr<platform::Platform> platform_;
};

// Long enough for a launch: consent, logos and the intro video.
inline constexpr double kLaunchSeconds = 60.0;

// A launch whose consent was given in an earlier run.
inline void ConsentGiven(MenuRig& rig) {
  rig.platform().bridge().Call("setConsent", platform::Value{{"value", 1}});
  rig.Restart();
}

// Switches to the menu as the game's start does and lets its entry play.
inline void EnterMenu(MenuRig& rig) {
  rig.Run([](game::World& w) { w.hubs().common.LevelSwitch("menu", std::string("game")); });
  rig.Advance(0.6);
}

}  // namespace testing_support
