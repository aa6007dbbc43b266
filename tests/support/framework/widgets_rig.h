/*
 * Sets up a platform and fills its module registry with real widgets and looks, plus recording
 * modules for the services and the menu. Construction only registers factories; Launch must
 * succeed before world() or hud() is used. The recording modules share one journal owned by the
 * rig. Derived rigs add their own modules through Register and Service before launching.
 */
#pragma once
// A headless engine with the framework's modules and the HUD widgets, reading
// the game's own widget layouts; a menu stand-in starts the world.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/interface/int_blackbartext_impl/blackbartext_look.h"
#include "game/interface/int_dialog_impl/dialog_look.h"
#include "game/interface/int_frame_subroom_impl/frame_subroom_look.h"
#include "game/interface/int_lock/lock_widget.h"
#include "game/interface/int_popup_impl/popup_look.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widgets/int_blackbartext/blackbartext_widget.h"
#include "game/shared/interface/widgets/int_dialog/dialog_widget.h"
#include "game/shared/interface/widgets/int_frame_subroom/frame_subroom_widget.h"
#include "game/shared/interface/widgets/int_popup/popup_widget.h"
#include "support/framework/framework_rig.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

class WidgetsRig {
 public:
  explicit WidgetsRig(platform::DeviceProfile device = {}) {
    platform_ = std::make_unique<platform::Platform>(
        TestPlatformOptions(dir_, {.assets_root = HOG_SOURCE_ASSETS, .device = std::move(device)}));
    // Pins the device clock at time zero, so results do not vary with the moment of the run.
    platform_->device().SetFixedTime(std::time_t{0});
    game::InstallWorld(*platform_);
    RegisterFrameworkModules(platform_->modules());
    Register<game::LockWidget>(game::LockWidget::kPath);
    Register<game::BlackBarTextWidget>(game::BlackBarTextWidget::kPath);
    Register<game::BlackBarTextLook>(game::BlackBarTextLook::kPath);
    Register<game::PopupWidget>(game::PopupWidget::kPath);
    Register<game::PopupLook>(game::PopupLook::kPath);
    Register<game::DialogWidget>(game::DialogWidget::kPath);
    Register<game::DialogLook>(game::DialogLook::kPath);
    Register<game::FrameSubroomWidget>(game::FrameSubroomWidget::kPath);
    Register<game::FrameSubroomLook>(game::FrameSubroomLook::kPath);
    // These two paths get recording services, so calls to them land in the journal instead of
    // running the real layers.
    Service(game::paths::kCommonImpl, "common_impl");
    Service(game::paths::kLdImpl, "ld_impl");
    // The factory keeps a pointer to journal_, so the rig must not move once built.
    modules().Register("assets/levels/menu/mod_menu", [j = &journal_] {
      return std::make_unique<RecordingChapter>("menu", *j);
    });
  }

  platform::Platform& platform() { return *platform_; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  platform::ModuleRegistry& modules() { return platform_->modules(); }
  // Dereferences the cast result directly, so the current level must already be a game::World.
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Interface& hud() { return world().hubs().interface; }
  Journal& journal() { return journal_; }
  bool Launch() { return platform_->Launch(game::paths::kCommon); }

  template <typename T>
  void Register(std::string_view path) {
    // T needs a default constructor, and every factory call makes a fresh instance.
    modules().Register(std::string(path), [] { return std::make_unique<T>(); });
  }
  void Service(std::string_view path, std::string name) {
    // The name is copied into the factory because it runs after this call has returned.
    modules().Register(std::string(path), [name, j = &journal_] {
      return std::make_unique<RecordingService>(name, *j);
    });
  }

 private:
  TempDir dir_;
  Journal journal_;
  // Last member, so it is destroyed before the journal and folder it uses.
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
