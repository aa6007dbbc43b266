#pragma once
// A function played once on an animation that keeps another one: at the
// end of the play the animation takes its own function back, at frame 0,
// before the step goes on.
#include "game/levels/common/room_pattern/step_fn.h"
#include "game/levels/common/room_pattern/steps.h"

namespace game {

class World;

// `next` wrapped so that `step.name` takes `step.back` first.
StepFn PutFunctionBack(World& world, const Step& step, StepFn next);

}  // namespace game
