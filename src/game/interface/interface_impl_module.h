#pragma once
// The HUD facade's extension `interface_impl`: installs on the facade the
// adders of the custom widgets and the operations that forward to them while
// they exist, and keeps the current key task.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/interface/key_tasks.h"
#include "game/shared/protocols.h"

namespace game {

class InterfaceImplModule : public ServiceModule {
 public:
  static constexpr std::string_view kName = "interface_impl";

  InterfaceImplModule() : ServiceModule(std::string(kName)) {}

  void Init() override;

 private:
  // One definer per widget, each in the order Init runs them.
  void DefineDialogHint();
  void DefineLoupes();
  void DefineLock();
  void DefineAchievements();
  void DefineCollectibles();
  void DefineChangeDifficulty();
  void DefineMiniHo();
  void DefineCluePopup();
  // Registers a custom widget under its type id: (type, path, module, z).
  void Add(std::string_view type, std::string_view path, std::string_view module,
           std::optional<int> z);
  // Calls a named operation of a widget core; nothing when it was not added.
  void Forward(std::string_view widget, std::string_view op,
               const platform::Value& args = platform::Value());

  std::unique_ptr<KeyTasks> key_tasks_;
};

}  // namespace game
