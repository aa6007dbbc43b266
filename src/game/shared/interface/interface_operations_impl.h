#pragma once
// The HUD facade's forwarding operations. Each reaches one widget's core
// module when it is part of the current world and otherwise skips that step
// (or answers the neutral value); the side effects on the inventory run
// either way. The facade keeps no state for them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hubs/interface_operations.h"
#include "platform/value.h"

namespace game {

class GameModule;
class World;

inline constexpr std::string_view InterfaceWidget_BtnLock = "InterfaceWidget_BtnLock";
inline constexpr std::string_view InterfaceWidget_Deploy_Inv = "InterfaceWidget_Deploy_Inv";
inline constexpr std::string_view InterfaceWidget_PanelNotification =
    "InterfaceWidget_PanelNotification";

class InterfaceOperationsImpl {
 public:
  using EndFn = std::function<void()>;
  static constexpr std::string_view kTutorialTimer = "tmr_int_tutorial";
  static constexpr double kTutorialRetry = 0.1;
  static constexpr std::string_view kSkipTimer = "tmr_int_button_skip_reload";
  static constexpr double kInventoryFade = 0.6;
  static constexpr double kVideoWidgetsFade = 0.3;

  explicit InterfaceOperationsImpl(World& world) : world_(world) {}

  // Fills the `interface` hub's forwarding entries.
  void Publish();

  void InventoryAutoHideSet(bool flag, std::optional<bool> force);
  bool InventoryAutoHideGet() const;
  void InventoryItemAdd(const std::string& item, const InventoryAddOptions& options);
  void InventoryItemRemove(const std::string& item);
  void InfoPanelShow();
  void InfoPanelHide();
  double ButtonHintGetTime() const;
  double ButtonSkipGetTime() const;
  void DialogVideoShow(const std::string& video, const DialogVideoOptions& options);
  void DialogVideoHide();
  void DialogVideoWidgets(bool visible);
  void DialogCharacterShow(const std::string& object, int count, EndFn func_end);
  void DialogCharacterHide();
  void WindowShow(const std::string& path, const std::string& module, const std::string& object,
                  EndFn func, const WindowShowOptions& options);
  void TutorialShow(const std::string& text, const TutorialShowOptions& options);
  void TutorialHide(std::optional<bool> force);
  void StrategyGuideShow(std::optional<int> page);

  // The live widget through the calls the facade makes of it; null when
  // the widget is not part of the world, and traced when the module there
  // does not take those calls.
  template <class Calls>
  Calls* Widget(std::string_view module) const {
    GameModule* found = Present(module);
    if (!found) return nullptr;
    auto* calls = dynamic_cast<Calls*>(found);
    if (!calls) Refused(module, Calls::kCalls);
    return calls;
  }

 private:
  GameModule* Present(std::string_view module) const;
  void Refused(std::string_view module, std::string_view calls) const;
  // The widget's own Hide; false when the widget is not there.
  bool HideWidget(std::string_view module);
  void PublishInventory();
  void PublishButtons();
  void PublishDialogs();
  void PublishOverlays();
  void PublishExtras();
  void InventoryInput(bool on);
  void CheckDeployInvPlus(const std::string& item);
  bool ConsoleExecutingProgress() const;

  World& world_;
};

}  // namespace game
