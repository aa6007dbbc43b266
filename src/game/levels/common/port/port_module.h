#pragma once
// A module of the port layer: the native side loads it, then calls its Init
// and, once every port module is initialised, its JustInit.
#include "game/shared/protocols.h"

namespace game {

class PortModule : public ServiceModule {
 public:
  using ServiceModule::ServiceModule;
  virtual void JustInit() {}
  virtual void Destroy() {}
};

}  // namespace game
