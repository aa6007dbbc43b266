#pragma once
// A headless engine with the framework, the HUD facade, the window layer and
// the strategy guide with its button, over the game's own assets with the
// guide document of the test's choice: the assets folder is a copy of links
// to the game's assets with its own "strategy_guide" folder. The data folder
// outlives Restart(), the next run of the game.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "game/interface/int_button_guide_impl/button_guide_look.h"
#include "game/interface/int_strategy_guide_impl/strategy_guide_look.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widgets/int_button_guide/button_guide_widget.h"
#include "game/shared/interface/widgets/int_strategy_guide/strategy_guide_widget.h"
#include "game/shared/interface/widgets/int_window/window_widget.h"
#include "support/framework/framework_rig.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

class GuideRig {
 public:
  explicit GuideRig(platform::DeviceProfile device = {}) : device_(std::move(device)) {
    namespace fs = std::filesystem;
    fs::create_directories(assets_.path() / "strategy_guide");
    for (const fs::directory_entry& entry : fs::directory_iterator(HOG_SOURCE_ASSETS)) {
      const fs::path name = entry.path().filename();
      if (name == "strategy_guide") continue;
      fs::create_symlink(entry.path(), assets_.path() / name);
    }
    Build();
  }

  // Writes a guide document (strategy_guide/<name>) before the guide reads it.
  void Document(const std::string& name, std::string_view text) {
    std::ofstream(assets_.path() / "strategy_guide" / name) << text;
  }

  void Restart() {
    platform_.reset();
    Build();
  }

  // Launches with a current profile and adds the window layer and the guide.
  void Start() {
    platform::ProfileStore& store = platform_->profiles();
    if (store.GetCurrent().state != platform::ProfileStore::CurrentState::Ok) {
      AddPlayerProfile(store);
    }
    platform_->Launch(game::paths::kCommon);
    platform_->Dispatch([&] { world().hubs().common.LoadCurrent(); });
    hud().WidgetAdd(game::InterfaceWidget_Window, {});
    hud().WidgetAdd(game::InterfaceWidget_StrategyGuide, {});
    hud().WidgetAdd(game::InterfaceWidget_BtnGuide, {.z = 16});
  }
  void Save() {
    world().PushRecord();
    platform_->profiles().SaveAll();
  }

  platform::Platform& platform() { return *platform_; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Interface& hud() { return world().hubs().interface; }
  game::StrategyGuideWidget& guide() {
    return *world().FindAs<game::StrategyGuideWidget>(game::StrategyGuideWidget::kName);
  }
  void Wait(double s) { platform_->Advance(s + platform::Platform::kTick / 2); }
  double Num(std::string_view object, platform::Num n) { return scene().GetNum(object, n); }
  std::string Text(std::string_view object) {
    const platform::Object* o = scene().Find(object);
    return o ? o->Get(platform::Str::text) : std::string();
  }
  int LogCount(std::string_view fragment) const {
    return test_support::CountLogLines(platform_->log(), fragment);
  }
  // Opens the guide at a page and waits until it is fully open.
  void Open(int page) {
    platform_->Dispatch([&] { hud().StrategyGuideShow(page); });
    Wait(0.7);
  }
  bool Click(std::string_view object) {
    const bool hit = platform_->Click(object);
    Wait(0.5);
    return hit;
  }

 private:
  template <typename T>
  void Register(std::string_view path) {
    platform_->modules().Register(std::string(path), [] { return std::make_unique<T>(); });
  }
  void Build() {
    platform_ = std::make_unique<platform::Platform>(
        TestPlatformOptions(data_, {.assets_root = assets_.path(), .device = device_}));
    platform_->device().SetFixedTime(std::time_t{0});
    game::InstallWorld(*platform_);
    RegisterFrameworkModules(platform_->modules());
    Register<game::WindowWidget>(game::WindowWidget::kPath);
    Register<game::StrategyGuideWidget>(game::StrategyGuideWidget::kPath);
    Register<game::StrategyGuideLook>(game::StrategyGuideLook::kPath);
    Register<game::ButtonGuideWidget>(game::ButtonGuideWidget::kPath);
    Register<game::ButtonGuideLook>(game::ButtonGuideLook::kPath);
    Journal* j = &journal_;
    for (const char* name : {"common_impl", "ld_impl"}) {
      const std::string path = std::string(name) == "common_impl"
                                   ? std::string(game::paths::kCommonImpl)
                                   : std::string(game::paths::kLdImpl);
      platform_->modules().Register(
          path, [name, j] { return std::make_unique<RecordingService>(name, *j); });
    }
    platform_->modules().Register("assets/levels/menu/mod_menu",
                                  [j] { return std::make_unique<RecordingChapter>("menu", *j); });
  }

  TempDir data_;
  TempDir assets_;
  platform::DeviceProfile device_;
  Journal journal_;
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
