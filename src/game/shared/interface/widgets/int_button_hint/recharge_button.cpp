/*
 * Runs a HUD button that must recharge between uses. Reload works out the waiting time from
 * FullTime, starts the timer and puts the look into its recharging state; the timer's end comes
 * back through EventAnimEnd, as "reload", and makes the button ready. The look's "show" and "hide"
 * reports arrive at the same method and finish Show and Hide. A press only reports whether the
 * button was charged: it starts no recharge itself, so that takes a call of Reload.
 */
#include "game/shared/interface/widgets/int_button_hint/recharge_button.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/shared/hubs.h"
#include "game/shared/interface/look_protocols.h"
#include "game/shared/interface/widget_layout.h"
#include "game/shared/world.h"
#include "platform/notices.h"
#include "platform/platform.h"

namespace game {

using platform::Num;
using platform::Value;

RechargeButton::RechargeButton(const RechargeButtonSetup& setup)
    : HudWidget(std::string(setup.name)), setup_(setup) {
  DefineOperation("MouseDown", [this](const Value&) { MouseDown(); });
}

RechargeLookCalls* RechargeButton::Look() const {
  return world().FindAs<RechargeLookCalls>(std::string(setup_.name) + "_impl");
}

void RechargeButton::Init(int pos_z) {
  if (!EnsureWidgetRoot(world(), setup_.name, setup_.path)) return;
  PlaceWidgetRoot(world(), setup_.name, pos_z);
  world().hubs().interface.LoadImplementation(std::string(setup_.look_name), std::nullopt);
  Subscribe();
  charging_ = false;
  reload_time_full_.reset();
  reload_length_ = 0.0;
  if (RechargeLookCalls* look = Look()) look->ChangeToStatic();
}

void RechargeButton::Subscribe() {
  Unsubscribe();
  platform::MessageBus& bus = world().platform().bus();
  World* w = &world();
  const std::string look(setup_.look_name);
  textures_ = bus.Subscribe(std::string(platform::notices::kTexturesReloaded),
                            [w, look](const Value&) { w->hubs().interface.WideScreenUpdate(look); });
  // This handler and the game mode one capture the button itself, so Destroy must run before the
  // button goes away. A fraction of 0 leaves nothing to wait for and makes it ready at once.
  cheat_key_ = bus.Subscribe(std::string(platform::notices::kCheatKey), [this](const Value& p) {
    if (p.is_object() && p.value("key", 0) == setup_.hot_key && HotKeyActs())
      Reload(0.0, std::nullopt);
  });
  game_mode_ = bus.Subscribe(std::string(platform::notices::kGameMode),
                             [this](const Value&) { UpdateGameMode(); });
}

// Clears each id after use, so it can run before the first Subscribe and more than once.
void RechargeButton::Unsubscribe() {
  platform::MessageBus& bus = world().platform().bus();
  for (platform::SubscriptionId* id : {&textures_, &cheat_key_, &game_mode_}) {
    if (*id != platform::kNoSubscription) bus.Unsubscribe(*id);
    *id = platform::kNoSubscription;
  }
}

bool RechargeButton::Destroy() {
  Unsubscribe();
  return true;
}

void RechargeButton::Show() {
  platform::SceneGraph& scene = world().platform().scene();
  // The group has to be active and visible for the slide to be seen; input follows only with the
  // "show" report.
  scene.SetNum(Group(), Num::active, 1.0);
  scene.SetNum(Group(), Num::visible, 1.0);
  if (RechargeLookCalls* look = Look()) look->ShowAnim("show");
}

bool RechargeButton::Hide() {
  // Input goes at once so that no press lands during the slide; active and visible go only when
  // "hide" is reported.
  world().platform().scene().SetNum(Group(), Num::input, 0.0);
  if (RechargeLookCalls* look = Look()) look->HideAnim("hide");
  return true;
}

bool RechargeButton::Hardcore() const { return !ModeAllows(world().record(), setup_.help); }

// The configured time for the current mode is the base. Custom mode replaces it with the player's
// value if it allows this help, and casual halves it, 60 becoming 30. The two modes exclude each
// other, so a custom value is never halved.
double RechargeButton::FullTime() const {
  const ProfileRecord& record = world().record();
  const std::optional<std::string> mode = world().hubs().interface.GetGameModeDesc();
  double full = ConfiguredTime(mode.value_or(""));
  const std::optional<GameMode> game_mode = GameModeOf(record);
  if (game_mode == GameMode::custom && ModeAllows(record, setup_.help)) full = CustomValue();
  if (game_mode == GameMode::casual) full /= 2.0;
  return full;
}

void RechargeButton::Reload(std::optional<double> fraction, std::optional<double> multiplier) {
  const double scale = multiplier.value_or(1.0);
  const double part = fraction.value_or(0.0) * scale;
  charging_ = false;
  const double full = FullTime();
  // Within the fixed phases the animation has no frame time left: such a
  // time recharges at once.
  double remain = 0.0;
  // Rounded down to a whole number: a quarter of 90 is 22.5 and gives 22, and anything under 1
  // gives 0, ready at once. A fraction or multiplier that is not finite also leaves 0.
  if (full > kFixedPhases && std::isfinite(part)) remain = std::floor(part * full);
  RechargeLookCalls* look = Look();
  platform::Platform& platform = world().platform();
  // Without its timer object in the scene the button cannot wait, so it goes straight to ready.
  if (remain > 0.0 && platform.scene().Exists(ReloadTimer())) {
    charging_ = true;
    platform.timers().Start(ReloadTimer(), remain, [this] { EventAnimEnd("reload"); });
    reload_time_full_ = full;
    // The multiplier scales this length too, so GetTime measures against the scaled time: 60 with
    // fraction 1 and multiplier 0.5 waits 30 of 30 and starts at 1.0, while fraction 0.5 and
    // multiplier 1 waits 30 of 60 and starts at 0.5.
    reload_length_ = full * scale;
    if (look) look->ChangeToReload(remain == full);
    return;
  }
  if (look) look->ChangeToStatic();
}

double RechargeButton::GetTimeRemain() const {
  return world().platform().timers().Remaining(ReloadTimer());
}

double RechargeButton::GetTime() const {
  // Before the first timed recharge after Init there is no length to divide by, and the share left
  // is 0.
  if (!reload_time_full_ || !(reload_length_ > 0.0)) return 0.0;
  return std::clamp(GetTimeRemain() / reload_length_, 0.0, 1.0);
}

bool RechargeButton::MouseDown() {
  ClickEffects();
  Value payload = Value::object();
  // True means charged. The field's name comes from the setup, "hint_state" for the hint button.
  payload[std::string(setup_.field)] = !charging_;
  world().platform().bus().Send(setup_.message, payload);
  return true;
}

void RechargeButton::EventAnimEnd(const std::string& event_id) {
  platform::SceneGraph& scene = world().platform().scene();
  RechargeLookCalls* look = Look();
  if (event_id == "show") {
    scene.SetNum(Group(), Num::input, 1.0);
  } else if (event_id == "hide") {
    scene.SetNum(Group(), Num::active, 0.0);
    scene.SetNum(Group(), Num::visible, 0.0);
    if (look) look->HideEnded();
  } else if (event_id == "reload") {
    charging_ = false;
    if (look) look->ChangeToStatic();
  }
}

// The looks show no phrases on the button.
void RechargeButton::StartPhrase(const std::string& id) {
  world().log().Write(fmt::format("{}.StartPhrase: no phrase display for '{}'", Name(), id));
}

// A mode change switches the look only; a running recharge runs on as it was
// timed.
void RechargeButton::UpdateGameMode() {
  // The look gets the hardcore state when the mode does not allow this button's kind of help.
  if (RechargeLookCalls* look = Look()) look->SetHardcore(Hardcore());
}

}  // namespace game
