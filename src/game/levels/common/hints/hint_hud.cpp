/*
 * Passes the hint rules' requests on to the interface, the common hubs, the widget looks, the
 * scene and the bridge. Most methods are plain forwards; the panel and note queries also turn
 * absent or empty answers into "none", which HintButton uses to choose its branch.
 */
#include "game/levels/common/hints/hint_hud.h"

#include "game/levels/common/progress_analytics.h"
#include "game/shared/hubs.h"
#include "game/shared/interface/look_protocols.h"
#include "game/shared/world.h"

namespace game {

namespace {

using platform::Value;

constexpr std::string_view kButtonLook = "int_button_hint_impl";
constexpr std::string_view kInventoryLook = "int_inventory_impl";
constexpr std::string_view kHintClickEvent = "hint_click";

}  // namespace

void HintHud::ShowText(const std::string& text_id) {
  world_.hubs().interface.DialogShow(text_id, {.x = 512.0, .y = 384.0});
}

void HintHud::Discharge() {
  // The animation needs the look to be reachable, but the reload is requested either way.
  if (auto* look = calls_.Reach<RechargeLookCalls>(kButtonLook)) look->StartAnimReload();
  world_.hubs().interface.ButtonHintReload(1.0);
}

void HintHud::EnableButtonAfter(double seconds) {
  World& w = world_;
  // The callback captures the world and not this object, so only the world has to be alive when
  // the delay ends.
  w.hubs().common_impl.DelayFunc(
      seconds, [&w] { w.platform().scene().SetNum(kButton, platform::Num::input, 1.0); }, {});
}

void HintHud::PlayClickSound() {
  world_.hubs().common_impl.PlayAudio("sfx", "audio/aud_teleport", {});
}

void HintHud::ReportHintClick(int count) {
  // The third counted click sends the event "hint_click" with count 3.
  world_.platform().bridge().Call(ProgressAnalytics::kBridgeCall,
                                  Value{{"event", kHintClickEvent}, {"count", count}});
}

void HintHud::DeployInvHide() { world_.hubs().interface.DeployInvHide(); }
void HintHud::InventoryOpen() { world_.hubs().interface.InventoryOpen(); }
void HintHud::InventoryShowObject(const std::string& item) {
  world_.hubs().interface.InventoryShowObject(item);
}
void HintHud::InventoryShowAnim() {
  if (auto* look = calls_.Reach<InventoryLookCalls>(kInventoryLook)) look->ShowAnim("show");
}
void HintHud::CloseSubRoomAll() { world_.hubs().common.CloseSubRoomAll(); }

void HintHud::DialogHintShow(const std::string& room) {
  world_.hubs().interface.DialogHintShow(room);
}

// The panels are tested separately, so both can answer one click, and with neither shown nothing
// happens.
void HintHud::HoPanelsHint() {
  Interface& hud = world_.hubs().interface;
  if (hud.TaskPanelShown()) hud.TaskPanelHoHintShow();
  if (hud.ItemPanelShown()) hud.ItemPanelHoHintShow();
}

bool HintHud::MiniPanelHint() {
  Interface& hud = world_.hubs().interface;
  const std::optional<Value> hint = hud.TaskMiniPanelGetHoHint();
  // No value and a null value both mean no hint. True is returned only after the hint was shown,
  // and makes the click stop before the step search.
  if (!hint || hint->is_null()) return false;
  hud.TaskMiniPanelHoHintShow();
  return true;
}

std::optional<std::string> HintHud::OpenNote() {
  CommonImpl& rules = world_.hubs().common_impl;
  // `NoteIsClose` is an entry that may be unset, so it is tested before the call; unset counts as
  // no open note, as does an empty name below.
  if (!rules.NoteIsClose || rules.NoteIsClose()) return std::nullopt;
  std::string name = rules.GetOpenedNoteName();
  if (name.empty()) return std::nullopt;
  return name;
}

void HintHud::Trace(const std::string& text) {
  world_.hubs().common.LogTrace(Value(text), std::nullopt);
}

}  // namespace game
