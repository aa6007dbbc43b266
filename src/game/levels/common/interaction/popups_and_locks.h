#pragma once
// The popup over a gate or map room, the shared input lock and the named
// locks: each lock layer is an on/off switch of the HUD's lock widget.
#include <string>

#include "game/shared/game_module.h"

namespace game {

class World;

class PopupsAndLocks {
 public:
  explicit PopupsAndLocks(World& world) : world_(world) {}

  void Publish(const GameModule::OperationDefiner& define);

  void PopupShow(const std::string& name);
  void PopupHide();
  void Lock(bool on);
  void CustomLock(bool on, const std::string& name);

 private:
  World& world_;
};

}  // namespace game
