#pragma once
// The HUD facade's extension `interface_impl`: installs on the facade the
// adders of the custom widgets and the operations that forward to them while
// they exist.
#include <string>
#include <string_view>

#include "game/shared/protocols.h"

namespace game {

class InterfaceImplModule : public ServiceModule {
 public:
  static constexpr std::string_view kName = "interface_impl";

  InterfaceImplModule() : ServiceModule(std::string(kName)) {}

  void Init() override;

 private:
  void DefineLock();
  // Calls a named operation of a widget core; nothing when it was not added.
  void Forward(std::string_view widget, std::string_view op,
               const platform::Value& args = platform::Value());
};

}  // namespace game
