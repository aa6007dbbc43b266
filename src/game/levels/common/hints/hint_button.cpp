/*
 * Handles a click on the hint button as a chain of tests in which the first that applies ends the
 * click: guard, game mode, charge, hidden-object finding, mini panel, step search, open note. What
 * is left goes to ShowStep, which marks the step or the way to it. A click that passes the first
 * three tests is counted and noted before a branch is chosen, so it counts even when no step is
 * found. Showing a hint discharges the button, while pointing at a gate, a close button or the
 * teleport dialog does not.
 */
#include "game/levels/common/hints/hint_button.h"

#include "game/levels/common/common_impl_module.h"
#include "game/levels/common/hints/hint_dispatch.h"
#include "game/levels/common/hints/hint_effects.h"
#include "game/levels/common/hints/hint_hud.h"
#include "game/levels/common/hints/hint_records.h"
#include "game/levels/common/hints/hint_screen.h"
#include "game/levels/common/hints/hint_search.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/game_mode.h"
#include "game/shared/protocols.h"
#include "game/shared/world.h"

namespace game {

namespace {

constexpr std::string_view kDeployRoom = "int_deploy_inv";
constexpr std::string_view kDialogKey = "dialog";

}  // namespace

// Taken before any other test; a second click inside the second does
// nothing at all.
bool HintButton::TakeGuard() {
  if (guard_) return false;
  guard_ = true;
  Ld& ld = world_.hubs().ld;
  if (!ld.StartTimer) {
    // Without the toolkit's timer nothing would ever clear the guard.
    world_.log().Write("ButtonHint_Click: ld.StartTimer is not available; no click guard");
    guard_ = false;
    return true;
  }
  // The callback holds `this`, so the button object has to outlive the running second.
  ld.StartTimer(platform::Value(kGuardSeconds), [this] { guard_ = false; }, {});
  return true;
}

bool HintButton::HintsAllowed() const { return ModeAllows(world_.record(), ModeHelp::hint); }

// An unset counter counts as 0, so the first counted click stores and reports 1.
void HintButton::CountClick() {
  std::optional<int>& counter = world_.record().hint_counter;
  counter = counter.value_or(0) + 1;
  hud_.ReportHintClick(*counter);
}

// Flags only a win event that the set already has, and creates none. The set as a whole is flagged
// only while the current progress is "scr".
void HintButton::NoteHintUse(const std::string& room) {
  ProgressSet* set = screen_.CurrentSet();
  if (!set) return;
  const auto entry = set->events.find("win_" + HintScreen::NameOf(room));
  if (entry != set->events.end()) entry->second.hint_clk = true;
  if (world_.hubs().prg.current == "scr") set->hint_clk = true;
}

// A custom hint replaces the panels' hints even when its list is empty: then nothing is marked,
// but the button still discharges.
void HintButton::HoHint(const std::string& room) {
  auto* scene = world_.FindAs<SceneModule>(room);
  const std::optional<std::vector<std::string>> custom = scene ? scene->CustomHint() : std::nullopt;
  if (custom)
    for (const std::string& target : *custom) effects_.ShowAnim(target);
  else
    hud_.HoPanelsHint();
  hud_.Discharge();
}

std::optional<std::string> HintButton::FoundPrgName() {
  const HintTable* table = records_.Table();
  if (!table) return std::nullopt;
  const HintScreen& screen = screen_;
  return HintSearch::Find(
      world_.game(), table->records,
      [&screen](const std::string& event) { return screen.IsEventDone(event); }, screen_.Scene());
}

void HintButton::Click(bool hint_state) {
  if (!TakeGuard()) return;
  if (!HintsAllowed()) {
    hud_.ShowText(std::string(kHardcoreText));
    return;
  }
  if (!hint_state) {
    hud_.ShowText(std::string(kNotReadyText));
    return;
  }
  hud_.EnableButtonAfter(kButtonInputDelay);
  CountClick();
  hud_.PlayClickSound();
  const std::string room = screen_.CurrentRoom();
  NoteHintUse(room);
  if (screen_.IsHoFinding(room)) {
    HoHint(room);
    return;
  }
  if (hud_.MiniPanelHint()) {
    hud_.Discharge();
    return;
  }
  // The search comes before the note test, so with no step left an open note gets no mark.
  const std::optional<std::string> event = FoundPrgName();
  if (!event) {
    hud_.Trace("[common_impl][ButtonHint_Click] : Last progress name or error.");
    return;
  }
  if (const std::optional<std::string> note = hud_.OpenNote()) {
    effects_.ShowAnim("spr_" + HintScreen::NameOf(*note) + "_big", !screen_.CurrentInv().empty());
    return;
  }
  world_.log().Write("[ H ] Hint show for < " + *event + " >. ");
  ShowStep(*event, room);
}

void HintButton::ShowStep(const std::string& event, const std::string& room) {
  const std::optional<HintRecord> r = records_.Find(event);
  if (!r) return;
  // The step's room or its zone is on screen. Without a zone, a room that takes no input gets the
  // top zone's close button marked first.
  if (room == r->room || (r->zz && room == *r->zz)) {
    if (r->zz)
      dispatch_.CheckRoomState(event, room);
    else if (screen_.TakesInput(room))
      dispatch_.CheckHintType(event, false);
    else if (const std::optional<std::string> zone = screen_.TopZone())
      effects_.ShowAnim(HintDispatch::CloseButtonOf(*zone));
    hud_.DeployInvHide();
    return;
  }
  if (r->room == kDeployRoom) {
    const std::string window = screen_.CurrentInv();
    // The step is marked inside the composite window only if that very window is open. Otherwise
    // the window is hidden, the inventory bar slides in and the gate, if the record has one, is
    // marked.
    if (r->zz && !window.empty() && *r->zz == window) {
      dispatch_.CheckHintType(event, true);
      return;
    }
    hud_.DeployInvHide();
    hud_.InventoryShowAnim();
    if (r->zz_gate) effects_.ShowAnim(*r->zz_gate);
    return;
  }
  auto* rules = world_.FindAs<CommonImplModule>("common_impl");
  if (!rules) return;
  platform::Value& marks = rules->state().show_hint;
  if (!marks.is_object()) marks = platform::Value::object();
  // The dialog's key shares the `show_hint` object with the marked targets. While it is there, a
  // click stops here, before any window or zone is closed.
  if (marks.contains(kDialogKey)) return;
  marks[std::string(kDialogKey)] = event;
  hud_.DeployInvHide();
  hud_.CloseSubRoomAll();
  hud_.DialogHintShow(r->room);
}

}  // namespace game
