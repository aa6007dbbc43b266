#pragma once
// The HUD facade's extension `interface_impl`: the adders of the custom
// widgets, which it installs on the facade (they come with the widgets).
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game {

class InterfaceImplModule : public ServiceModule {
 public:
  static constexpr std::string_view kName = "interface_impl";

  InterfaceImplModule() : ServiceModule(std::string(kName)) {}

  void Init() override {}
};

}  // namespace game
