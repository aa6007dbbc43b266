#pragma once
// The fixture chapter with some of the game's own HUD widgets over their
// real layouts: the chapter's assets and the named layout folders are copied
// into one assets folder, the game is started into the chapter, and then the
// input lock and the real inventory bar are added as a chapter adds them.
// Tests add the widgets they drive themselves, by the facade's adders.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_install.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"
#include "support/chapter/fixture_assets.h"
#include "support/chapter/fixture_chapter.h"
#include "support/platform/player_profile.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

struct HudRigSetup {
  std::vector<const char*> folders{};  // layout folders under assets/
  platform::DeviceProfile device{};
  bool widescreen = true;
  // Runs before the fixture chapter registers its modules, so a module
  // registered here stands in for the fixture's own.
  std::function<void(platform::Platform&, ChapterJournal&)> before{};
};

class HudRig {
 public:
  static constexpr double kTick = platform::Platform::kTick;

  explicit HudRig(HudRigSetup setup) : setup_(std::move(setup)) { Build(); }

  // The next run of the game on the same data folder.
  void Restart() {
    platform_.reset();
    Build();
  }

  platform::Platform& platform() { return *platform_; }
  platform::SceneGraph& scene() { return platform_->scene(); }
  game::World& world() { return *dynamic_cast<game::World*>(platform_->levels().Current()); }
  game::Hubs& hubs() { return world().hubs(); }
  game::Interface& hud() { return world().hubs().interface; }
  ChapterJournal& journal() { return journal_; }
  void Run(const std::function<void()>& fn) { platform_->Dispatch(fn); }
  void Wait(double seconds) { platform_->Advance(seconds + kTick / 2.0); }
  double Num(const std::string& object, platform::Num n) { return scene().GetNum(object, n); }
  std::string Text(const std::string& object) {
    const platform::Value v = scene().GetParam(object, "text");
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  // Clicks the middle of the object's input area, as the player would.
  bool Click(const std::string& object) {
    const bool reached = platform_->injector().Click(object);
    platform_->Advance(kTick);
    return reached;
  }
  // Rests the pointer on the middle of the object's input area.
  bool Hover(const std::string& object) {
    const platform::Object* o = scene().Find(object);
    if (!o) return false;
    const platform::Vec2 point = platform::InputAreaCentre(scene(), *o);
    platform_->injector().MouseMove(point.x, point.y);
    platform_->Advance(kTick);
    return true;
  }
  void MoveTo(double x, double y) {
    platform_->injector().MouseMove(x, y);
    platform_->Advance(kTick);
  }
  int Sounds(std::string_view fragment) {
    int n = 0;
    for (const std::string& line : platform_->sound().Journal())
      if (line.find(fragment) != std::string::npos) ++n;
    return n;
  }
  int LogCount(std::string_view fragment) const {
    int n = 0;
    for (const std::string& line : platform_->log().Lines())
      if (line.find(fragment) != std::string::npos) ++n;
    return n;
  }

 private:
  void Build() {
    const std::filesystem::path assets = dir_.path() / "assets";
    std::vector<const char*> folders = {"shared/interface/int_inventory",
                                        "interface/int_inventory_impl", "interface/int_lock"};
    folders.insert(folders.end(), setup_.folders.begin(), setup_.folders.end());
    CopyChapterAssets(assets, folders);
    platform_ =
        std::make_unique<platform::Platform>(TestPlatformOptions(dir_, {.device = setup_.device}));
    game::InstallGame(*platform_, {.content = false});
    if (setup_.before) setup_.before(*platform_, journal_);
    RegisterFixtureChapter(platform_->modules(), journal_);
    if (!profile_made_) {
      AddPlayerProfile(platform_->profiles());
      profile_made_ = true;
    }
    platform_->Launch(game::paths::kCommon);
    platform_->Dispatch([&] {
      world().hubs().common.LoadCurrent();
      world().hubs().common.LevelSwitch(FixtureChapterTable()->name, std::nullopt);
    });
    platform_->Dispatch([&] {
      platform_->device().SetWidescreen(setup_.widescreen);
      game::Interface& hud = world().hubs().interface;
      hud.LockAdd();
      hud.WidgetAdd(game::InterfaceWidget_Inventory, {.z = 14});
    });
    platform_->RunUntilIdle(5.0);
  }

  static void CopyChapterAssets(const std::filesystem::path& to,
                                const std::vector<const char*>& folders) {
    namespace fs = std::filesystem;
    constexpr auto kCopy = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(fs::path(HOG_TEST_FIXTURES) / "chapter" / "assets", to, kCopy);
    for (const char* folder : folders) {
      fs::create_directories(to / folder);
      fs::copy(fs::path(HOG_SOURCE_ASSETS) / folder, to / folder, kCopy);
    }
  }

  HudRigSetup setup_;
  bool profile_made_ = false;
  TempDir dir_;
  ChapterJournal journal_;
  std::unique_ptr<platform::Platform> platform_;
};

}  // namespace testing_support
