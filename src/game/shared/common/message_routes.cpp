/*
 * Connects HUD messages and platform notices to the functions that answer them. Subscribe builds
 * one shared table, and Route wraps each handler so that it runs on the world current at delivery.
 * Most HUD messages become a rules-layer call by name with at most one argument; the rest also act
 * on the HUD or the common hub. The closing notice's handler holds the one lasting strong
 * reference to the table, and the other subscriptions hold weak ones.
 */
#include "game/shared/common/message_routes.h"

#include <optional>
#include <string>

#include "game/shared/common/message_ids.h"
#include "game/shared/common/notice_handlers.h"
#include "game/shared/hubs.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

namespace {

using platform::Value;

constexpr std::string_view kMenuChapter = "menu";

// A rules-layer operation fed with one field of the message, or with none.
MessageRoutes::Handler ToRules(std::string op, std::optional<std::string> field = std::nullopt) {
  return [op = std::move(op), field = std::move(field)](World& w, const Value& payload) {
    // A named field always gives one argument, even when its value is null; without a field the
    // list is empty. A hint click with `hint_state` 1 calls `ButtonHint_Click` with [1].
    CallRules(w, op, field ? Value::array({PayloadField(payload, *field)}) : Value::array());
  };
}

// The scene name when the message carries one; nothing otherwise.
MessageRoutes::Handler DialogHoToRules(std::string op) {
  return [op = std::move(op)](World& w, const Value& payload) {
    const Value name = PayloadField(payload, "ho_name");
    // Unlike ToRules, a null name gives an empty argument list, not a list holding null.
    CallRules(w, op, name.is_null() ? Value::array() : Value::array({name}));
  };
}

void GuideClick(World& w, const Value&) {
  CallRules(w, "ButtonGuide_Click");
  w.hubs().interface.StrategyGuideShow(std::nullopt);
}

void LockClick(World& w, const Value&) {
  Interface& hud = w.hubs().interface;
  // Flipped before the rules call, so the rules layer finds the new auto-hide state already set.
  hud.InventoryAutoHideSet(!hud.InventoryAutoHideGet(), std::nullopt);
  CallRules(w, "ButtonLock_Click");
}

void MenuClick(World& w, const Value&) {
  CallRules(w, "ButtonMenu_Click");
  w.hubs().common.DialogWindowShow("options", std::string("game"), true);
}

// The menu chapter answers the back key itself: it subscribes
// `cmn.AndroidBackPressed` at its Start. Not `is_inmenunow`, which a story
// room on screen in the menu world clears.
void PortBackKey(World& w, const Value&) {
  if (w.FindAs<ChapterModule>(kMenuChapter)) return;
  CallRules(w, "AndroidBackPressed");
}

void FrameSubroomClick(World& w, const Value&) {
  w.hubs().common.CloseSubRoom();
  CallRules(w, "FrameSubroom_Click");
}

}  // namespace

void MessageRoutes::Subscribe(platform::Platform& platform) {
  // The table must belong to a shared_ptr before it subscribes: in a constructor weak_from_this
  // would still be empty, and every handler would find its table gone.
  std::make_shared<MessageRoutes>(platform)->SubscribeAll();
}

void MessageRoutes::SubscribeAll() {
  SubscribeOwnMessages();
  SubscribeNotices();
}

void MessageRoutes::SubscribeOwnMessages() {
  Route(Event_ButtonGuide_Click, GuideClick);
  Route(Event_ButtonHint_Click, ToRules("ButtonHint_Click", "hint_state"));
  Route(Event_ButtonReset_Click, ToRules("ButtonReset_Click"));
  Route(Event_ButtonSkip_Click, ToRules("ButtonSkip_Click", "skip_ready"));
  Route(Event_ButtonLock_Click, LockClick);
  Route(Event_ButtonMap_Click, ToRules("ButtonMap_Click"));
  Route(Event_ButtonMenu_Click, MenuClick);
  Route(Event_FrameSubroom_Click, FrameSubroomClick);
  Route(Event_Tutorial_Click, ToRules("Tutorial_Click", "button_id"));
  Route(Event_HoHint_NoObjects, ToRules("HoHint_NoObjects"));
  Route(Event_DialogHo_Show, DialogHoToRules("DialogHo_Show"));
  Route(Event_DialogHo_Hide, DialogHoToRules("DialogHo_Hide"));
  Route(Event_PanelNotification_Click, ToRules("PanelNotification_Click", "notification_type"));
  Route(Event_ButtonChangeDifficulty_Click, ToRules("ButtonChangeDifficulty_Click"));
}

void MessageRoutes::SubscribeNotices() {
  namespace n = platform::notices;
  Route(n::kCheatKey, HandleCheatKey);
  Route(n::kScreenMode, HandleScreenMode);
  // Held by the handler itself, so the table outlives its own removal.
  Route(n::kAppClosing, [self = shared_from_this()](World& w, const Value&) {
    // ApplicationClose runs while the routes still stand; they are then removed, so HandleClosing
    // runs with no route of this table subscribed.
    ApplicationClose(w);
    self->UnsubscribeEvents();
    HandleClosing(w);
  });
  Route(n::kGotoMainMenu, [](World& w, const Value&) {
    HandlePassedNotice(w, "Handle_GotoMainMenu", "GotoMainMenu");
  });
  Route(n::kFullHideWait, [](World& w, const Value&) {
    HandlePassedNotice(w, "Handle_FullHideWait", "FullHideWait");
  });
  Route(n::kFullBack,
        [](World& w, const Value&) { HandlePassedNotice(w, "Handle_FullBack", "FullBack"); });
  Route(n::kAppUnpaused, [](World& w, const Value&) {
    HandlePassedNotice(w, "Handle_Application_Unpaused", "Application_Unpaused");
  });
  Route(n::kScriptError, HandleScriptError);
  // Decided once, at subscription: on other platforms the back key has no route here.
  if (platform_.device().PlatformName() == "android") Route(n::kAndroidBack, PortBackKey);
}

void MessageRoutes::Route(std::string_view message, Handler handler) {
  // A strong reference in each handler would keep the table alive until the last one was dropped.
  std::weak_ptr<MessageRoutes> weak = weak_from_this();
  const platform::SubscriptionId id = platform_.bus().Subscribe(
      std::string(message),
      [weak, handler = std::move(handler)](const Value& payload) {
        // The lock also holds the table for the length of the call, which the closing handler
        // needs: it unsubscribes itself while running.
        const std::shared_ptr<MessageRoutes> routes = weak.lock();
        if (!routes) return;
        // A message that arrives between worlds is dropped, not kept for the next one.
        if (World* world = routes->CurrentWorld()) handler(*world, payload);
      },
      platform::kPlatformOwner);
  // A refused subscription leaves no id, so UnsubscribeEvents passes only real ones to the bus.
  if (id != platform::kNoSubscription) ids_.push_back(id);
}

void MessageRoutes::UnsubscribeEvents() {
  for (platform::SubscriptionId id : ids_) platform_.bus().Unsubscribe(id);
  ids_.clear();
}

// Between the end of one world and the start of the next there is none.
World* MessageRoutes::CurrentWorld() const {
  // Gives null both when there is no current level and when that level is not a World.
  return dynamic_cast<World*>(platform_.levels().Current());
}

}  // namespace game
