#pragma once
// The fixture chapter under a phone, tablet or desktop profile, with the
// game's phone-layer tables (its port/ data) laid over it and the port
// table's parts at hand for spies: the parts keep no state of their own,
// so a spy can note a call and pass it to a part made for the same world.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "support/chapter/chapter_rig.h"

namespace testing_support {

inline platform::DeviceProfile PortDevice(std::string platform_name, std::string kind,
                                          std::string model = {}) {
  platform::DeviceProfile device;
  device.platform = std::move(platform_name);
  device.device = std::move(kind);
  device.model = std::move(model);
  return device;
}
inline platform::DeviceProfile Phone() { return PortDevice("android", "phone"); }
inline platform::DeviceProfile Tablet() { return PortDevice("ios", "tablet"); }
inline platform::DeviceProfile Desktop() { return PortDevice("pc", "desktop"); }

class PortRig : public ChapterRig {
 public:
  explicit PortRig(platform::DeviceProfile device = Desktop())
      : ChapterRig([&device] {
          ChapterRigSetup setup = FixtureChapterSetup(std::move(device));
          setup.game_folders = {"port"};
          return setup;
        }()) {
    NewProfile();
    Start();
    Wait(1.0);
  }

  game::Port& port() { return hubs().port; }
  platform::TouchState& touch() { return platform().touch(); }
  bool Blocked() { return scene().GetNum("obj_port_tap_down", platform::Num::input) > 0.5; }
  // An object of the test's own, under the level root unless a parent is named.
  void Make(const std::string& name, platform::ObjectKind kind = platform::ObjectKind::Obj,
            const std::string& parent = std::string(platform::roots::kLevel)) {
    scene().Create(kind, name, parent);
  }
};

}  // namespace testing_support
