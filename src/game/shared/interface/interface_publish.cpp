/*
 * Fills the shared interface hub so that callers reach the interface module through the hub's
 * entries and not through the class. Entries for the widget set, the modal list, zoom and the
 * cheater are bound to this module, while the per-widget forwards are left to the
 * InterfaceOperationsImpl it creates. Some operations are also defined by name for callers that
 * pass their arguments as a Value. The lambdas capture the module's address, so it has to live as
 * long as they can be called.
 */
#include "game/shared/hubs.h"
#include "game/shared/interface/interface_module.h"
#include "game/shared/interface/widgets/ho_panels/panel_blocks.h"
#include "game/shared/world.h"

namespace game {

void InterfaceModule::Publish() {
  Interface& hub = world().hubs().interface;
  hub.LoadImplementation = [this](const std::string& name,
                                  const std::optional<std::string>& module) {
    LoadImplementation(name, module);
  };
  hub.WideScreenUpdate = [this](const std::string& name) { WideScreenUpdate(name); };
  // The add entries that operations_ publishes, such as DeployInvAdd, end up in this one.
  hub.CustomWidgetAdd = [this](std::string_view type, const std::string& path,
                               const std::string& module,
                               std::optional<int> z) { CustomWidgetAdd(type, path, module, z); };
  hub.WidgetAdd = [this](std::string_view type, const WidgetAddOptions& options) {
    WidgetAdd(type, options);
  };
  hub.WidgetRemove = [this](std::string_view type) { WidgetRemove(type); };
  // The operations object switches inventory input through this entry and fades widgets through
  // WidgetSetVisible, so its info panel and dialog calls depend on both.
  hub.WidgetSetInput = [this](std::string_view type, bool on) { WidgetSetInput(type, on); };
  hub.WidgetSetVisible = [this](std::string_view type, bool visible,
                                const WidgetFadeOptions& options) {
    WidgetSetVisible(type, visible, options);
  };
  hub.WidgetGetParams = [this](std::string_view type) { return WidgetGetParams(type); };
  hub.InterfaceSetInput = [this](bool on) { InterfaceSetInput(on); };
  hub.InterfaceSetVisible = [this](bool visible, bool fade) { InterfaceSetVisible(visible, fade); };
  // The list stays a member of the module; hub callers work on it through this entry and the two
  // after it.
  hub.AddIntToList = [this](const std::optional<std::string>& name) { modal_list_.Add(name); };
  hub.RemoveIntFromList = [this] { modal_list_.RemoveTop(); };
  hub.GetIntShown = [this] { return modal_list_.Top(); };
  hub.HideInt = [this] { return HideInt(); };
  hub.GetGameModeDesc = [this] { return GetGameModeDesc(); };
  hub.ButtonMouseEnterAnim = [this](const std::string& sender,
                                    const std::optional<std::string>& focus) {
    ButtonMouseEnterAnim(sender, focus);
  };
  hub.ButtonMouseLeaveAnim = [this](const std::string& sender,
                                    const std::optional<std::string>& focus) {
    ButtonMouseLeaveAnim(sender, focus);
  };
  hub.EnableHoZoom = [this](const std::string& object, bool flag, bool only_object) {
    EnableHoZoom(object, flag, only_object);
  };
  hub.EnableZoom = [this](bool flag) { EnableZoom(flag); };
  hub.GetGlobalVector = [this](const std::string& a, const std::string& b) {
    return GetGlobalVector(a, b);
  };
  hub.GetCurrentInv = [this] { return GetCurrentInv(); };
  hub.CheaterStep = [this](const std::optional<std::string>& room) { CheaterStep(room); };
  hub.CheaterLock = [this](bool state) { CheaterLock(state); };
  hub.CheaterUpdateRoom = [this](const std::string& room) { CheaterUpdateRoom(room); };
  hub.CheaterUpdateSubroom = [this](const std::string& zone) { CheaterUpdateSubroom(zone); };
  // Held in a member because the entries its Publish sets capture the object's address; a local
  // would be gone on return and leave them dangling.
  operations_ = std::make_unique<InterfaceOperationsImpl>(world());
  operations_->Publish();
  PublishHoPanelBlocks(world());
  // The toolkit removes items by name: (item).
  DefineOperation("InventoryItemRemove", [this](const platform::Value& args) {
    // The tests run left to right, so args[0] is read only from a non-empty array. ["key"] removes
    // "key", while [], [3] or a bare "key" is ignored.
    if (args.is_array() && !args.empty() && args[0].is_string())
      operations_->InventoryItemRemove(args[0].get<std::string>());
  });
  // And locks input through the lock on the hub: (), or (layer) for a
  // named one.
  DefineOperation("LockShow", [this](const platform::Value&) { world().hubs().interface.LockShow(); });
  // Arguments are ignored. The hub entry is read at call time and is not assigned in this method,
  // so it may be filled after Publish has run.
  DefineOperation("LockHide", [this](const platform::Value&) { world().hubs().interface.LockHide(); });
  DefineOperation("CustomLockShow", [this](const platform::Value& args) {
    // A layer name is required here: without a string in first place nothing is locked, and there
    // is no fallback to the plain lock.
    if (args.is_array() && !args.empty() && args[0].is_string())
      world().hubs().interface.CustomLockShow(args[0].get<std::string>());
  });
  DefineOperation("CustomLockHide", [this](const platform::Value& args) {
    // Takes the same argument form as CustomLockShow, so the list that locked a layer can be
    // passed again to unlock it.
    if (args.is_array() && !args.empty() && args[0].is_string())
      world().hubs().interface.CustomLockHide(args[0].get<std::string>());
  });
}

}  // namespace game
