// The bot's waits, its lock check, the step skip, the stop at a mini-game and
// its tests on events, places and carried objects.
#include "game/shared/cheater/bot/bot_controller.h"

#ifdef HOG_CHEATS

#include <algorithm>
#include <array>
#include <string_view>

#include "game/shared/cheater/bot/name_prefix.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game::bot {

namespace {

constexpr std::array<std::string_view, 7> kEventKinds = {"clk", "get", "use", "opn",
                                                         "win", "dlg", "see"};

}  // namespace

void BotController::Later(const std::string& timer, double seconds, std::function<void()> fn) {
  if (!start_now_) return;
  platform::Platform& p = world().platform();
  if (!p.scene().Exists(timer) && !p.timers().Create(timer, platform::roots::kOrigin)) return;
  const int run = run_number_;
  p.timers().Start(timer, seconds, [this, timer, run, fn = std::move(fn)] {
    world().platform().scene().Delete(timer);
    if (run != run_number_ || !start_now_) return;
    fn();
  });
}

void BotController::StepWait(double steps) {
  Later(kStepTimer, steps * config_.step_wait_time, [this] { Step(); });
}

void BotController::StepWaitAtLeast(double steps, double seconds) {
  Later(kStepTimer, std::max(steps * config_.step_wait_time, seconds), [this] { Step(); });
}

// Polls at every tick while the game is locked and steps on 0.4 s after the
// lock ends. Only steps count locked checks: the long timer stands for the
// checks a lock outlasting it would have cost, and then runs the step, so a
// lock that never ends still reaches the lock handler or the stop.
void BotController::BotStepWaitLock() {
  // Callable from outside: a wait with no run on would leave its long timer.
  if (!start_now_) return;
  platform::SceneGraph& scene = world().platform().scene();
  const int counted = run_.lock_count;
  const bool locked = IsGameLocked().locked;
  run_.lock_count = counted;
  if (locked) {
    Later(kLockPollTimer, 0.0, [this] { BotStepWaitLock(); });
    if (!scene.Exists(kLockTimer))
      Later(kLockTimer, config_.step_wait_time * config_.game_lock_check_max, [this] {
        run_.lock_count = static_cast<int>(config_.game_lock_check_max);
        platform::SceneGraph& s = world().platform().scene();
        if (s.Exists(kLockPollTimer)) s.Delete(kLockPollTimer);
        Step();
      });
    return;
  }
  if (scene.Exists(kLockTimer)) scene.Delete(kLockTimer);
  Later(kStepTimer, config_.lock_wait_time, [this] { Step(); });
}

// Waits in game seconds, not steps: what a click needs (a room's objects
// taking input after its entry, a dialogue coming up after its click) takes
// its own time, whatever the step wait. Polls at every tick, for a bounded
// time, and steps on a moment after it holds, never before a step's wait
// from the start has passed.
void BotController::WaitUntil(std::function<bool()> ready) {
  const platform::Platform& p = world().platform();
  WaitFor({.ready = std::move(ready),
           .give_up_at = p.Now() + kAwaitSeconds,
           .step_at = p.Now() + config_.step_wait_time});
}

void BotController::WaitFor(AwaitState await) {
  const double now = world().platform().Now();
  if (now >= await.give_up_at || await.ready()) {
    Later(kStepTimer, std::max(config_.lock_wait_time, await.step_at - now), [this] { Step(); });
    return;
  }
  Later(kAwaitTimer, platform::Platform::kTick,
        [this, await = std::move(await)]() mutable { WaitFor(std::move(await)); });
}

bool BotController::AwaitClickable(const std::string& event, const std::string& object) {
  const std::string awaited = event + " " + object;
  if (run_.awaited == awaited || !Exists(object) || InStorage(object) || TakesInput(object))
    return false;
  run_.awaited = awaited;
  WaitUntil([this, object] { return TakesInput(object) || ShowsWhatTheBotAnswers(); });
  return true;
}

// The room an opening opens, once entered, is not left before its
// opening has had its time: its first visit may set it a while after the
// entry.
bool BotController::AwaitOpening(const std::string& event) {
  if (!Begins(event, "opn_")) return false;
  const std::string room = world().hubs().common.GetCurrentRoom().value_or("");
  const std::string name = event.substr(4);
  const std::string awaited = event + " " + room;
  if (run_.awaited == awaited || (room != "rm_" + name && room != "ho_" + name)) return false;
  run_.awaited = awaited;
  WaitUntil([this, event] { return IsProgressDone(event) || ShowsWhatTheBotAnswers(); });
  return true;
}

void BotController::AwaitDialogue() {
  run_.awaited.clear();
  WaitUntil([this] { return ShowsWhatTheBotAnswers(); });
}

// A dialogue, a video, a lock or a tutorial page: what the next step deals
// with before any event.
bool BotController::ShowsWhatTheBotAnswers() {
  platform::SceneGraph& scene = world().platform().scene();
  if (scene.Exists("int_lock"))
    for (const std::string& child : scene.ChildNames("int_lock"))
      if (TakesInput(child)) return true;
  return TakesInput("int_dialog_character") || TakesInput("int_dialog_video") ||
         (TakesInput("int_tutorial") && TakesInput("int_tutorial_impl"));
}

bool BotController::Exists(const std::string& object) {
  return world().platform().scene().Exists(object);
}

bool BotController::TakesInput(const std::string& object) {
  platform::SceneGraph& scene = world().platform().scene();
  return scene.Exists(object) && scene.GetNum(object, platform::Num::input) != 0.0;
}

BotController::LockAnswer BotController::IsGameLocked() {
  platform::SceneGraph& scene = world().platform().scene();
  bool locked = false;
  if (scene.Exists("int_lock"))
    for (const std::string& child : scene.ChildNames("int_lock"))
      if (TakesInput(child)) locked = true;
  if (!locked && TakesInput("int_dialog_video")) {
    locked = true;
    if (TakesInput("obj_int_dialog_video_skip")) CallHandlers("obj_int_dialog_video_skip");
  }
  if (!locked && TakesInput("int_dialog_character")) {
    locked = true;
    // A tutorial page shown over the dialogue takes the clicks meant for it:
    // it is answered first, however soon after the dialogue's start it came.
    const bool tutorial = AnswerTutorial();
    if (!tutorial && run_.lock_count < config_.game_prg_repeats_count / 2)
      BotMouseClick(kFieldMiddle);
    else if (!tutorial && world().hubs().common_impl.DialogCharacterSkipClick)
      world().hubs().common_impl.DialogCharacterSkipClick();
  }
  run_.lock_count = locked ? run_.lock_count + 1 : 0;
  return {locked, run_.lock_count};
}

void BotController::StepSkip(const std::string& event, const std::string& reason) {
  if (ExecuteHandler(Registry::Stack, event)) {
    StepWait(1);
    return;
  }
  if (!config_.allow_skip && !SkipAllowedFor(event)) {
    BotStop({RunOutcome::Stuck, reason});
    return;
  }
  if (!HasProgressEntry(event)) {
    world().log().Write("bot: '" + event + "' has no progress entry and is passed over");
    run_.no_hint.insert(event);
    StepWait(1);
    return;
  }
  world().hubs().cmn.SetEventDone(event);
  world().hubs().cmn.CallEventHandler(event, {});
  StepWait(1);
}

// A puzzle the bot has no action for (the runes' own hint) may be named for
// the skip alone, so that every other failure still stops the run.
bool BotController::SkipAllowedFor(const std::string& event) {
  return world().platform().config().Text(BotKey("allow_skip." + event), "") == "true";
}

bool BotController::StopOnMg(const std::string& event) {
  if (!config_.stop_on_mg || !Begins(event, "win")) return false;
  std::optional<HintRecord> hint = Hint(event);
  if (!hint || hint->type == "win") return false;
  BotStop({RunOutcome::Stopped, "stop at a mini-game"});
  step_now_ended_ = true;
  return true;
}

bool BotController::HasProgressEntry(const std::string& event) {
  ProfileRecord& record = world().record();
  auto set = record.progress.find(record.currentprogress);
  return set != record.progress.end() && set->second.events.count(event) > 0;
}

bool BotController::IsProgressDone(const std::string& event) {
  ProfileRecord& record = world().record();
  auto set = record.progress.find(record.currentprogress);
  if (set == record.progress.end()) return false;
  auto entry = set->second.events.find(event);
  return entry != set->second.events.end() && entry->second.done != 0;
}

std::optional<HintRecord> BotController::Hint(const std::string& event) {
  CommonImpl& hub = world().hubs().common_impl;
  if (!hub.FindHintRecord) return std::nullopt;
  return hub.FindHintRecord(event);
}

std::optional<std::string> BotController::NextProgressName() {
  return NextEvent({.order = &GetProgressNames(),
                    .done = [this](const std::string& e) { return IsProgressDone(e); },
                    .passed_over = &run_.no_hint});
}

std::string BotController::CurrentPlace() {
  Hubs& hubs = world().hubs();
  if (hubs.interface.GetCurrentInv) {
    std::string inv = hubs.interface.GetCurrentInv();
    if (!inv.empty()) return inv;
  }
  if (std::optional<std::string> zone = hubs.common.GetCurrentSubRoom(); zone && !zone->empty())
    return *zone;
  return hubs.common.GetCurrentRoom().value_or("");
}

bool BotController::IsObjInPrg(const std::string& object) {
  return ObjectsInPrg().count(object) > 0;
}

std::set<std::string> BotController::ObjectsInPrg() {
  std::set<std::string> out;
  for (const ProgressRow& row : world().game().progress_names_room) {
    bool kind = false;
    for (std::string_view k : kEventKinds) kind = kind || Begins(row.event, k);
    if (!kind) continue;
    std::optional<HintRecord> hint = Hint(row.event);
    if (!hint) continue;
    if (hint->get_obj) out.insert(*hint->get_obj);
    if (hint->use_place) out.insert(*hint->use_place);
  }
  return out;
}

bool BotController::IsAnyObjDragging() { return world().platform().input().Dragging(); }

}  // namespace game::bot

#endif  // HOG_CHEATS
