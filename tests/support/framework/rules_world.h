#pragma once
// The rules layer `common_impl` alone on a bare world over the game's own
// assets (the chapters' walkthrough files), with the framework's cursor
// registration and F-key table stood in for, and a story set in play.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/levels/common/common_impl_module.h"
#include "game/shared/hubs.h"
#include "game/shared/module_paths.h"
#include "support/platform/profiles_world.h"

namespace testing_support {

class RulesWorld {
 public:
  explicit RulesWorld(platform::DeviceProfile device = {})
      : env_(std::move(device), HOG_SOURCE_ASSETS) {
    game::World& w = env_.world();
    w.hubs().common.CursorLoad = [&w](const std::string& name, const std::string& path, int kind) {
      w.hubs().cmn.cursors[name] = w.platform().cursors().Load(path, kind);
    };
    w.hubs().common.SetCheaterKeyF = [this](int key, const std::string& level,
                                            const game::CheaterKeyOptions&) {
      cheater_keys.push_back("F" + std::to_string(key) + " " + level);
    };
    impl_ = dynamic_cast<game::CommonImplModule*>(w.LoadModule(game::paths::kCommonImpl));
  }

  game::World& world() { return env_.world(); }
  platform::Platform& platform() { return env_.platform(); }
  game::CommonImplModule& impl() { return *impl_; }
  game::Hubs& hubs() { return env_.world().hubs(); }
  game::ProfileRecord& record() { return env_.world().record(); }

  // Makes `type` current with an entry {0, 0} per event, as a chapter load does.
  void Play(const std::string& type, std::initializer_list<const char*> events) {
    game::ProgressSet& set = record().progress[type];
    for (const char* e : events) set.events[e] = game::ProgressEntry{};
    hubs().prg.current = type;
  }

  std::vector<std::string> cheater_keys;

 private:
  ProfilesWorld env_;
  game::CommonImplModule* impl_ = nullptr;
};

}  // namespace testing_support
