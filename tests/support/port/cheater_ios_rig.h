#pragma once
// The fixture chapter under a phone profile of a cheat build, with the phone
// cheat panel's own scene data, driven by taps and the injected clock.
#ifdef HOG_CHEATS

#include <string>
#include <string_view>
#include <vector>

#include "game/levels/common/port/cheater_ios/cheater_ios_module.h"
#include "support/chapter/chapter_rig.h"
#include "support/port/cheat_rig_base.h"
#include "support/port/port_rig.h"

namespace testing_support {

struct CheaterIosRigSetup {
  std::string platform = "android";
  bool cheat = true;
};

class CheaterIosRig : public CheatRigBase {
 public:
  explicit CheaterIosRig(CheaterIosRigSetup setup = {})
      : CheatRigBase(ChapterRigSetup{.game_folders = {"levels/common/port/cheater_ios", "port"},
                                     .device = Device(setup),
                                     .chapter = FixtureRigChapter()}) {}

  game::CheaterIosModule* panel() {
    return world().FindAs<game::CheaterIosModule>(game::CheaterIosModule::kName);
  }
  // A tap, then the tap blocker's 0.1 s and the blink run out.
  bool Tap(std::string_view object) {
    const bool hit = platform().Click(object);
    rig_.Wait(0.5);
    return hit;
  }
  void SetDone(const std::string& event) { rig_.progress().events[event].done = 1; }
  std::string Text(std::string_view object) {
    const platform::Value v = scene().GetParam(object, "text");
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  double Num(std::string_view object, platform::Num n) { return scene().GetNum(object, n); }

 private:
  static platform::DeviceProfile Device(const CheaterIosRigSetup& setup) {
    platform::DeviceProfile device = PortDevice(setup.platform, "phone");
    device.cheat_build = setup.cheat;
    return device;
  }
};

}  // namespace testing_support

#endif  // HOG_CHEATS
