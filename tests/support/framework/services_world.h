#pragma once
// The services half of `common_impl` on a bare world: the framework's timer
// group made, Init run, and the sound journal at hand.
#include <algorithm>
#include <string>
#include <vector>

#include "game/shared/hubs.h"
#include "support/framework/rules_world.h"

namespace testing_support {

class ServicesWorld {
 public:
  ServicesWorld() {
    platform().scene().Create(platform::ObjectKind::Obj, "cmn_timers", platform::roots::kLevel);
    rules_.impl().Init();
    platform().sound().ClearJournal();
  }

  game::World& world() { return rules_.world(); }
  platform::Platform& platform() { return rules_.platform(); }
  game::CommonImplModule& impl() { return rules_.impl(); }
  game::Hubs& hubs() { return rules_.hubs(); }
  std::vector<std::string>& list(const char* type) { return impl().audio().channels[type]; }

  // The journal lines since the last call.
  std::vector<std::string> TakeJournal() {
    std::vector<std::string> lines = platform().sound().Journal();
    platform().sound().ClearJournal();
    return lines;
  }
  bool Logged(const std::string& part) {
    const auto& lines = platform().sound().Journal();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

 private:
  RulesWorld rules_;
};

}  // namespace testing_support
