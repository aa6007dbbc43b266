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
  // A widget core through the calls made of it; null when it was not added,
  // and traced when the module there does not take those calls.
  template <class Calls>
  Calls* Widget(std::string_view widget) const {
    GameModule* found = Present(widget);
    if (!found) return nullptr;
    auto* calls = dynamic_cast<Calls*>(found);
    if (!calls) Refused(widget, Calls::kCalls);
    return calls;
  }
  GameModule* Present(std::string_view widget) const;
  void Refused(std::string_view widget, std::string_view calls) const;

  std::unique_ptr<KeyTasks> key_tasks_;
};

}  // namespace game
