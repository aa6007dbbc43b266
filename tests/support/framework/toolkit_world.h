#pragma once
// A platform and one module world with the toolkit module loaded and
// initialised, on a temporary data folder. The timer root and the timer
// template are made as the framework makes them; the HUD facade and the
// rules layer are stand-ins that journal the named operations they receive.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/chapter/chapters.h"
#include "game/shared/hubs.h"
#include "game/toolkit/ld_impl.h"
#include "game/module_list.h"
#include "game/shared/module_paths.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"

namespace testing_support {

// A module of another layer that journals every call of its named operations.
class JournalingModule : public game::GameModule {
 public:
  JournalingModule(std::string name, const std::vector<std::string>& operations,
                   std::vector<std::string>& journal)
      : game::GameModule(std::move(name)) {
    for (const std::string& op : operations)
      DefineOperation(op, [this, op, &journal](const platform::Value& args) {
        journal.push_back(Name() + "." + op + (args.empty() ? "" : " " + args.dump()));
      });
  }
};

class ToolkitWorld {
 public:
  // A cheat-build run (the developer tools' device flag) when asked for.
  explicit ToolkitWorld(bool load_neighbours = true, bool cheat_build = false) {
    options = TestPlatformOptions(dir);
    options.device.cheat_build = cheat_build;
    platform = std::make_unique<platform::Platform>(options);
    game::RegisterModules(platform->modules());
    StandIn("tests/toolkit/interface", "interface",
            {"LockShow", "LockHide", "CustomLockShow", "CustomLockHide", "InventoryItemRemove"});
    StandIn("tests/toolkit/common_impl", "common_impl",
            {"PlayAudio", "PopupShow", "PopupHide", "WrongApply"});
    world = std::make_unique<game::World>(
        *platform, std::make_shared<const game::ReplayCatalogue>(), game::DefaultChapterCatalogue());
    if (load_neighbours) {
      world->LoadModule("tests/toolkit/interface");
      world->LoadModule("tests/toolkit/common_impl");
    }
    scene().Create(platform::ObjectKind::Obj, "cmn_timers", platform::roots::kLevel);
    scene().Create(platform::ObjectKind::Timer, "tmr_common_timer", platform::roots::kStorage);
    ld_impl = dynamic_cast<game::LdImpl*>(world->LoadModule(game::paths::kLdImpl));
    ld_impl->Init();
  }

  game::Ld& ld() { return world->hubs().ld; }
  game::LdSoundShortcuts& sound() { return world->hubs().ld.sound; }
  platform::SceneGraph& scene() { return platform->scene(); }
  platform::Log& log() { return platform->log(); }
  platform::Object* Make(platform::ObjectKind kind, const std::string& name,
                         std::string_view parent = platform::roots::kLevel) {
    return scene().Create(kind, name, parent);
  }
  // The calls the stand-ins received since the last look, and forgets them.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
  // The progress entry of the current progress type.
  game::ProgressEntry& Event(const std::string& name) {
    auto& record = world->record();
    return record.progress[record.currentprogress].events[name];
  }

  TempDir dir;
  platform::PlatformOptions options;
  std::unique_ptr<platform::Platform> platform;
  std::vector<std::string> calls;
  std::unique_ptr<game::World> world;
  game::LdImpl* ld_impl = nullptr;

 private:
  void StandIn(const std::string& path, const std::string& name, std::vector<std::string> ops) {
    platform->modules().Register(
        path, [this, name, ops] { return std::make_unique<JournalingModule>(name, ops, calls); });
  }
};

}  // namespace testing_support
