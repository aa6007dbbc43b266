#pragma once
// The reaction to a wrong item use: one of four texts, never the same twice
// in a row, and a sound.
#include <string>

#include "game/shared/game_module.h"

namespace game {

class World;

class WrongUse {
 public:
  static constexpr int kTexts = 4;
  // The text of answer n, 1 to kTexts.
  static std::string TextId(int n);

  explicit WrongUse(World& world) : world_(world) {}

  void Publish(const GameModule::OperationDefiner& define);

  void WrongApply();
  void WrongApplyAudio();

 private:
  World& world_;
};

}  // namespace game
