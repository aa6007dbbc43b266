// The first visit: opn_{room}, set by Open, its instant handler records the
// map visit; the opening extras run once per progress type.
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace names = room_names;

void RoomBase::RegisterFirstVisit() {
  const FirstVisitSpec& visit = Spec().first_visit;
  const std::string event = names::FirstVisit(Name());
  if (!visit.from.empty()) {
    HintRecord hint;
    hint.type = "click";
    hint.clk_place = names::Exit(visit.from, Name());
    hint.room = visit.hint == OpeningHint::AtExit ? visit.from : Name();
    hubs().common_impl.AddHintRecord(event, hint);
  }
  Subscribe(
      event,
      [this, &visit] {
        hubs().common_impl.SetMapRoomVisited(names::Bare(Name()));
        ApplyEndState(world(), visit.end);
      },
      std::nullopt);
}

void RoomBase::RunFirstVisit() {
  const FirstVisitSpec& visit = Spec().first_visit;
  Act().Fire(names::FirstVisit(Name()));
  if (visit.text) Act().Say(*visit.text);
  if (visit.task) Act().KeyTask(*visit.task);
  RunSteps(visit.then);
}

}  // namespace game
