/*
 * Builds the dialogs and connects them to the rest of the game. The constructor enters each
 * dialog's handler in the registry, Publish fills the hub entries through which other code reaches
 * them, and Init loads the window layouts and hooks up scene actions and the keyboard. A button
 * press then travels from a scene action through the `common` hub to the registry, which calls the
 * dialog's handler. Slider steps and typed keys skip the registry and go straight to the dialog
 * objects.
 */
#include "game/shared/common/dialogs/dialog_windows.h"

#include "game/shared/common/dialogs/dialog_helpers.h"
#include "game/shared/common/neighbour_calls.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/world.h"
#include "platform/platform.h"
#include "platform/typing_notices.h"

namespace game {

using platform::Value;

namespace {

// Each name is used twice: as the layout's folder under kLayoutFolder and, through WindowOf, as
// the window that tells whether the layout is already loaded. Folder and window must therefore
// keep matching names.
constexpr const char* kLayouts[] = {"common",   "addprofile", "profile",  "playchoice",
                                    "gamemode", "gamemode_custom", "options", "togglescreen"};

}  // namespace

// Members are built in the order the class declares them, not the order of this list. Keep state_
// and checks_ declared before the dialogs that receive them, and togglescreen_ before options_, or
// a constructor is handed an object that does not exist yet.
DialogWindows::DialogWindows(World& world)
    : world_(world),
      registry_(world),
      box_(world, state_),
      checks_(world),
      menu_(world, checks_),
      addprofile_(world, state_),
      profile_(world, state_),
      playchoice_(world, state_),
      gamemode_(world),
      gamemode_custom_(world),
      togglescreen_(world, checks_),
      options_(world, togglescreen_) {
  RegisterDialogs();
}

// The key is the name DialogWindowShow is later called with. Add overwrites an entry of the same
// name, so a handler added afterwards through the hub's DialogAdd takes the dialog over.
void DialogWindows::RegisterDialogs() {
  registry_.Add(std::string(MessageBox::kName), box_.Handler());
  registry_.Add(std::string(AddProfileDialog::kName), addprofile_.Handler());
  registry_.Add(std::string(ProfileDialog::kName), profile_.Handler());
  registry_.Add(std::string(PlayChoiceDialog::kName), playchoice_.Handler());
  registry_.Add(std::string(GameModeDialog::kName), gamemode_.Handler());
  registry_.Add(std::string(GameModeCustomDialog::kName), gamemode_custom_.Handler());
  registry_.Add(std::string(OptionsDialog::kName), options_.Handler());
  registry_.Add(std::string(ToggleScreenDialog::kName), togglescreen_.Handler());
  // The box's own handlers know nothing of the launch checks it interrupts.
  box_.AddHandler(std::string(LaunchChecks::kNoSaveHandler), [this] {
    // Closing comes first; the launch checks then resume at the full-screen step.
    box_.Close();
    checks_.CheckForceFullScreen();
  });
}

void DialogWindows::Publish(const GameModule::OperationDefiner& define) {
  PublishHub();
  define("SaveInterfaceTimers", [this](const Value&) { checks_.SaveInterfaceTimers(); });
  define("MenuCheckStart", [this](const Value&) { menu_.MenuCheckStart(); });
}

// Most of these entries capture `this`, so they may be called only while this object lives.
// Assigning them again simply replaces the earlier ones.
void DialogWindows::PublishHub() {
  Common& hub = world_.hubs().common;
  hub.DialogWindowShow = [this](const std::string& name, const std::optional<std::string>& param,
                                bool from_pointer) {
    registry_.DialogWindowShow(name, param, from_pointer);
  };
  hub.DialogWindowHide = [this](const std::string& name) { registry_.DialogWindowHide(name); };
  hub.DialogAdd = [this](const std::string& name, DialogHandler handler) {
    registry_.Add(name, std::move(handler));
  };
  hub.DialogButtonMouseDown = [this](const std::string& d, const std::string& b,
                                     const std::string& p) { registry_.ButtonMouseDown(d, b, p); };
  hub.DialogButtonsSet = [this](const std::string& d, const Value& t, const std::string& k) {
    registry_.ButtonsSet(d, t, k);
  };
  hub.MessageBoxAddRow = [this](const std::string& type, const MessageBoxRow& row) {
    box_.AddRow(type, row);
  };
  hub.MessageBoxAddHandler = [this](const std::string& func, std::function<void()> fn) {
    box_.AddHandler(func, std::move(fn));
  };
  // The name is the registry's key, without the "wnd_dialog_" prefix. False tells the window layer
  // that no Close ran, either because the dialog is unknown or because it has none.
  world_.hubs().interface.WindowDialogClose = [this](const std::string& name) {
    const DialogHandler* dialog = registry_.Find(name);
    if (!dialog || !dialog->Close) return false;
    // A copy: the dialog's Close may replace its own entry.
    const std::function<void()> close = dialog->Close;
    close();
    return true;
  };
  hub.FpsCheck = [this](bool show_again) { checks_.FpsCheck(show_again); };
  hub.OptionsIsChanged = [this](const std::string& name) {
    const auto it = togglescreen_.is_changed.find(name);
    // A name never recorded counts as unchanged, and asking about it adds no entry to the map.
    return it != togglescreen_.is_changed.end() && it->second;
  };
  hub.OptionsCheckSet = [this](const std::vector<std::string>& names) { options_.CheckSet(names); };
  hub.button_click_sound = [this] { ButtonClickSound(world_); };
  hub.GetSlideType = [](const std::string& slider) { return OptionsDialog::GetSlideType(slider); };
  menu_.Publish(hub);
}

std::vector<std::string> DialogWindows::WindowNames() {
  std::vector<std::string> names;
  for (const char* name : kLayouts) names.push_back(DialogRegistry::WindowOf(name));
  return names;
}

// Can run again for the same world: layouts already in the scene are kept and the old keyboard
// subscriptions are dropped first.
void DialogWindows::Init() {
  LoadLayouts();
  RegisterActions();
  SubscribeKeyboard();
}

// The world owns these subscriptions; a second Init of the same world
// replaces them.
void DialogWindows::SubscribeKeyboard() {
  platform::MessageBus& bus = world_.platform().bus();
  // Without this, a second Init would deliver each typed text to the add-profile dialog twice.
  for (platform::SubscriptionId id : keyboard_) bus.Unsubscribe(id);
  keyboard_.clear();
  keyboard_.push_back(
      bus.Subscribe(std::string(platform::notices::kTextTyped), [this](const Value& payload) {
        const auto text = payload.find("text");
        // A notice whose field is missing or of another type is dropped; the type is tested before
        // the value is read.
        if (text != payload.end() && text->is_string())
          addprofile_.TextTyped(text->get<std::string>());
      }));
  keyboard_.push_back(
      bus.Subscribe(std::string(platform::notices::kKeyPressed), [this](const Value& payload) {
        const auto key = payload.find("key");
        if (key != payload.end() && key->is_number_integer())
          addprofile_.KeyPressed(key->get<int>());
      }));
}

// The windows are parked in storage until the window layer lends them out.
void DialogWindows::LoadLayouts() {
  platform::SceneGraph& scene = world_.platform().scene();
  for (const char* name : kLayouts) {
    // Loading again would put a second set of the same named objects into the scene.
    if (scene.Exists(DialogRegistry::WindowOf(name))) continue;
    LoadWidgetLayout(world_, std::string(kLayoutFolder) + name, platform::roots::kStorage);
  }
}

// Scene data wires the dialogs' controls to these actions by name.
void DialogWindows::RegisterActions() {
  platform::ActionRegistry& actions = world_.platform().actions();
  // The lambdas copy this pointer because they run long after this method has returned.
  World* w = &world_;
  using dialogs::TextArg;
  actions.Register("DialogButtonMouseDown", [w](const Value& args, const Value&) {
    // Goes through the hub entry, looked up at each press, so a press follows whatever is assigned
    // there at that moment. Arguments are dialog, button and parameter; absent ones arrive as "".
    w->hubs().common.DialogButtonMouseDown(TextArg(args, 0), TextArg(args, 1), TextArg(args, 2));
  });
  actions.Register("DialogKeyTap",
                   [this](const Value& args, const Value&) { addprofile_.ButtonTap(TextArg(args, 0)); });
  actions.Register("DialogBackspaceTap",
                   [this](const Value&, const Value&) { addprofile_.BackspaceTap(); });
  // Each slider step goes to the dialog that owns the slider.
  using CustomStep = void (GameModeCustomDialog::*)(const std::string&);
  using OptionsStep = void (OptionsDialog::*)(const std::string&);
  // The outer lambda may hold `actions` by reference since it is used only within this method. The
  // inner one is stored, so it copies the two member pointers.
  const auto scroll = [&actions, this](const char* action, CustomStep custom, OptionsStep options) {
    actions.Register(action, [this, custom, options](const Value& args, const Value&) {
      // Argument 0 names the dialog and argument 1 the slider; a step for any other dialog does
      // nothing.
      const std::string dialog = TextArg(args, 0);
      if (dialog == GameModeCustomDialog::kName) (gamemode_custom_.*custom)(TextArg(args, 1));
      if (dialog == OptionsDialog::kName) (options_.*options)(TextArg(args, 1));
    });
  };
  // Each action pairs the same step of both dialogs; mixing them up would still compile, as the
  // signatures are alike.
  scroll("DialogScrollDown", &GameModeCustomDialog::ScrollDown, &OptionsDialog::ScrollDown);
  scroll("DialogScrollDrag", &GameModeCustomDialog::ScrollDrag, &OptionsDialog::ScrollDrag);
  scroll("DialogScrollDrop", &GameModeCustomDialog::ScrollDrop, &OptionsDialog::ScrollDrop);
  // Hover looks belong to the rules layer.
  for (const char* op : {"DialogButtonMouseEnter", "DialogButtonMouseLeave", "DialogCheckMouseEnter",
                         "DialogCheckMouseLeave", "DialogScrollMouseEnter", "DialogScrollMouseLeave",
                         "DialogProfileMouseEnter", "DialogProfileMouseLeave"}) {
    // The action's name doubles as the operation's name in `common_impl`, and the arguments are
    // passed on unread, so a new hover action needs only its name in the list above.
    actions.Register(op, [w, op = std::string(op)](const Value& args, const Value&) {
      NeighbourCalls(*w, "dialogs").Call("common_impl", op, args);
    });
  }
}

}  // namespace game
