#pragma once
// The callback shapes under the steps: a stage of code, a stage that calls
// `done` at its end, and a zone's four code hooks (a puzzle's).
#include <functional>

namespace game {

using StepFn = std::function<void()>;
using AnimateFn = std::function<void(StepFn done)>;

struct ZoneHooks {
  StepFn PreOpen{};
  StepFn Open{};
  StepFn PreClose{};
  StepFn Close{};
};

}  // namespace game
