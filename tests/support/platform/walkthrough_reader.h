// The platform pieces a walkthrough file is read with, outside any world.
#pragma once

#include <filesystem>
#include <string>

#include "game/levels/common/walkthrough_file.h"
#include "platform/action_registry.h"
#include "platform/invoker.h"
#include "platform/lifetime.h"
#include "platform/log.h"
#include "platform/scene_graph.h"
#include "platform/scene_loader.h"

namespace testing_support {

// Members are built in the order declared, and the initializers name earlier members, so the log
// and lifetime must stay ahead of the rest and the loader last.
struct WalkthroughReader {
  platform::Log log;
  platform::Lifetime lifetime;
  platform::Invoker invoker{lifetime, log};
  platform::SceneGraph scene{log};
  platform::ActionRegistry actions{invoker, log};
  platform::SceneLoader loader{scene, actions, invoker, log};

  // Repeated reads share one loader, scene and log.
  game::WalkthroughTable Read(const std::filesystem::path& assets, const std::string& file) {
    return game::LoadWalkthroughFile(loader, log, {assets, file});
  }
};

}  // namespace testing_support
