#pragma once
// The HUD facade `interface`: the widget registry and the adding of widgets
// with their z order and wide-screen placement, the modal list, the
// switches of one widget and of the whole HUD, the hover fade of HUD
// buttons, the zoom switches and the developer console's hooks. Everything
// it keeps lives until the next chapter switch.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/shared/hubs/interface.h"
#include "game/shared/interface/interface_operations_impl.h"
#include "game/shared/interface/modal_list.h"
#include "game/shared/interface/widget_registry.h"
#include "game/shared/protocols.h"
#include "platform/value.h"

namespace game {

class InterfaceModule : public ServiceModule {
 public:
  static constexpr std::string_view kName = "interface";
  static constexpr std::string_view kCorePathPrefix = "assets/shared/interface/";
  static constexpr std::string_view kLookPathPrefix = "assets/interface/";
  static constexpr int kWindowZ = 664;
  static constexpr int kTopZ = 665;

  InterfaceModule() : ServiceModule(std::string(kName)) {}

  void Init() override;

  void LoadImplementation(const std::string& name, const std::optional<std::string>& module);
  void WideScreenUpdate(const std::string& name);
  void CustomWidgetAdd(std::string_view type, const std::string& path, const std::string& module,
                       std::optional<int> z);
  void WidgetAdd(std::string_view type, const WidgetAddOptions& options);
  void WidgetRemove(std::string_view type);
  void WidgetSetInput(std::string_view type, bool on);
  void WidgetSetVisible(std::string_view type, bool visible, const WidgetFadeOptions& options);
  std::optional<platform::Value> WidgetGetParams(std::string_view type) const;
  void InterfaceSetInput(bool on);
  void InterfaceSetVisible(bool visible, bool fade);

  ModalList& modal_list() { return modal_list_; }
  std::optional<std::string> HideInt();

  std::optional<std::string> GetGameModeDesc() const;
  void ButtonMouseEnterAnim(const std::string& sender, const std::optional<std::string>& focus);
  void ButtonMouseLeaveAnim(const std::string& sender, const std::optional<std::string>& focus);
  void EnableHoZoom(const std::string& object, bool flag, bool only_object);
  void EnableZoom(bool flag);
  double GetGlobalVector(const std::string& first, const std::string& second) const;
  std::string GetCurrentInv() const;

  void CheaterStep(const std::optional<std::string>& room);
  void CheaterLock(bool state);
  void CheaterUpdateRoom(const std::string& room);
  void CheaterUpdateSubroom(const std::string& zone);

  const WidgetRegistry& registry() const { return registry_; }

 protected:
  void Loaded() override;

 private:
  void Publish();
  std::optional<std::string> RootOf(std::string_view type) const;
  void HoverAnim(const std::string& sender, const std::optional<std::string>& focus, bool enter);
  void SetCursor(std::string_view constant);
  bool IsMobile() const;

  WidgetRegistry registry_;
  ModalList modal_list_;
  std::unique_ptr<InterfaceOperationsImpl> operations_;
};

}  // namespace game
