/*
 * Connects the facade's operations on inventory, buttons, dialogs and overlays to the widgets that
 * carry them out. Publish installs closures on the hub; simple ones pass a positional argument
 * array to Forward, while operations that touch several widgets have a method of their own. Calls
 * that carry a callback or need a result use typed C++ interfaces instead of Forward. A widget
 * that is not loaded is normal, and its operations do nothing or return a default. The closures
 * hold this object's pointer, so it has to live as long as the hub can call them.
 */
#include "game/shared/interface/interface_operations.h"

#include <fmt/format.h>

#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Value;

// These are the names under which the widgets' modules are found in the world, not the type ids
// that the WidgetSet calls take.
constexpr std::string_view kInventory = "int_inventory";
constexpr std::string_view kPin = "int_button_lock";
constexpr std::string_view kInfoPanel = "int_infopanel";
constexpr std::string_view kInfoPanelLook = "int_infopanel_impl";
constexpr std::string_view kHint = "int_button_hint";
constexpr std::string_view kSkip = "int_button_skip";
constexpr std::string_view kBlackBar = "int_blackbartext";
constexpr std::string_view kDialog = "int_dialog";
constexpr std::string_view kDialogHo = "int_dialog_ho";
constexpr std::string_view kVideo = "int_dialog_video";
constexpr std::string_view kCharacter = "int_dialog_character";
constexpr std::string_view kFrame = "int_frame_subroom";
constexpr std::string_view kWindow = "int_window";
constexpr std::string_view kPopup = "int_popup";
constexpr std::string_view kTutorial = "int_tutorial";
constexpr std::string_view kGuide = "int_strategy_guide";
constexpr std::string_view kMap = "int_map";
constexpr std::string_view kNotification = "int_panel_notification";
constexpr std::string_view kDeployInv = "int_deploy_inv";

// Keeps the argument's place in a positional array when it was not given.
Value OrNull(const std::optional<Value>& v) { return v ? *v : Value(); }

}  // namespace

// Returns whether the widget is there, not whether the operation worked: an operation the widget
// lacks is logged and still gives true. An absent widget gives false without a log line.
bool InterfaceOperationsImpl::Forward(std::string_view module, std::string_view op,
                                      const Value& args) {
  const GameModule* widget = world_.Find(module);
  if (!widget) return false;
  if (!widget->CallOperation(op, args))
    world_.log().Write(fmt::format("interface: {} has no operation {}; skipped", module, op));
  return true;
}

void InterfaceOperationsImpl::InventoryInput(bool on) {
  Interface& hub = world_.hubs().interface;
  hub.WidgetSetInput(InterfaceWidget_Inventory, on);
}

// Lets the game's own rules react to a changed item. They live in common_impl, which may be absent
// or lack this operation; both cases end in the same log line.
void InterfaceOperationsImpl::CheckDeployInvPlus(const std::string& item) {
  const GameModule* rules = world_.Find("common_impl");
  if (!rules || !rules->CallOperation("CheckDeployInvPlus", Value::array({item})))
    world_.log().Write("interface: common_impl.CheckDeployInvPlus is not available; skipped");
}

// True only while a loaded console is replaying progress; without a console it is false.
bool InterfaceOperationsImpl::ConsoleExecutingProgress() const {
  const auto* console = world_.FindAs<DeveloperConsole>("cheater");
  return console && console->IsProgressExecutingNow();
}

// The pin button follows the same flag, so its lock state matches the inventory. An absent force
// is sent as null, which the widget can tell from false.
void InterfaceOperationsImpl::InventoryAutoHideSet(bool flag, std::optional<bool> force) {
  Forward(kInventory, "SetAutohide", Value::array({flag, force ? Value(*force) : Value()}));
  Forward(kPin, "SetLock", Value::array({flag}));
}

bool InterfaceOperationsImpl::InventoryAutoHideGet() const {
  const auto* inventory = dynamic_cast<const InventoryWidgetCalls*>(world_.Find(kInventory));
  // Auto-hide counts as on when there is no inventory widget.
  return inventory ? inventory->AutoHide() : true;
}

void InterfaceOperationsImpl::InventoryItemAdd(const std::string& item,
                                               const std::optional<std::string>& object,
                                               const std::optional<std::string>& resource,
                                               EndFn func_end) {
  std::string flying = object.value_or("");
  // While the console replays progress the flying object is deleted at once and the item is added
  // with an empty object name, so there is nothing left to fly.
  if (!flying.empty() && ConsoleExecutingProgress()) {
    world_.platform().scene().Delete(flying);
    flying.clear();
  }
  // AddObject takes over func_end. With no inventory loaded nothing holds the callback, and it
  // does not run.
  if (auto* inventory = dynamic_cast<InventoryWidgetCalls*>(world_.Find(kInventory)))
    inventory->AddObject(item, flying, std::move(func_end), resource);
  // Runs whether or not an inventory widget took the item.
  CheckDeployInvPlus(item);
}

void InterfaceOperationsImpl::InventoryItemRemove(const std::string& item) {
  Forward(kInventory, "DeleteObject", Value::array({item}));
  CheckDeployInvPlus(item);
}

// The panel takes the inventory's place: input goes off at once and the picture fades, so items
// cannot be picked during the fade. InfoPanelHide undoes both.
void InterfaceOperationsImpl::InfoPanelShow() {
  Forward(kInfoPanel, "Show");
  InventoryInput(false);
  world_.hubs().interface.WidgetSetVisible(InterfaceWidget_Inventory, false, true, kInventoryFade);
}

void InterfaceOperationsImpl::InfoPanelHide() {
  Forward(kInfoPanel, "Hide");
  InventoryInput(true);
  world_.hubs().interface.WidgetSetVisible(InterfaceWidget_Inventory, true, true, kInventoryFade);
  // A dialog still open is closed together with the panel.
  Forward(kDialog, "Hide");
}

double InterfaceOperationsImpl::ButtonHintGetTime() const {
  const auto* button = dynamic_cast<const RechargeButtonCalls*>(world_.Find(kHint));
  return button ? button->GetTime() : 0.0;
}

// Gives 0.0 without the button, and also when the skip timer object is not in the scene, so the
// button is not asked for a time before its timer exists.
double InterfaceOperationsImpl::ButtonSkipGetTime() const {
  const auto* button = dynamic_cast<const RechargeButtonCalls*>(world_.Find(kSkip));
  if (!button || !world_.platform().scene().Exists(kSkipTimer)) return 0.0;
  return button->GetTime();
}

void InterfaceOperationsImpl::DialogVideoShow(const std::string& video, std::optional<int> block,
                                              EndFn skip, std::optional<double> skip_delay,
                                              std::optional<int> parts) {
  // Switched off even when no video dialog is loaded. DialogVideoHide switches it on again under
  // the same condition, so the two calls must come in pairs.
  InventoryInput(false);
  // Absent block and skip_delay become 0, whereas parts is handed on as an optional for the dialog
  // to interpret.
  if (auto* dialog = dynamic_cast<VideoDialogCalls*>(world_.Find(kVideo)))
    dialog->Show(video, block.value_or(0), std::move(skip), skip_delay.value_or(0.0), parts);
}

void InterfaceOperationsImpl::DialogVideoHide() {
  InventoryInput(true);
  Forward(kVideo, "Hide");
}

// Fades five HUD widgets together. Only their visibility changes here; the inventory's input is
// handled by DialogVideoShow and DialogVideoHide.
void InterfaceOperationsImpl::DialogVideoWidgets(bool visible) {
  Interface& hub = world_.hubs().interface;
  for (std::string_view type :
       {InterfaceWidget_BtnMenu, InterfaceWidget_BtnHint, InterfaceWidget_Inventory,
        InterfaceWidget_BtnGuide, InterfaceWidget_BtnMap})
    hub.WidgetSetVisible(type, visible, true, kVideoWidgetsFade);
}

void InterfaceOperationsImpl::DialogCharacterShow(const std::string& object, int count,
                                                  EndFn func_end) {
  // Showing goes through the game's common_impl hub, while hiding goes straight to the widget.
  // Without the character widget func_end is not passed on, but the inventory input below is still
  // switched off.
  if (world_.Has(kCharacter))
    world_.hubs().common_impl.DialogCharacterShow(object, count, std::move(func_end));
  InventoryInput(false);
}

void InterfaceOperationsImpl::DialogCharacterHide() {
  Forward(kCharacter, "Hide");
  InventoryInput(true);
}

void InterfaceOperationsImpl::WindowShow(const std::string& path, const std::string& module,
                                         const std::string& object, EndFn func,
                                         const std::optional<Value>& beg,
                                         const std::optional<Value>& end) {
  // Uses the typed interface because func is a callable, which an argument array cannot hold.
  auto* window = dynamic_cast<WindowCalls*>(world_.Find(kWindow));
  if (!window) return;
  WindowShowParams params;
  params.window_name = object;
  params.window_module_path = path;
  params.window_module_name = module;
  params.func = std::move(func);
  // Positions that were not given keep the defaults of WindowShowParams.
  if (beg) params.window_pos_beg = *beg;
  if (end) params.window_pos_end = *end;
  window->Show(params);
}

// Shows a tutorial page, or first hides the active one and tries again later. A retry comes back
// through the hub with the same arguments, so the whole method runs again, including the inventory
// step.
void InterfaceOperationsImpl::TutorialShow(const std::string& text, std::optional<bool> block,
                                           std::optional<double> x, std::optional<double> y,
                                           const Value& arrows, std::optional<bool> force) {
  bool to_inventory = false;
  if (arrows.is_array())
    for (const Value& arrow : arrows)
      if (arrow.is_object() && arrow.value("target", "").find("inv_") != std::string::npos)
        to_inventory = true;
  Interface& hub = world_.hubs().interface;
  // An auto-hiding inventory may be out of view, so it is opened for the arrow to point at
  // something visible. This happens before the check for the tutorial box.
  if (to_inventory && InventoryAutoHideGet()) hub.InventoryOpen();
  const bool in_block = block.value_or(false);
  const double at_x = x.value_or(512.0);
  const double at_y = y.value_or(384.0);
  const auto* box = dynamic_cast<const TutorialBoxCalls*>(world_.Find(kTutorial));
  platform::Platform& p = world_.platform();
  // The test is whether force was given, not its value: an explicit false also skips the wait and
  // shows the page over the active one.
  if (!force && box && box->IsActive()) {
    TutorialHide(std::nullopt);
    // One pending retry: a newer page replaces it, so the latest wins.
    if (p.scene().Exists(kTutorialTimer))
      p.timers().Start(kTutorialTimer, kTutorialRetry, [this, text, block, x, y, arrows, force] {
        world_.hubs().interface.TutorialShow(text, block, x, y, arrows, force);
      });
    return;
  }
  if (!box) return;
  // Arrows of another shape, null included, become an empty list, so the widget can rely on an
  // array.
  const Value list = arrows.is_array() ? arrows : Value::array();
  // With no optional arguments this sends [text, false, [512, 384], []]. The order is the contract
  // with the widget's Show.
  Forward(kTutorial, "Show", Value::array({text, in_block, Value::array({at_x, at_y}), list}));
  // Ends the show step at once, so it has to follow Show. Here the value of force counts.
  if (force.value_or(false)) Forward(kTutorial, "ForceShowEnd");
}

void InterfaceOperationsImpl::TutorialHide(std::optional<bool> force) {
  // Without the tutorial widget there is nothing to finish, so the forced end is skipped too.
  if (!Forward(kTutorial, "Hide")) return;
  if (force.value_or(false)) Forward(kTutorial, "ForceHideEnd");
}

void InterfaceOperationsImpl::StrategyGuideShow(std::optional<int> page) {
  // The argument comes first, then the page kept in the record, then -1. With no argument and a
  // saved page 4 the guide opens with 4; with neither it gets -1.
  const int shown = page.value_or(world_.record().strategy_guide_page.value_or(-1));
  Forward(kGuide, "Show", Value::array({shown}));
}

// Each group fills different hub fields, so their order does not matter. Calling it again replaces
// the closures.
void InterfaceOperationsImpl::Publish() {
  PublishInventory();
  PublishButtons();
  PublishDialogs();
  PublishOverlays();
  PublishExtras();
}

void InterfaceOperationsImpl::PublishInventory() {
  Interface& hub = world_.hubs().interface;
  hub.InventoryShowObject = [this](const std::string& item) {
    Forward(kInventory, "ShowObject", Value::array({item}));
  };
  hub.InventoryOpen = [this] { Forward(kInventory, "Show", Value::array({true})); };
  hub.InventoryClose = [this] { Forward(kInventory, "Hide", Value::array({false})); };
  hub.InventoryAutoHideSet = [this](bool flag, std::optional<bool> force) {
    InventoryAutoHideSet(flag, force);
  };
  hub.InventoryAutoHideGet = [this] { return InventoryAutoHideGet(); };
  // Restores the saved setting, with force given as true so that the widget can tell it from an
  // ordinary change.
  hub.InventoryAutoHideLoad = [this] {
    InventoryAutoHideSet(world_.record().inventory_autohide, true);
  };
  hub.InventoryItemAdd = [this](const std::string& item, const OptText& object,
                                const OptText& resource, HudEndFn end) {
    InventoryItemAdd(item, object, resource, std::move(end));
  };
  hub.InventoryItemRemove = [this](const std::string& item) { InventoryItemRemove(item); };
  hub.ObjDoNotDrop = [this] { Forward(kInventory, "ObjectDoNotDrop"); };
  hub.InfoPanelShow = [this] { InfoPanelShow(); };
  hub.InfoPanelHide = [this] { InfoPanelHide(); };
  // Goes to the look's module and not to the panel's core, unlike Show and Hide.
  hub.InfoPanelUpdateText = [this] { Forward(kInfoPanelLook, "UpdateInfoText"); };
}

void InterfaceOperationsImpl::PublishButtons() {
  Interface& hub = world_.hubs().interface;
  hub.ButtonHintShow = [this] { Forward(kHint, "Show"); };
  hub.ButtonHintHide = [this] { Forward(kHint, "Hide"); };
  hub.ButtonHintReload = [this](double f) { Forward(kHint, "Reload", Value::array({f})); };
  hub.ButtonHintGetTime = [this] { return ButtonHintGetTime(); };
  hub.ButtonHintPhrase = [this](const std::string& id) {
    Forward(kHint, "StartPhrase", Value::array({id}));
  };
  hub.ButtonSkipShow = [this] { Forward(kSkip, "Show"); };
  hub.ButtonSkipHide = [this] { Forward(kSkip, "Hide"); };
  // Both numbers are always sent; a missing multiplier becomes 1.0.
  hub.ButtonSkipReload = [this](double f, std::optional<double> multiplier) {
    Forward(kSkip, "Reload", Value::array({f, multiplier.value_or(1.0)}));
  };
  hub.ButtonSkipGetTime = [this] { return ButtonSkipGetTime(); };
  hub.ButtonSkipPhrase = [this](const std::string& id) {
    Forward(kSkip, "StartPhrase", Value::array({id}));
  };
}

void InterfaceOperationsImpl::PublishDialogs() {
  Interface& hub = world_.hubs().interface;
  // Here absent extended options become an empty object, while DialogShow sends null for them.
  hub.BBTShow = [this](const std::string& text, const std::optional<Value>& extended) {
    Forward(kBlackBar, "Show", Value::array({text, extended ? *extended : Value::object()}));
  };
  hub.BBTHide = [this] { Forward(kBlackBar, "Hide"); };
  hub.DialogShow = [this](const std::string& text, std::optional<double> x, std::optional<double> y,
                          const std::optional<Value>& extended) {
    // Absent coordinates default one by one, so giving only x = 300 places the dialog at (300,
    // 384).
    Forward(kDialog, "Show",
            Value::array({text, x.value_or(512.0), y.value_or(384.0), OrNull(extended)}));
  };
  hub.DialogHide = [this] { Forward(kDialog, "Hide"); };
  hub.DialogHoShow = [this](const OptText& scene) {
    // Checked first, so the current room is not looked up for a dialog that is not loaded.
    if (!world_.Has(kDialogHo)) return;
    std::string name = scene.value_or("");
    // Only an absent scene is replaced by the current room. A name that was given is passed on
    // unchanged, and without a room module the name stays empty.
    if (!scene)
      if (const auto* room = world_.FindAs<RoomModule>(RoomModule::kName))
        name = room->GetCurrent();
    Forward(kDialogHo, "Show", Value::array({name}));
  };
  hub.DialogVideoShow = [this](const std::string& video, std::optional<int> block, HudEndFn skip,
                               std::optional<double> delay, std::optional<int> parts) {
    DialogVideoShow(video, block, std::move(skip), delay, parts);
  };
  hub.DialogVideoHide = [this] { DialogVideoHide(); };
  hub.DialogVideoSubtitleShow = [this](const std::string& id) {
    Value record = Value::object();
    record["show"] = 1;
    record["text_id"] = id;
    Forward(kVideo, "ShowSubtitle", Value::array({"", record}));
  };
  hub.DialogVideoSubtitleHide = [this] { Forward(kVideo, "HideSubtitle"); };
  hub.DialogVideoWidgetsHide = [this] { DialogVideoWidgets(false); };
  hub.DialogVideoWidgetsShow = [this] { DialogVideoWidgets(true); };
  hub.DialogCharacterShow = [this](const std::string& object, int count, HudEndFn end) {
    DialogCharacterShow(object, count, std::move(end));
  };
  hub.DialogCharacterHide = [this] { DialogCharacterHide(); };
}

void InterfaceOperationsImpl::PublishOverlays() {
  Interface& hub = world_.hubs().interface;
  hub.ConstructFrameSubroom = [this](std::optional<double> w, std::optional<double> h,
                                     const std::optional<Value>& pos) {
    // Sizes that were not given are sent as 0 and an absent position as null, so the array always
    // has three places.
    Forward(kFrame, "Construct", Value::array({w.value_or(0.0), h.value_or(0.0), OrNull(pos)}));
  };
  hub.ShowFrameSubroom = [this](const std::string& zone, const OptText& variant) {
    Forward(kFrame, "Show", Value::array({zone, variant ? Value(*variant) : Value()}));
  };
  hub.HideFrameSubroom = [this] { Forward(kFrame, "Hide"); };
  hub.BlockSubroomClose = [this](bool flag) {
    Forward(kFrame, "BlockClose", Value::array({flag}));
  };
  hub.WindowShow = [this](const std::string& path, const std::string& module,
                          const std::string& object, HudEndFn func, const std::optional<Value>& beg,
                          const std::optional<Value>& end) {
    WindowShow(path, module, object, std::move(func), beg, end);
  };
  hub.WindowHide = [this](const OptText& name) {
    Value record = Value::object();
    // The key is always present; null stands for a hide request that names no window.
    record["window_name"] = name ? Value(*name) : Value();
    Forward(kWindow, "Hide", Value::array({record}));
  };
  hub.PopupShow = [this](const std::string& text, const std::vector<std::string>& params) {
    Value args = Value::array({text});
    // The widget always gets the text and five more strings. Params {"a", "b"} are filled up with
    // three empty strings, and those past the fifth are dropped.
    for (std::size_t i = 0; i < 5; ++i) args.push_back(i < params.size() ? params[i] : "");
    Forward(kPopup, "Show", args);
  };
  hub.PopupHide = [this] { Forward(kPopup, "Hide"); };
  // The timer in TutorialShow calls this same hub field, so a replacement put here also receives
  // the retries.
  hub.TutorialShow = [this](const std::string& text, std::optional<bool> block,
                            std::optional<double> x, std::optional<double> y, const Value& arrows,
                            std::optional<bool> force) {
    TutorialShow(text, block, x, y, arrows, force);
  };
  hub.TutorialHide = [this](std::optional<bool> force) { TutorialHide(force); };
}

void InterfaceOperationsImpl::PublishExtras() {
  Interface& hub = world_.hubs().interface;
  hub.StrategyGuideShow = [this](std::optional<int> page) { StrategyGuideShow(page); };
  hub.MapShow = [this] { Forward(kMap, "Show"); };
  // The widget type is registered and loaded on request. The path comes before the module name,
  // and an absent z is passed on for CustomWidgetAdd to settle.
  hub.PanelNotificationAdd = [this](std::optional<int> z) {
    world_.hubs().interface.CustomWidgetAdd(InterfaceWidget_PanelNotification,
                                            "assets/shared/interface/int_panel_notification",
                                            std::string(kNotification), z);
  };
  hub.PanelNotificationShow = [this](const std::string& type, const Value& data) {
    Forward(kNotification, "Show", Value::array({type, data}));
  };
  hub.PanelNotificationHide = [this] { Forward(kNotification, "Hide"); };
  hub.ButtonResetAdd = [this](std::optional<int> z) {
    world_.hubs().interface.CustomWidgetAdd(InterfaceWidget_BtnReset,
                                            "assets/shared/interface/int_button_reset",
                                            "int_button_reset", z);
  };
  hub.ButtonLockAdd = [this](std::optional<int> z) {
    // Added under the name held in kPin, the one InventoryAutoHideSet looks for, so the button
    // follows the inventory from then on.
    world_.hubs().interface.CustomWidgetAdd(
        InterfaceWidget_BtnLock, "assets/shared/interface/int_button_lock", std::string(kPin), z);
  };
  hub.DeployInvAdd = [this](std::optional<int> z) {
    // Loaded from the looks folder assets/interface and not from assets/shared/interface like the
    // other widgets added here.
    world_.hubs().interface.CustomWidgetAdd(
        InterfaceWidget_Deploy_Inv, "assets/interface/int_deploy_inv", std::string(kDeployInv), z);
  };
  hub.DeployInvShow = [this](const std::string& item) {
    Forward(kDeployInv, "Show", Value::array({item}));
  };
  hub.DeployInvHide = [this] { Forward(kDeployInv, "Hide"); };
}

}  // namespace game
