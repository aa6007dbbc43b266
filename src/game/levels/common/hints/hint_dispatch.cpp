/*
 * Turns a hint record into ShowAnim calls. CheckRoomState decides whether the step can be marked
 * now or only the way to it, and hands the first case to CheckHintType, which picks the targets by
 * type and discharges the button.
 */
#include "game/levels/common/hints/hint_dispatch.h"

#include <optional>

#include "game/levels/common/hints/hint_effects.h"
#include "game/levels/common/hints/hint_hud.h"
#include "game/levels/common/hints/hint_records.h"
#include "game/levels/common/hints/hint_screen.h"

namespace game {

void HintDispatch::CheckHintType(const std::string& event, bool deploy) {
  const std::optional<HintRecord> r = records_.Find(event);
  // Skips a target the record lacks. Passing the event on lets the effects choose the place from
  // the record; without it the place comes from the screen alone.
  auto mark = [&](const std::optional<std::string>& target, bool with_event) {
    if (!target) return;
    effects_.ShowAnim(*target, deploy, with_event ? std::optional(event) : std::nullopt);
  };
  if (r && r->type == "use") {
    mark(r->inv_obj, true);
    mark(r->use_place, true);
  } else if (r && r->type == "get") {
    mark(r->get_obj, false);
  } else if (r && r->type == "click") {
    mark(r->clk_place, true);
    mark(r->clk_obj, true);
  } else if (r && r->type == "custom_hint" && r->custom_hint_func) {
    for (const std::string& target : r->custom_hint_func()) effects_.ShowAnim(target);
  }
  // Runs for a missing record or a type with no branch above too, so the charge is spent even if
  // nothing was marked.
  hud_.Discharge();
}

void HintDispatch::CheckRoomState(const std::string& event, const std::string& room) {
  const std::optional<HintRecord> r = records_.Find(event);
  if (!r || !r->zz) return;
  // Without input in the room, the top zone decides: the record's own zone gets the step, and any
  // other zone gets its close button marked.
  if (!screen_.TakesInput(room)) {
    const std::optional<std::string> zone = screen_.TopZone();
    if (!zone) return;
    if (*r->zz == *zone)
      CheckHintType(event, false);
    else
      effects_.ShowAnim(CloseButtonOf(*zone));
    return;
  }
  const std::string kind = HintScreen::KindOf(room);
  if (kind == "mg" || kind == "ho") {
    CheckHintType(event, false);
    return;
  }
  if (r->zz_gate) effects_.ShowAnim(*r->zz_gate);
}

}  // namespace game
