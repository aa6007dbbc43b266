// The click step: its animation under the lock, then the event set and
// fired and the row's extras; a click without animation only acknowledges.
#include "game/levels/common/room_pattern/room_base.h"
#include "game/levels/common/room_pattern/room_names.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

namespace names = room_names;

// The handlers capture click by reference, so the row must outlive the subscriptions. The zone's
// end state is subscribed ahead of the room's, and the extra room ends follow in row order.
void RoomBase::RegisterClick(const ClickSpec& click) {
  if (click.hint_obj || click.hint_place) {
    HintRecord hint;
    hint.type = "click";
    hint.clk_obj = click.hint_obj;
    hint.clk_place = click.hint_place;
    hint.room = Name();
    if (!click.zone.empty()) {
      hint.zz = click.zone;
      hint.zz_gate = names::ZoneGate(Name(), click.zone);
    }
    hubs().common_impl.AddHintRecord(click.event, hint);
  }
  if (!click.zone_end.empty())
    Subscribe(
        click.event, [this, &click] { ApplyEndState(world(), click.zone_end); }, click.zone);
  Subscribe(
      click.event,
      [this, &click] {
        ApplyEndState(world(), click.room_end);
        if (!click.zone.empty()) AskCheck(click.zone);
      },
      Name());
  for (const EndState& more : click.more_room_ends)
    Subscribe(
        click.event, [this, &more] { ApplyEndState(world(), more); }, Name());
}

void RoomBase::RunClick(const ClickSpec& click) {
  // Input is unlocked before the event fires, and the `then` steps start after the handlers have
  // been called. Without an animation no lock was taken, so none is released.
  const StepFn end = [this, &click] {
    if (!click.anim.empty()) Act().Lock(false);
    Act().Fire(click.event);
    RunSteps(click.then);
  };
  if (click.anim.empty()) {
    end();
    return;
  }
  Act().Lock(true);
  platform::SceneGraph& scene = world().platform().scene();
  // The tag is set ahead of Play so that it is in place when the animation starts; an object
  // missing from the scene gets none.
  if (!click.function.empty() && scene.Exists(click.anim))
    scene.SetParam(click.anim, "anim_tag", click.function);
  Act().Play(click.anim, end, click.sound);
}

}  // namespace game
