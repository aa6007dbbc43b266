/*
 * Fills the hubs' callable entries with lambdas that forward to this module, its parts or free
 * helpers. PublishCommon runs from Loaded, because Init does not reset the common hub;
 * PublishCmnBus and PublishCmnScreen run from Init, each time after cmn has been replaced. Lambdas
 * that capture the module or one of its parts hold bare addresses, so their entries work only as
 * long as the module and its parts_ exist.
 */
#include <fmt/format.h>

#include "game/shared/common/common_helpers.h"
#include "game/shared/common/common_module.h"
#include "game/shared/common/multitouch.h"
#include "game/shared/common/object_names.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

// Needs parts_ already made, since the calls at the end use it at once and the lambdas use it
// later.
void CommonModule::PublishCommon() {
  Common& hub = world().hubs().common;
  hub.Start = [this](const WorldStartOptions& start) { Start(start.point, start.param); };
  hub.LevelSwitch = [this](const std::string& level, const std::optional<std::string>& param) {
    LevelSwitch(level, param);
  };
  hub.ProjectSet = [this] { ProjectSet(); };
  hub.AddSubscriber = [this](const std::string& event, EventHandler func,
                             std::optional<std::string> room) {
    parts_->bus.AddSubscriber(event, std::move(func), room);
  };
  // Unpacks the options struct into the bus's positional arguments.
  hub.CallEventHandler = [this](const std::string& event, const EventCallOptions& options) {
    parts_->bus.CallEventHandler(event, options.owner, options.progress_type);
  };
  hub.AddSubscribersToQueue = [this](const std::string& event) {
    parts_->bus.AddSubscribersToQueue(event);
  };
  hub.CallRoomEventHandlers = [this](const std::string& room) {
    parts_->bus.CallRoomEventHandlers(room);
  };
  hub.SetMultiTouch = [this](const std::string& object) {
    game::SetMultiTouch(world().platform(), object);
  };
  // This and the other entries without a capture use free functions only, so they depend on no
  // module state.
  hub.GetObjectName = [](std::string_view object) { return GetObjectName(object); };
  hub.GetObjectPrefix = [](std::string_view object) { return GetObjectPrefix(object); };
  hub.ConditionChoose = [](const Value& condition, const Value& v1, const Value& v2) {
    return ConditionChoose(condition, v1, v2);
  };
  hub.GetObjParamsForSet = [this](const std::string& object) {
    return GetObjParamsForSet(world().platform().scene(), object);
  };
  hub.ApplyObj = [this](const std::string& obj, const std::string& to,
                        const ApplyOptions& options) { return ApplyObj(obj, to, options); };

  hub.LogTrace = [this](const Value& type, const std::optional<std::string>& text) {
    parts_->trace.LogTrace(type, text);
  };
  hub.TableToString = [](const Value& table, std::optional<int> depth,
                         const std::optional<std::string>& lf,
                         const std::optional<std::string>& ct) {
    // Fills in what the caller left out: a call with only a table becomes depth 0, line feed "\n"
    // and indent "\t".
    return TableToString(table, depth.value_or(0), lf.value_or("\n"), ct.value_or("\t"));
  };
  hub.CursorLoad = [this](const std::string& name, const std::string& path, int system_kind) {
    // Fetches cmn at call time and hands it to the registry; its cursors table is where the
    // chapter load looks for "CURSOR_DEFAULT".
    parts_->cursors.CursorLoad(world().hubs().cmn, name, path, system_kind);
  };
  // The entry exists in every build, but outside cheat builds SetCheaterKeyF returns without
  // storing, so content may call it freely.
  hub.SetCheaterKeyF = [this](int key_id, const std::string& level,
                              const CheaterKeyOptions& options) {
    parts_->cheater_keys.SetCheaterKeyF(key_id, level, options);
  };

  parts_->profiles.Publish(hub);
  parts_->navigation.Publish(hub);
  // The hub is passed twice because Publish takes the core and the profile entries as separate
  // types, and Common serves as both.
  parts_->chapter_load.Publish(hub, hub);
  // Operations belong to the module, so navigation gets a callback that defines them in the
  // module's name.
  parts_->navigation.DefineOperations(
      [this](std::string name, Operation op) { DefineOperation(std::move(name), std::move(op)); });
}

// Gives cmn the entries of the common hub instead of lambdas of its own; PublishCommon has filled
// those in Loaded, before Start can get here.
void CommonModule::PublishCmnBus() {
  Hubs& hubs = world().hubs();
  hubs.cmn.AddSubscriber.Reach(hubs.common.AddSubscriber);
  hubs.cmn.CallEventHandler.Reach(hubs.common.CallEventHandler);
}

void CommonModule::PublishCmnScreen() {
  Cmn& cmn = world().hubs().cmn;
  // Capturing this local reference by reference binds the lambdas to the ScreenGeometry in parts_,
  // not to the local name, so they stay valid after the method returns.
  ScreenGeometry& screen = parts_->screen;
  cmn.IsPC = [&screen] { return screen.IsPC(); };
  cmn.GetScreenSize = [&screen] { return screen.GetScreenSize(); };
  cmn.GetGameFieldSize = [&screen] { return screen.GetGameFieldSize(); };
  // Takes the params by mutable reference, so the caller's value may be changed in place; the
  // tutorial variant below takes a const position.
  cmn.CorrectCoords = [&screen](Value& params) { return screen.CorrectCoords(params); };
  cmn.CorrectCoordsTutorial = [&screen](const Value& pos) {
    return screen.CorrectCoordsTutorial(pos);
  };
  cmn.GetInterfaceScale = [&screen] { return screen.GetInterfaceScale(); };
  cmn.CorrectInterfaceScale = [&screen](Value& params) {
    return screen.CorrectInterfaceScale(params);
  };
  cmn.TableString = [](const Value& table, const std::string& prefix) {
    return TableString(table, prefix);
  };
  // Shares its name with the entry on common but not its form: this one takes a list of values and
  // goes to StampedTrace, the other a type and a text.
  cmn.LogTrace = [this](const std::vector<Value>& values) { parts_->trace.StampedTrace(values); };
}

}  // namespace game
