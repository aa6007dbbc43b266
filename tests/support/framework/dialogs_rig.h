/*
 * Installs the game without its content over a temporary folder and registers small modules for
 * the menu chapter and its two rooms. The constructor registers factories, so nothing is made
 * until a launch; then the chapter's Start notes its parameter, adds the window widget and asks
 * for the two rooms. Chapter and rooms write into starts and opens, vectors owned by the rig,
 * where tests read what ran and in which order. World, hubs and record are taken from the current
 * level, so they need a launch first.
 */
#pragma once
// The game on a headless platform with its own dialog layouts, a stand-in
// menu chapter (window widget, MenuLoad) and two menu rooms; the main menu's
// Open runs the launch checks first, as the real one does.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/game_install.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/module_paths.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

class DialogsMenuRoom : public game::SceneModule {
 public:
  DialogsMenuRoom(std::string name, std::vector<std::string>& opens)
      : SceneModule(std::move(name)), opens_(opens) {}
  bool Init() override { return true; }
  bool Open() override {
    // The start check comes before the name is noted, so rm_menu in opens means the check has
    // already returned. The intro room runs no check.
    if (Name() == "rm_menu") world().hubs().common.MenuCheckStart();
    opens_.push_back(Name());
    return true;
  }

 protected:
  void Loaded() override {
    platform::SceneGraph& scene = world().platform().scene();
    // An object that already bears the room's name is kept; otherwise a bare one under the level
    // root stands for the room.
    if (!scene.Exists(Name())) scene.Create(platform::ObjectKind::Obj, Name(), platform::roots::kLevel);
  }

 private:
  std::vector<std::string>& opens_;
};

class DialogsMenu : public game::ChapterModule {
 public:
  explicit DialogsMenu(std::vector<std::string>& starts) : ChapterModule("menu"), starts_(starts) {}
  void Start(const std::optional<std::string>& param) override {
    // A start without a parameter is noted as a dash, so starts still gains one entry per start.
    starts_.push_back(param.value_or("-"));
    game::Hubs& hubs = world().hubs();
    hubs.interface.WidgetAdd(game::InterfaceWidget_Window, {.z = 664});
    hubs.common.MenuLoad(param, std::vector<std::string>{"rm_intro", "rm_menu"});
  }

 private:
  std::vector<std::string>& starts_;
};

struct DialogsRigSetup {
  std::string platform_name = "pc";
  // Empty: "data" under the rig's own folder.
  std::filesystem::path data_dir = {};
};

class DialogsRig {
 public:
  explicit DialogsRig(std::string platform_name = "pc")
      : DialogsRig(DialogsRigSetup{.platform_name = std::move(platform_name)}) {}
  explicit DialogsRig(DialogsRigSetup setup) {
    platform::PlatformOptions options = TestPlatformOptions(
        dir_, {.assets_root = HOG_SOURCE_ASSETS, .device = DeviceOn(std::move(setup.platform_name))});
    // An empty path keeps the folder that TestPlatformOptions chose. Only platform_name was moved
    // out of setup above, so data_dir can still be read here.
    if (!setup.data_dir.empty()) options.data_dir = setup.data_dir;
    platform_ = std::make_unique<platform::Platform>(std::move(options));
    game::InstallGame(*platform_, {.content = false});  // its own menu chapter
    platform_->modules().Register("assets/levels/menu/mod_menu", [this] {
      return std::make_unique<DialogsMenu>(starts);
    });
    // Adding 3 to the pointer skips "rm_", so rm_intro is registered as
    // assets/levels/menu/rm_intro/mod_intro. The factory copies the pointer, which stays valid
    // after the loop because it points at a string literal.
    for (const char* room : {"rm_intro", "rm_menu"})
      platform_->modules().Register(std::string("assets/levels/menu/") + room + "/mod_" + (room + 3),
                                    [this, room] {
                                      return std::make_unique<DialogsMenuRoom>(room, opens);
                                    });
  }

  void AddProfiles(const std::vector<std::string>& names) {
    for (const std::string& n : names) store().Add(n);
    // The first name becomes the current player; an empty list selects nobody but still saves.
    if (!names.empty()) store().SetCurrent(names.front());
    store().SaveAll();
  }
  // Launch, then the intro hands over to the main menu.
  void LaunchToMenu() {
    platform_->Launch(game::paths::kCommon);
    Settle();
    Run([&] { hubs().common.GotoRoom("rm_menu", {.fade = false}); });
    Settle();
  }
  void Run(const std::function<void()>& fn) { platform_->Dispatch(fn); }
  void Settle() { platform_->Advance(1.0); }
  bool Click(std::string_view object) {
    const bool ok = platform_->Click(object);
    Settle();
    return ok;
  }
  void Show(const std::string& dialog, const std::optional<std::string>& param) {
    Run([&] { hubs().common.DialogWindowShow(dialog, param, false); });
    Settle();
  }
  void Action(const std::string& name, const platform::Value& args) {
    Run([&] { platform_->actions().Run(name, args, platform::Value::object()); });
  }
  bool Visible(std::string_view object) {
    return scene().GetNum(object, platform::Num::visible) != 0.0;
  }
  bool Input(std::string_view object) { return scene().GetNum(object, platform::Num::input) != 0.0; }
  std::string Text(std::string_view object) {
    const platform::Value v = scene().GetParam(object, "text");
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  bool Open(const std::string& dialog) {
    // A dialog counts as open while its window object hangs under the hub; its visible flag is not
    // looked at.
    return scene().ParentName("wnd_dialog_" + dialog) == "int_window_hub";
  }

  platform::Platform& platform() { return *platform_; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  platform::ProfileStore& store() { return platform_->profiles(); }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Hubs& hubs() { return world().hubs(); }
  game::ProfileRecord& record() { return world().record(); }

  std::vector<std::string> starts;
  std::vector<std::string> opens;

 private:
  TempDir dir_;
  // Declared last so that it is destroyed first: its modules hold references to starts and opens,
  // and its files may lie under dir_.
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
