/*
 * Asks for the connection to be restored and waits for it, with a time-out as the other ending.
 * Start subscribes, starts the timer, blocks taps, asks for the loading window and sends the
 * request. The restored notice or the timer then leads to Finish, which undoes all this and asks
 * for the matching dialog row.
 */
#include "game/levels/common/port/port_dialog/system_reconnect.h"

#include <string>

#include "game/levels/common/port/port_dialog/port_window_request.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;

void SystemReconnect::Start() {
  platform::Platform& p = world_.platform();
  // A repeated Start drops the earlier timer and subscription, so one wait runs at a time.
  DeleteTimer();
  Unsubscribe();
  subscription_ = p.bus().Subscribe(std::string(platform::notices::kConnectionRestored),
                                    [this](const platform::Value&) { OnConnectionRestored(); });
  StartTimer();
  p.scene().SetNum(kTapBlocker, Num::input, 1);
  AskPortWindow(world_, "loading", "show");
  // Sent last, so that an answer arriving during the call finds everything in place for Finish to
  // undo.
  p.bus().Send(platform::notices::kInternetReconnect);
}

void SystemReconnect::StartTimer() {
  platform::Platform& p = world_.platform();
  const std::string_view parent =
      p.scene().Exists(kTimerParent) ? kTimerParent : platform::roots::kStorage;
  if (!p.timers().Create(kTimer, parent)) {
    world_.log().Write("port_dialog: the reconnect timer could not be made; no time-out");
    // The wait goes on without a timer and can still end by the restored notice or Stop.
    return;
  }
  p.timers().Start(kTimer, kTimeOut, [this] { OnConnectionError(); });
}

void SystemReconnect::DeleteTimer() {
  platform::SceneGraph& scene = world_.platform().scene();
  if (scene.Exists(kTimer)) scene.Delete(kTimer);
}

void SystemReconnect::Stop() {
  if (!Waiting()) return;
  Unsubscribe();
  DeleteTimer();
}

void SystemReconnect::Unsubscribe() {
  if (subscription_ == platform::kNoSubscription) return;
  world_.platform().bus().Unsubscribe(subscription_);
  // Cleared so that a second call does nothing.
  subscription_ = platform::kNoSubscription;
}

void SystemReconnect::OnConnectionRestored() { Finish("connectrestored"); }

void SystemReconnect::OnConnectionError() { Finish("serverexit"); }

// Whichever end comes first takes both down, so one notice follows.
void SystemReconnect::Finish(std::string_view row) {
  if (!Waiting()) return;
  platform::Platform& p = world_.platform();
  Unsubscribe();
  AskPortWindow(world_, "dialog", "show", row);
  p.scene().SetNum(kTapBlocker, Num::input, 0);
  AskPortWindow(world_, "loading", "hide");
  DeleteTimer();
}

}  // namespace game
