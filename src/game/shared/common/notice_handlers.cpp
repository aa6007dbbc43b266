/*
 * Turns key, screen-mode, closing and script-error messages into calls on the world's hubs, the
 * common module and the rules layer. Modules are looked up again at each message and nothing is
 * kept here between messages, so a module that is gone by then is skipped. Calls into the rules
 * layer by operation name go through CallRules, and message fields are read through PayloadField,
 * which turns a missing field into null instead of failing.
 */
#include "game/shared/common/notice_handlers.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/shared/common/cheat_build.h"
#include "game/shared/common/common_module.h"
#include "game/shared/common/developer_jump.h"
#include "game/shared/common/neighbour_calls.h"
#include "game/shared/common/trace.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Value;

constexpr std::string_view kRules = "common_impl";
constexpr int kFKeyBase = 111;  // F1 is 112
constexpr int kLastFKey = 12;
constexpr int kLastChapterKey = 4;  // F1..F3 the story chapters, F4 the bonus chapter

// True only for a field that holds the boolean false; a missing field, null or the number 0 does
// not count.
bool IsFalse(const Value& payload, std::string_view field) {
  const Value v = PayloadField(payload, field);
  return v.is_boolean() && !v.get<bool>();
}

void FKeyJump(World& world, int key) {
  // Key 114 gives number 3, so the jump record found for 3 supplies the level and "3" goes along
  // as text. Key 116 gives 5, which passes the range test but is stopped by kLastChapterKey.
  const int number = key - kFKeyBase;
  if (number < 1 || number > kLastFKey) return;
  auto* common = world.FindAs<CommonModule>(CommonModule::kName);
  const CheaterKeyF* jump = common ? common->cheater_keys().Find(number) : nullptr;
  if (!jump || number > kLastChapterKey || !AllowJump(world, jump->level)) return;
  world.hubs().common.LevelSwitch(jump->level, std::to_string(number));
}

void ShowToggleScreen(World& world) {
  Common& common = world.hubs().common;
  const bool wide = common.OptionsIsChanged("widescreen");
  world.log().Write("Handle_ScreenMode: the screen mode was not changed");
  common.DialogWindowShow("togglescreen", std::string(wide ? "wide" : "full"), false);
}

void RereadScreen(World& world, CommonModule* framework) {
  world.log().Write("Handle_ScreenMode: the screen mode was changed");
  Common& common = world.hubs().common;
  common.OptionsCheckSet(std::vector<std::string>{"fullscreen", "widescreen"});
  if (framework && framework->IsEnabledShowWindow()) common.FpsCheck(true);
  if (framework) framework->screen().SetScreenSize();
}

}  // namespace

Value PayloadField(const Value& payload, std::string_view field) {
  if (!payload.is_object()) return Value();
  auto it = payload.find(std::string(field));
  return it == payload.end() ? Value() : *it;
}

void CallRules(World& world, std::string_view op, const Value& args) {
  // The caller object lives for this one call, so its memory of traced skips goes with it and a
  // missing operation is logged each time.
  NeighbourCalls(world, "routing").Call(kRules, op, args);
}

void HandleCheatKey(World& world, const Value& payload) {
  // Only cheat builds send the notice; one that arrives elsewhere changes nothing.
  if (!IsCheatBuild(world.platform())) {
    world.log().Write("routing: developer key notice outside a cheat build; ignored");
    return;
  }
  const Value key = PayloadField(payload, "key");
  // A key that is null or no integer makes no jump, but the rules layer is still called with it as
  // the single argument.
  if (key.is_number_integer()) FKeyJump(world, key.get<int>());
  CallRules(world, "CheaterKeyPress", Value::array({key}));
}

void HandleScreenMode(World& world, const Value& payload) {
  auto* framework = world.FindAs<CommonModule>(CommonModule::kName);
  const int width = world.platform().device().AppSize().w;
  if (framework)
    framework->trace().LogTrace(2, fmt::format("Handle_ScreenMode: application width {}", width));
  // Both fields must be an explicit false to count as a refusal. A message without them takes the
  // other path and reads the screen again.
  const bool refused = IsFalse(payload, "togglefullscreen") && IsFalse(payload, "togglewidescreen");
  if (refused && framework && framework->IsEnabledShowWindow()) {
    ShowToggleScreen(world);
    return;
  }
  RereadScreen(world, framework);
}

void ApplicationClose(World& world) {
  Hubs& hubs = world.hubs();
  if (hubs.cmn.is_inmenunow != true) {
    const GameModule* framework = world.Find(CommonModule::kName);
    if (!framework || !framework->CallOperation("SaveInterfaceTimers"))
      world.log().Write("common.ApplicationClose: SaveInterfaceTimers is not available; skipped");
  }
  if (hubs.common_impl.IsVolumeFade()) hubs.common_impl.VolumeFadingOff();
}

// The progress made since the last room switch would otherwise be lost.
void HandleClosing(World& world) {
  // The hook runs before the save, so what it changes in the record is still written.
  CallRules(world, "Application_Closing");
  if (!world.hubs().common.SaveAll()) world.log().Write("Handle_Closing: profiles not saved");
}

void HandleScriptError(World& world, const Value& record) {
  Cmn& cmn = world.hubs().cmn;
  // Guards against re-entry: an error raised while the record is being turned into text or logged
  // comes back here and returns at once instead of recursing.
  if (cmn.bError == 1) return;
  cmn.bError = 1;
  world.log().Write("Handle_Script_Error sError = " + TableToString(record));
  cmn.bError = 0;
}

void HandlePassedNotice(World& world, std::string_view handler, std::string_view rules_op) {
  world.log().Write(fmt::format("common.{}", handler));
  CallRules(world, rules_op);
}

}  // namespace game
