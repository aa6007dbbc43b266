#pragma once
// The one drag gesture of every hand, the injector's and the window's: pressed
// on the object's middle, moved over a few frames with time between, held a
// moment, let go on the target's middle. A carry (the item follows without the
// button) is put down by a second press there.
#include <string>

#include "platform/hit_test.h"
#include "platform/platform.h"

namespace testing_support {

struct DragTiming {
  // Time over the target before the release: the game's hover answers first.
  double hold = 0.3;
  // Time after the release (or the carry's second press).
  double settle = 0.0;
};

// `Hand` has PressAt, MoveTo, ReleaseAt (layout points) and Wait(seconds).
// Answers whether the game took the press as a drag.
template <class Hand>
bool DragBetween(Hand& hand, platform::InputSystem& input, platform::Vec2 a, platform::Vec2 b,
                 const DragTiming& timing = {}) {
  hand.PressAt(a);
  constexpr int kSteps = 10;
  for (int i = 1; i <= kSteps; ++i) {
    hand.MoveTo({a.x + (b.x - a.x) * i / kSteps, a.y + (b.y - a.y) * i / kSteps});
    hand.Wait(0.05);
  }
  hand.Wait(timing.hold);
  const bool dragged = input.Dragging();
  hand.ReleaseAt(b);
  if (input.Dragging()) {
    hand.PressAt(b);
    hand.ReleaseAt(b);
  }
  if (timing.settle > 0.0) hand.Wait(timing.settle);
  return dragged;
}

// From the middle of one object's input area to the middle of another's;
// false, with nothing pressed, when either is missing.
template <class Hand>
bool DragOnto(Hand& hand, platform::Platform& p, const std::string& object,
              const std::string& target, const DragTiming& timing = {}) {
  const platform::Object* from = p.scene().Find(object);
  const platform::Object* to = p.scene().Find(target);
  if (!from || !to) return false;
  return DragBetween(hand, p.input(), platform::InputAreaCentre(p.scene(), *from),
                     platform::InputAreaCentre(p.scene(), *to), timing);
}

// The injector's hand on a rig that has platform() and Wait(seconds).
template <class Rig>
struct InjectorPointer {
  Rig& rig;
  void PressAt(platform::Vec2 at) {
    rig.platform().input().MouseMove(at);
    rig.platform().input().MouseDown(at);
  }
  void MoveTo(platform::Vec2 at) { rig.platform().input().MouseMove(at); }
  void ReleaseAt(platform::Vec2 at) { rig.platform().input().MouseUp(at); }
  void Wait(double seconds) { rig.Wait(seconds); }
};

template <class Rig>
bool InjectorDrag(Rig& rig, const std::string& object, const std::string& target,
                  const DragTiming& timing = {}) {
  InjectorPointer<Rig> pointer{rig};
  return DragOnto(pointer, rig.platform(), object, target, timing);
}

}  // namespace testing_support
