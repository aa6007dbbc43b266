#pragma once
// The fixture chapter with the developer console's own scene data, started
// in a cheat build (an editor build too unless told otherwise), with keys,
// clicks and time driven through the platform.
#ifdef HOG_CHEATS

#include <string>
#include <vector>

#include "game/shared/cheater/bot_link.h"
#include "game/shared/cheater/cheater_module.h"
#include "game/shared/cheater/progress_executor.h"
#include "platform/input_system.h"
#include "support/chapter/chapter_rig.h"
#include "support/port/cheat_rig_base.h"

namespace testing_support {

struct CheaterRigSetup {
  bool cheat = true;
  bool editor = true;
  // False: a build whose test bot cannot be loaded.
  bool bot = true;
  // The platform's own version string.
  std::string version = {};
};

class CheaterRig : public CheatRigBase {
 public:
  explicit CheaterRig(CheaterRigSetup setup = {})
      : CheatRigBase(ChapterRigSetup{.game_folders = {"shared/cheater"},
                                     .device = Device(setup),
                                     .before_install = setup.bot ? nullptr : &WithoutBot,
                                     .chapter = FixtureRigChapter()}) {}

  game::CheaterModule* console() {
    return world().FindAs<game::CheaterModule>(game::CheaterModule::kName);
  }
  void Key(int code, bool alt = false) { platform().Key(code, {.alt = alt}); }
  bool Click(const std::string& object) { return platform().Click(object); }
  void SetDone(const std::string& event) {
    rig_.progress().events[event].done = 1;
    rig_.progress().events[event].start = 1;
  }
  // Makes the console's super-cheater object another width (read at its first test).
  void SuperCheaterWidth(double width) {
    scene().SetNum(game::CheaterModule::kSuperCheater, platform::Num::width, width);
  }

 private:
  // The bot's path taken first by a factory that makes nothing, so the
  // game's own registration is refused and no bot ever loads.
  static void WithoutBot(platform::ModuleRegistry& registry) {
    registry.Register(std::string(game::bot_link::kPath),
                      [] { return std::unique_ptr<platform::Module>(); });
  }
  static platform::DeviceProfile Device(const CheaterRigSetup& setup) {
    platform::DeviceProfile device;
    device.cheat_build = setup.cheat;
    device.editor_build = setup.editor;
    device.version_text = setup.version;
    return device;
  }
};

}  // namespace testing_support

#endif  // HOG_CHEATS
