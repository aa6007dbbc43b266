#pragma once
// A scene module that journals Skip, Reset and ChangeDifficulty, for the
// HUD handler tests; register it under a path and load it into a world.
#include <string>
#include <vector>

#include "game/shared/protocols.h"

namespace testing_support {

class RoutingSpyScene : public game::SceneModule {
 public:
  RoutingSpyScene(std::string name, std::vector<std::string>& calls)
      : SceneModule(std::move(name)), calls_(calls) {}
  bool Skip(const std::string& event) override { return Note("Skip " + event); }
  bool Reset(const std::string& event) override { return Note("Reset " + event); }
  bool ChangeDifficulty(int level) override {
    return Note("ChangeDifficulty " + std::to_string(level));
  }

 private:
  bool Note(std::string line) {
    calls_.push_back(Name() + "." + line);
    return true;
  }
  std::vector<std::string>& calls_;
};

}  // namespace testing_support
