// The bot's decision loop: one look at the screen and the progress per step,
// at most one action, and exactly one successor, a hand-over or the end.
#include "game/shared/cheater/bot/bot_controller.h"
#include "game/shared/interface/widgets/int_button_skip/button_skip_widget.h"

#ifdef HOG_CHEATS

#include <fmt/format.h>

#include "game/shared/cheater/bot/name_prefix.h"
#include "game/shared/cheater/bot/step_checks.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game::bot {

namespace {

constexpr platform::Vec2 kFarAway{9999.0, 9999.0};
constexpr int kHandStepsMax = 3;
constexpr int kSkipKey = 32;
constexpr int kBonusKey = 115;

bool EntersScene(const HintRecord& hint) {
  const std::string place = hint.zz.value_or(hint.room);
  return Begins(hint.room, "mg_") || Begins(hint.room, "ho_") || Begins(place, "mg_") ||
         Begins(place, "ho_");
}

}  // namespace

void BotController::Step() {
  if (!start_now_) {
    step_now_ = false;
    return;
  }
  step_now_ended_ = false;
  step_now_ = true;
  ++run_.steps;
  StepBody();
  NoteRunProgress();
  step_now_ended_ = true;
}

void BotController::StepBody() {
  if (AtCredits()) return;
  const LockAnswer lock = IsGameLocked();
  const std::optional<std::string> next = NextProgressName();
  if (lock.locked) {
    if (lock.count <= config_.game_lock_check_max)
      Later(kLockPollTimer, 0.0, [this] { BotStepWaitLock(); });  // this step checked already
    else if (prg_previous_ && ExecuteHandler(Registry::Lock, *prg_previous_))
      StepWait(1);
    else
      BotStop({RunOutcome::Stuck, fmt::format("locked for {} checks", lock.count)});
    return;
  }
  if (HandleBlockers(next)) return;
  const StepChain::Answer chain = run_.step_chain.Check(next, config_.game_prg_repeats_count);
  if (chain.stuck) {
    std::string reason = fmt::format("{} steps on one event", chain.count);
    if (!run_.last_failure.empty()) reason += " (" + run_.last_failure + ")";
    StepSkip(*next, reason);
    return;
  }
  if (DropHeldObject() || CheckCollectibles(next)) return;
  PlayNext();
}

// What blocks play before the event: the map, the tutorial, the key-task
// dialog, a force handler and the hint.
bool BotController::HandleBlockers(const std::optional<std::string>& next) {
  bool acted = TryMapClose() || AnswerTutorial();
  if (!acted && TakesInput("obj_int_dialog_task")) {
    TryObjClick("obj_int_dialog_task");
    acted = true;
  }
  if (!acted && next) acted = ExecuteHandler(Registry::Force, *next) || TryHint(*next);
  if (acted) StepWait(1);
  return acted;
}

bool BotController::AnswerTutorial() {
  if (!TakesInput("int_tutorial_impl") || !TakesInput("int_tutorial")) return false;
  const std::string button =
      config_.tutorial_skip ? "obj_int_tutorial_buttons_right" : "obj_int_tutorial_buttons_left";
  if (!TryObjClick(button)) CallHandlers(button);
  return true;
}

bool BotController::DropHeldObject() {
  if (run_.hand_steps >= kHandStepsMax || !IsAnyObjDragging()) return false;
  if (++run_.hand_steps == kHandStepsMax) {
    BotMouseMove(kFarAway);
    BotMouseUp(kFarAway);
  }
  StepWait(1);
  return true;
}

bool BotController::CheckCollectibles(const std::optional<std::string>& next) {
  if (!next || !TryGetCollects(*next) || !collects_.last_found) return false;
  const auto [kind, place] = *collects_.last_found;
  Later("tmr_cheater_bot_collect_check", kCollectCheckDelay, [this, kind, place] {
    auto& table = kind == "collect" ? collects_.collect : collects_.screensaver;
    auto it = table.find(place);
    if (it != table.end() && !IsProgressDone(it->second)) {
      table.erase(it);
      StepWait(0.5);
      return;
    }
    StepWait(1);
  });
  return true;
}

bool BotController::AtCredits() {
  if (world().hubs().common.GetCurrentRoom() != "rm_credits") return false;
  if (bonus_enabled_ && config_.auto_bonus && world().record().currentprogress == "std") {
    step_now_ = false;
    BotSendKey(kBonusKey);
    return true;
  }
  BotStop({RunOutcome::Completed, "the credits room"});
  return true;
}

void BotController::PlayNext() {
  run_.hand_steps = 0;
  const std::optional<std::string> next = NextProgressName();
  if (!next) {
    if (bonus_enabled_ && config_.auto_bonus && world().record().currentprogress == "std") {
      step_now_ = false;
      BotSendKey(kBonusKey);
    } else {
      BotStop({RunOutcome::Completed, "no event left"});
    }
    return;
  }
  const std::string event = *next;
  if (event.find("screensavers") != std::string::npos ||
      event.find("collectibles") != std::string::npos) {
    StepSkip(event, "a collectibles event is not played");
  } else if (TryHoDialogClick(prg_previous_) || TryMapOpen(event)) {
    StepWait(1);
  } else if (AwaitOpening(event)) {
  } else if (std::optional<HintRecord> hint = Hint(event);
             hint && !(Begins(event, "opn_") && NamesNoPlace(*hint))) {
    PlayWithHint(event, *hint);
  } else if (Begins(event, "opn_")) {
    PlayOpening(event);
  } else {
    PlayWithoutHint(event);
  }
  prg_previous_ = event;
}

void BotController::PlayWithHint(const std::string& event, const HintRecord& hint) {
  if (TryGoTo(hint.zz.value_or(hint.room))) {
    StepWait(EntersScene(hint) ? 3 : 1);
    return;
  }
  if (StopOnMg(event)) return;
  if (ExecuteActionHandler(event))
    StepWait(2);
  else if (TryTouch() || TryLocationClick())
    StepWait(1.5);
  else
    ActByHint(event, hint);
  TryMakeScreenshot();
}

void BotController::ActByHint(const std::string& event, const HintRecord& hint) {
  if (hint.type == "get")
    ActGet(event, hint);
  else if (hint.type == "use" && Begins(event, "use_"))
    ActUse(event, hint);
  else if (hint.type == "click")
    ActClick(event, hint);
  else if (hint.type == "win")
    ActWin(event, hint);
  else if (hint.type == "custom_hint")
    ActByOwnHint(event, hint);
  else
    StepSkip(event, "no bot action for a '" + hint.type + "' record");
}

void BotController::AfterAction(const std::string& event, double wait_steps) {
  if (!TryForceQuit(event)) StepWait(wait_steps);
}

void BotController::ActGet(const std::string& event, const HintRecord& hint) {
  const std::string object = hint.get_obj.value_or("");
  if (TryObjClick(object))
    AfterAction(event, 1);
  else if (!AwaitClickable(event, object))
    StepSkip(event, "the click on " + (object.empty() ? "its get_obj" : object) + " failed");
}

void BotController::ActUse(const std::string& event, const HintRecord& hint) {
  const std::string item = hint.inv_obj.value_or("");
  const std::string place = hint.use_place.value_or("");
  if (CloseTouchedNote() || !InvObjShow(item)) {
    StepWait(1);
    return;
  }
  if (TryUsePlaceClick(place)) {
    StepWait(1);
    return;
  }
  if (TryObjUse(item, place, [this, event] { AfterAction(event, 1); })) return;
  if (!Exists(item))
    StepSkip(event, "item missing: " + (item.empty() ? "its inv_obj" : item));
  else if (!Exists(place))
    StepSkip(event, "missing use place: " + (place.empty() ? "its use_place" : place));
  else
    StepSkip(event, "the use of " + item + " on " + place + " failed");
}

void BotController::ActClick(const std::string& event, const HintRecord& hint) {
  // A record may name only its click object, as the hint effect allows.
  const std::string place = hint.clk_place.value_or(hint.clk_obj.value_or(""));
  const std::string failed =
      "the click on " + (place.empty() ? "its clk_place" : place) + " failed";
  if (Begins(event, "dlg_")) {
    if (TakesInput("obj_int_dialog_character_input")) {
      BotMouseClick(kFieldMiddle);
      StepWait(1);
    } else if (TryObjClick(place)) {
      AwaitDialogue();
    } else if (!AwaitClickable(event, place)) {
      StepSkip(event, failed);
    }
    return;
  }
  if (Begins(event, "win_")) {
    if (TrySkipMg())
      AfterAction(event, 2);
    else if (TryObjClick(place))
      StepWait(1);
    else if (!AwaitClickable(event, place))
      StepSkip(event, failed);
    return;
  }
  // Any other event, a pick-up included, is served by the click its record
  // points at (a printed sheet to read before the item can be taken).
  if (TryObjClick(place))
    AfterAction(event, 1);
  else if (!AwaitClickable(event, place))
    StepSkip(event, failed);
}

void BotController::ActWin(const std::string& event, const HintRecord&) {
  if (Begins(event, "win_mg")) {
    if (TrySkipMg())
      AfterAction(event, 3);
    else if (Exists(std::string(ButtonSkipWidget::kName)))
      StepWait(1);  // a game entered by a step shows its skip button a moment later
    else
      StepSkip(event, "the skip of the mini-game failed");
    return;
  }
  // A puzzle in a room's zone shows the skip button as a mini-game does; the
  // console's skip key would do the same, where the console is loaded.
  if (TrySkipMg()) {
    AfterAction(event, 3);
    return;
  }
  if (!config_.ho_skip && TryClickHoObj()) {
    // A find's own later click (a pair's second card) comes before the next
    // step, and the game has a moment to answer it, whatever the step wait.
    const double own = run_.find_click_delay;
    StepWaitAtLeast(2.5, own > 0.0 ? own + config_.lock_wait_time : 0.0);
    return;
  }
  BotSendKey(kSkipKey);
  StepWait(1);
}

// A puzzle whose record points by a hint of its own (a code's next symbol):
// skipped where it shows the skip button, or else played click by click.
void BotController::ActByOwnHint(const std::string& event, const HintRecord& hint) {
  if (Begins(event, "win_") && TrySkipMg()) {
    AfterAction(event, 3);
    return;
  }
  const std::vector<std::string> targets =
      hint.custom_hint_func ? hint.custom_hint_func() : std::vector<std::string>{};
  if (!targets.empty() && TryObjClick(targets.front()))
    AfterAction(event, 1);
  else
    StepSkip(event, "no bot action for a '" + hint.type + "' record");
}

void BotController::PlayOpening(const std::string& event) {
  std::string place = "rm_" + event.substr(4);
  if (!Exists(place)) place = "ho_" + event.substr(4);
  if (TryGoTo(place)) {
    run_.opening_place.reset();
    StepWait(1);
    return;
  }
  if (run_.opening_place != place) {
    run_.opening_place = place;
    StepWait(1);
    return;
  }
  StepSkip(event, place + " was entered and its opening stays undone");
}

void BotController::PlayWithoutHint(const std::string& event) {
  // A click no record points at (a location's voice, set by its own click
  // area): the room's untried location areas come first.
  if (Begins(event, "clk_") && TryLocationClick()) {
    StepWait(1.5);
    return;
  }
  if (config_.no_hint_skip && !run_.no_hint.count(event)) {
    run_.no_hint.insert(event);
    StepWait(1);
    return;
  }
  StepSkip(event, "no hint record for " + event);
}

}  // namespace game::bot

#endif  // HOG_CHEATS
