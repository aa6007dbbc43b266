/*
 * Turns calls on the shared interface hub into calls on single HUD widgets, which are looked up by
 * module name in the world at the moment of each call, so a widget may come or go in between.
 * Publish fills the hub with lambdas that hold this object's address; short forwards are done in
 * the lambda, while those with side effects or fallbacks go to a method. Several methods call back
 * into the hub for widget input, visibility and custom widgets, so those entries have to be filled
 * before such an operation runs.
 */
#include "game/shared/interface/interface_operations_impl.h"

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/widget_ids.h"
#include "game/shared/interface/widget_protocols.h"
#include "game/shared/protocols.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Value;

// These names are lookup keys for the world, so each has to match the name its module goes by
// there; on a mismatch the lookup finds nothing and the call is skipped without a log line.
constexpr std::string_view kInventory = "int_inventory";
constexpr std::string_view kPin = "int_button_lock";
constexpr std::string_view kInfoPanel = "int_infopanel";
// The panel's text is refreshed through this module, while showing and hiding go through
// kInfoPanel.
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
// DeployInvAdd hands this name over and DeployInvShow and DeployInvHide look it up, so all three
// must keep using the same string.
constexpr std::string_view kDeployInv = "int_deploy_inv";

// An unset option becomes a default-constructed Value, so the widget calls take a plain Value and
// need not deal with an optional.
Value OrNull(const std::optional<Value>& v) { return v ? *v : Value(); }

}  // namespace

GameModule* InterfaceOperationsImpl::Present(std::string_view module) const {
  return world_.Find(module);
}

// Tells a module that lacks the wanted calls apart from an absent one, which leaves no trace.
// Nothing is thrown; the caller just skips its step.
void InterfaceOperationsImpl::Refused(std::string_view module, std::string_view calls) const {
  world_.log().Write(fmt::format("interface: {} does not take {}; skipped", module, calls));
}

bool InterfaceOperationsImpl::HideWidget(std::string_view module) {
  GameModule* found = Present(module);
  if (!found) return false;
  // Casting to HudWidget instead of a widget's own call set lets this one function hide widgets of
  // different kinds.
  if (auto* widget = dynamic_cast<HudWidget*>(found))
    widget->Hide();
  else
    Refused(module, "a widget's Hide");
  // True means that a module of this name exists, even if it was refused above. TutorialHide uses
  // the result to stop early when there is nothing to hide.
  return true;
}

// Addresses the inventory by widget type through the hub, so it runs even when the inventory
// module is absent. Nothing is counted here: two shows followed by one hide send false, false,
// true.
void InterfaceOperationsImpl::InventoryInput(bool on) {
  Interface& hub = world_.hubs().interface;
  hub.WidgetSetInput(InterfaceWidget_Inventory, on);
}

void InterfaceOperationsImpl::CheckDeployInvPlus(const std::string& item) {
  world_.hubs().common_impl.CheckDeployInvPlus(item);
}

// Without a console in the world the answer is false, which leaves InventoryItemAdd on its
// ordinary path.
bool InterfaceOperationsImpl::ConsoleExecutingProgress() const {
  const auto* console = world_.FindAs<DeveloperConsole>("cheater");
  return console && console->IsProgressExecutingNow();
}

// Keeps the inventory and the pin button in step: both get the same flag, and either one is
// updated even if the other is absent. Only the inventory is given force.
void InterfaceOperationsImpl::InventoryAutoHideSet(bool flag, std::optional<bool> force) {
  if (auto* inventory = Widget<InventoryWidgetCalls>(kInventory))
    inventory->SetAutohide(flag, force);
  if (auto* pin = Widget<PinButtonCalls>(kPin)) pin->SetLock(flag);
}

bool InterfaceOperationsImpl::InventoryAutoHideGet() const {
  const auto* inventory = Widget<InventoryWidgetCalls>(kInventory);
  // Without an inventory, auto-hide counts as on. TutorialShow may then still call InventoryOpen,
  // which finds no widget either and does nothing.
  return inventory ? inventory->AutoHide() : true;
}

void InterfaceOperationsImpl::InventoryItemAdd(const std::string& item,
                                               const InventoryAddOptions& options) {
  // The scene object that goes with the item; an empty name means there is none.
  std::string flying = options.object.value_or("");
  // While the console is executing progress, the scene object is deleted at once and the item is
  // added without it: with object "obj_key", that object leaves the scene and AddObject receives
  // an empty name. The deletion has to come before the clear, which wipes the name.
  if (!flying.empty() && ConsoleExecutingProgress()) {
    world_.platform().scene().Delete(flying);
    flying.clear();
  }
  if (auto* inventory = Widget<InventoryWidgetCalls>(kInventory))
    inventory->AddObject(item, flying, options.end, options.resource);
  // Comes last so that the check follows the change to the inventory, and runs even when there is
  // no inventory widget.
  CheckDeployInvPlus(item);
}

void InterfaceOperationsImpl::InventoryItemRemove(const std::string& item) {
  if (auto* inventory = Widget<InventoryWidgetCalls>(kInventory)) inventory->DeleteObject(item);
  CheckDeployInvPlus(item);
}

// Input goes off before the fade starts, so the inventory does not react while it fades out over
// 0.6 seconds. Both inventory steps run even if the panel is absent.
void InterfaceOperationsImpl::InfoPanelShow() {
  if (auto* panel = Widget<InfoPanelCalls>(kInfoPanel)) panel->Show();
  InventoryInput(false);
  world_.hubs().interface.WidgetSetVisible(InterfaceWidget_Inventory, false,
                                           {.fade = true, .fade_seconds = kInventoryFade});
}

// Reverses InfoPanelShow and also hides the text dialog, which InfoPanelShow does not open. No
// state is checked, so the inventory is brought back even if the panel was never shown.
void InterfaceOperationsImpl::InfoPanelHide() {
  HideWidget(kInfoPanel);
  InventoryInput(true);
  world_.hubs().interface.WidgetSetVisible(InterfaceWidget_Inventory, true,
                                           {.fade = true, .fade_seconds = kInventoryFade});
  HideWidget(kDialog);
}

// An absent button reads as 0.0, so a caller cannot tell it from a button whose time is zero.
double InterfaceOperationsImpl::ButtonHintGetTime() const {
  const auto* button = Widget<RechargeButtonCalls>(kHint);
  return button ? button->GetTime() : 0.0;
}

double InterfaceOperationsImpl::ButtonSkipGetTime() const {
  // Casts directly instead of using Widget, so a module that does not take these calls yields 0.0
  // without a log line.
  const auto* button = dynamic_cast<const RechargeButtonCalls*>(world_.Find(kSkip));
  // The button's own time counts only while the reload timer exists in the scene; otherwise the
  // answer is 0.0 whatever the button would report.
  if (!button || !world_.platform().scene().Exists(kSkipTimer)) return 0.0;
  return button->GetTime();
}

void InterfaceOperationsImpl::DialogVideoShow(const std::string& video,
                                              const DialogVideoOptions& options) {
  // Input goes off even when no video widget is there, so a matching DialogVideoHide is needed in
  // either case to turn it on again.
  InventoryInput(false);
  if (auto* dialog = Widget<VideoDialogCalls>(kVideo))
    dialog->Show(video, options.input_block.value_or(0), options.on_skip,
                 options.skip_delay.value_or(0.0), options.click_through);
}

void InterfaceOperationsImpl::DialogVideoHide() {
  InventoryInput(true);
  HideWidget(kVideo);
}

// Both hub entries share this one list, so what DialogVideoWidgetsHide fades out is exactly what
// DialogVideoWidgetsShow fades in. DialogVideoShow does not call it; callers ask for it
// separately.
void InterfaceOperationsImpl::DialogVideoWidgets(bool visible) {
  Interface& hub = world_.hubs().interface;
  for (std::string_view type :
       {InterfaceWidget_BtnMenu, InterfaceWidget_BtnHint, InterfaceWidget_Inventory,
        InterfaceWidget_BtnGuide, InterfaceWidget_BtnMap})
    hub.WidgetSetVisible(type, visible, {.fade = true, .fade_seconds = kVideoWidgetsFade});
}

void InterfaceOperationsImpl::DialogCharacterShow(const std::string& object, int count,
                                                  EndFn func_end) {
  // Showing goes through a shared hub function and not a call on the widget, hence the bare
  // presence test. Without the character module func_end is not called, yet inventory input still
  // goes off below.
  if (world_.Has(kCharacter))
    world_.hubs().common_impl.DialogCharacterShow(object, count, std::move(func_end));
  InventoryInput(false);
}

void InterfaceOperationsImpl::DialogCharacterHide() {
  HideWidget(kCharacter);
  InventoryInput(true);
}

void InterfaceOperationsImpl::WindowShow(const std::string& path, const std::string& module,
                                         const std::string& object, EndFn func,
                                         const WindowShowOptions& options) {
  auto* window = Widget<WindowCalls>(kWindow);
  // With no window to show, func is destroyed uncalled, so a caller cannot count on it to carry on
  // the game flow.
  if (!window) return;
  WindowShowParams params;
  params.window_name = object;
  params.window_module_path = path;
  params.window_module_name = module;
  params.func = std::move(func);
  // Positions are written only when given; otherwise the defaults in WindowShowParams stay in
  // force.
  if (options.start) params.window_pos_beg = *options.start;
  if (options.end) params.window_pos_end = *options.end;
  window->Show(params);
}

// Shows a page, or hides the active one and tries again later. If page B is requested plainly
// while page A is active, A is told to hide and B is retried after 0.1 seconds, again and again
// until IsActive turns false. Each try runs the whole method, including the inventory check.
void InterfaceOperationsImpl::TutorialShow(const std::string& text,
                                           const TutorialShowOptions& options) {
  const Value& arrows = options.arrows;
  // One matching arrow is enough. The text may stand anywhere in the target name, so "inv_key" and
  // "btn_inv_key" both count.
  bool to_inventory = false;
  if (arrows.is_array())
    for (const Value& arrow : arrows)
      if (arrow.is_object() && arrow.value("target", "").find("inv_") != std::string::npos)
        to_inventory = true;
  Interface& hub = world_.hubs().interface;
  // An arrow into an auto-hiding inventory would point at something out of view, so the inventory
  // is opened first. With auto-hide off it is left alone.
  if (to_inventory && InventoryAutoHideGet()) hub.InventoryOpen();
  const bool in_block = options.input_block.value_or(false);
  const double at_x = options.x.value_or(512.0);
  const double at_y = options.y.value_or(384.0);
  auto* box = Widget<TutorialBoxCalls>(kTutorial);
  platform::Platform& p = world_.platform();
  if (!options.force && box && box->IsActive()) {
    // This is an unforced hide, so the box may stay active for a while, which is why the new page
    // waits for a retry and is not shown right here.
    TutorialHide(std::nullopt);
    // One pending retry: a newer page replaces it, so the latest wins.
    if (p.scene().Exists(kTutorialTimer))
      p.timers().Start(kTutorialTimer, kTutorialRetry, [this, text, options] {
        // The lambda copies text and options because the references passed in may be gone when the
        // timer fires. Going through the hub runs the full check again.
        world_.hubs().interface.TutorialShow(text, options);
      });
    return;
  }
  // Tested only now because the inventory is opened for the arrows with or without a tutorial box.
  if (!box) return;
  // The box receives an array in every case; arrows of another type become an empty list.
  const Value list = arrows.is_array() ? arrows : Value::array();
  box->Show(text, in_block, {at_x, at_y}, list);
  // Acts on the page just handed to Show, so it has to come after it.
  if (options.force.value_or(false)) box->ForceShowEnd();
}

void InterfaceOperationsImpl::TutorialHide(std::optional<bool> force) {
  // An unset force counts as false. ForceHideEnd is reached only after the ordinary Hide has been
  // requested.
  if (!HideWidget(kTutorial) || !force.value_or(false)) return;
  if (auto* box = Widget<TutorialBoxCalls>(kTutorial)) box->ForceHideEnd();
}

void InterfaceOperationsImpl::StrategyGuideShow(std::optional<int> page) {
  // The requested page wins, then the one in the record, then -1. With no page given and 4 in the
  // record, the guide gets 4; with neither, it gets -1.
  const int shown = page.value_or(world_.record().strategy_guide_page.value_or(-1));
  if (auto* guide = Widget<StrategyGuideCalls>(kGuide)) guide->Show(shown);
}

// The groups assign separate entries, so their order is free. The lambdas capture this, so the
// object has to outlive any use of the entries.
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
    if (auto* inventory = Widget<InventoryWidgetCalls>(kInventory)) inventory->ShowObject(item);
  };
  hub.InventoryOpen = [this] {
    if (auto* inventory = Widget<InventoryWidgetCalls>(kInventory)) inventory->Show(true);
  };
  hub.InventoryClose = [this] {
    if (auto* inventory = Widget<InventoryWidgetCalls>(kInventory)) inventory->CloseRequest(false);
  };
  hub.InventoryAutoHideSet = [this](bool flag, std::optional<bool> force) {
    InventoryAutoHideSet(flag, force);
  };
  hub.InventoryAutoHideGet = [this] { return InventoryAutoHideGet(); };
  // Applies the flag kept in the world record, with force set, to both the inventory and the pin
  // button.
  hub.InventoryAutoHideLoad = [this] {
    InventoryAutoHideSet(world_.record().inventory_autohide, true);
  };
  hub.InventoryItemAdd = [this](const std::string& item, const InventoryAddOptions& options) {
    InventoryItemAdd(item, options);
  };
  hub.InventoryItemRemove = [this](const std::string& item) { InventoryItemRemove(item); };
  hub.ObjDoNotDrop = [this] {
    if (auto* inventory = Widget<InventoryWidgetCalls>(kInventory)) inventory->ObjectDoNotDrop();
  };
  hub.InfoPanelShow = [this] { InfoPanelShow(); };
  hub.InfoPanelHide = [this] { InfoPanelHide(); };
  hub.InfoPanelUpdateText = [this] {
    if (auto* look = Widget<InfoPanelLookCalls>(kInfoPanelLook)) look->UpdateInfoText();
  };
}

void InterfaceOperationsImpl::PublishButtons() {
  Interface& hub = world_.hubs().interface;
  hub.ButtonHintShow = [this] {
    if (auto* button = Widget<RechargeButtonCalls>(kHint)) button->Show();
  };
  hub.ButtonHintHide = [this] { HideWidget(kHint); };
  // The hint button is reloaded without a multiplier, passed as nullopt, whereas ButtonSkipReload
  // sends 1.0 when its caller gives none.
  hub.ButtonHintReload = [this](double f) {
    if (auto* button = Widget<RechargeButtonCalls>(kHint)) button->Reload(f, std::nullopt);
  };
  hub.ButtonHintGetTime = [this] { return ButtonHintGetTime(); };
  hub.ButtonHintPhrase = [this](const std::string& id) {
    if (auto* button = Widget<RechargeButtonCalls>(kHint)) button->StartPhrase(id);
  };
  hub.ButtonSkipShow = [this] {
    if (auto* button = Widget<RechargeButtonCalls>(kSkip)) button->Show();
  };
  hub.ButtonSkipHide = [this] { HideWidget(kSkip); };
  hub.ButtonSkipReload = [this](double f, std::optional<double> multiplier) {
    if (auto* button = Widget<RechargeButtonCalls>(kSkip))
      button->Reload(f, multiplier.value_or(1.0));
  };
  hub.ButtonSkipGetTime = [this] { return ButtonSkipGetTime(); };
  hub.ButtonSkipPhrase = [this](const std::string& id) {
    if (auto* button = Widget<RechargeButtonCalls>(kSkip)) button->StartPhrase(id);
  };
}

void InterfaceOperationsImpl::PublishDialogs() {
  Interface& hub = world_.hubs().interface;
  // Missing extended data becomes an empty object here, while DialogShow passes a default Value
  // instead.
  hub.BBTShow = [this](const std::string& text, const std::optional<Value>& extended) {
    if (auto* bar = Widget<BlackBarTextCalls>(kBlackBar))
      bar->Show(text, extended ? *extended : Value::object());
  };
  hub.BBTHide = [this] { HideWidget(kBlackBar); };
  hub.DialogShow = [this](const std::string& text, const DialogShowOptions& options) {
    if (auto* dialog = Widget<DialogCalls>(kDialog))
      dialog->Show(text, options.x.value_or(512.0), options.y.value_or(384.0),
                   OrNull(options.extended));
  };
  hub.DialogHide = [this] { HideWidget(kDialog); };
  hub.DialogHoShow = [this](const OptText& scene) {
    // Leaves before the room lookup, since the name is of no use without the dialog.
    if (!world_.Has(kDialogHo)) return;
    std::string name = scene.value_or("");
    // Only a scene that was not given falls back to the current room; an empty string from the
    // caller is kept. Without a room module the name stays empty.
    if (!scene)
      if (const auto* room = world_.FindAs<RoomModule>(RoomModule::kName))
        name = room->GetCurrent();
    if (auto* dialog = Widget<DialogHoCalls>(kDialogHo)) dialog->Show(name);
  };
  hub.DialogVideoShow = [this](const std::string& video, const DialogVideoOptions& options) {
    DialogVideoShow(video, options);
  };
  hub.DialogVideoHide = [this] { DialogVideoHide(); };
  hub.DialogVideoSubtitleShow = [this](const std::string& id) {
    // ShowSubtitle takes a record, so the id is wrapped: "sub_1" becomes show = 1 and text_id =
    // "sub_1".
    Value record = Value::object();
    record["show"] = 1;
    record["text_id"] = id;
    if (auto* dialog = Widget<VideoDialogCalls>(kVideo)) dialog->ShowSubtitle(record);
  };
  hub.DialogVideoSubtitleHide = [this] {
    if (auto* dialog = Widget<VideoDialogCalls>(kVideo)) dialog->HideSubtitle();
  };
  hub.DialogVideoWidgetsHide = [this] { DialogVideoWidgets(false); };
  hub.DialogVideoWidgetsShow = [this] { DialogVideoWidgets(true); };
  hub.DialogCharacterShow = [this](const std::string& object, int count, HudEndFn end) {
    DialogCharacterShow(object, count, std::move(end));
  };
  hub.DialogCharacterHide = [this] { DialogCharacterHide(); };
}

void InterfaceOperationsImpl::PublishOverlays() {
  Interface& hub = world_.hubs().interface;
  // Unset sizes reach the frame as 0.0, and an unset close_button as a default Value.
  hub.ConstructFrameSubroom = [this](const FrameSubroomOptions& options) {
    if (auto* frame = Widget<FrameSubroomCalls>(kFrame))
      frame->Construct(options.width.value_or(0.0), options.height.value_or(0.0),
                       OrNull(options.close_button), Value());
  };
  hub.ShowFrameSubroom = [this](const std::string& zone, const OptText& variant) {
    if (auto* frame = Widget<FrameSubroomCalls>(kFrame)) frame->Show(zone, variant.value_or(""));
  };
  hub.HideFrameSubroom = [this] { HideWidget(kFrame); };
  hub.BlockSubroomClose = [this](bool flag) {
    if (auto* frame = Widget<FrameSubroomCalls>(kFrame)) frame->BlockClose(flag);
  };
  hub.WindowShow = [this](const std::string& path, const std::string& module,
                          const std::string& object, HudEndFn func,
                          const WindowShowOptions& options) {
    WindowShow(path, module, object, std::move(func), options);
  };
  // The optional name is passed on as it is, leaving the window to decide what an unset one means.
  // HideWidget would not do here, as it has no way to carry a name.
  hub.WindowHide = [this](const OptText& name) {
    if (auto* window = Widget<WindowCalls>(kWindow)) window->Hide(name);
  };
  hub.PopupShow = [this](const std::string& text, const std::vector<std::string>& params) {
    if (auto* popup = Widget<PopupCalls>(kPopup)) popup->Show(text, params);
  };
  hub.PopupHide = [this] { HideWidget(kPopup); };
  hub.TutorialShow = [this](const std::string& text, const TutorialShowOptions& options) {
    TutorialShow(text, options);
  };
  hub.TutorialHide = [this](std::optional<bool> force) { TutorialHide(force); };
}

void InterfaceOperationsImpl::PublishExtras() {
  Interface& hub = world_.hubs().interface;
  hub.StrategyGuideShow = [this](std::optional<int> page) { StrategyGuideShow(page); };
  hub.MapShow = [this] {
    if (auto* map = Widget<MapCalls>(kMap)) map->Show();
  };
  // CustomWidgetAdd is read from the hub when this entry is called, so it has to be filled only by
  // then. An unset z is handed on unset.
  hub.PanelNotificationAdd = [this](std::optional<int> z) {
    world_.hubs().interface.CustomWidgetAdd(InterfaceWidget_PanelNotification,
                                            "assets/shared/interface/int_panel_notification",
                                            std::string(kNotification), z);
  };
  hub.PanelNotificationShow = [this](const std::string& type, const Value& data) {
    if (auto* panel = Widget<NotificationPanelCalls>(kNotification)) panel->Show(type, data);
  };
  hub.PanelNotificationHide = [this] { HideWidget(kNotification); };
  hub.ButtonResetAdd = [this](std::optional<int> z) {
    world_.hubs().interface.CustomWidgetAdd(InterfaceWidget_BtnReset,
                                            "assets/shared/interface/int_button_reset",
                                            "int_button_reset", z);
  };
  // Uses kPin, the name under which InventoryAutoHideSet looks for the pin button; with a
  // different name here the button would no longer follow the auto-hide flag.
  hub.ButtonLockAdd = [this](std::optional<int> z) {
    world_.hubs().interface.CustomWidgetAdd(
        InterfaceWidget_BtnLock, "assets/shared/interface/int_button_lock", std::string(kPin), z);
  };
  hub.DeployInvAdd = [this](std::optional<int> z) {
    world_.hubs().interface.CustomWidgetAdd(
        InterfaceWidget_Deploy_Inv, "assets/interface/int_deploy_inv", std::string(kDeployInv), z);
  };
  hub.DeployInvShow = [this](const std::string& item) {
    if (auto* window = Widget<DeployInvCalls>(kDeployInv)) window->Show(item);
  };
  hub.DeployInvHide = [this] { HideWidget(kDeployInv); };
}

}  // namespace game
