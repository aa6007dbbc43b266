/*
 * Plays the dialogue's fades, slides, waits and scalings as two-key tracks on scene objects, and
 * leaves plain delays to DelayedCalls. Fade, Slide and Hold go through Track, which makes sure
 * their end function is still scheduled when the object is missing.
 */
#include "game/levels/common/services/dialogue/dialogue_motion.h"

#include "game/levels/common/services/delayed_calls.h"
#include "game/shared/world.h"

namespace game {

using platform::Num;
using platform::TrackTarget;

namespace {

// Curve kinds: straight for fades, eased for moves and scales.
constexpr int kFadeKind = 0;
constexpr int kMoveKind = 3;

}  // namespace

void DialogueMotion::Track(const std::string& object, Num num, double from, double to,
                           double seconds, int kind, EndFn end) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(object)) {
    // Callers unlock input and move the dialogue on in these ends, so a missing object costs only
    // the motion, not the step after it.
    if (end) Later(seconds, std::move(end));
    return;
  }
  p.tracks().Play(object, TrackTarget::Of(num), {{0.0, kind, {from}}, {seconds, kind, {to}}}, false,
                  std::move(end));
}

void DialogueMotion::Fade(const std::string& object, double from, double to, EndFn end) {
  Track(object, Num::alp, from, to, kFadeSeconds, kFadeKind, std::move(end));
}

void DialogueMotion::Slide(const std::string& object, double from_x, double to_x, EndFn end) {
  Track(object, Num::pos_x, from_x, to_x, kSlideSeconds, kMoveKind, std::move(end));
}

void DialogueMotion::Hold(const std::string& object, double x, double seconds, EndFn end) {
  // Both keys hold the same x, so the object stays still and the track serves as a timer that
  // another x track can replace.
  Track(object, Num::pos_x, x, x, seconds, kFadeKind, std::move(end));
}

void DialogueMotion::Scale(const std::string& object, double from, double to) {
  platform::Platform& p = world_.platform();
  if (!p.scene().Exists(object)) return;
  p.tracks().Play(object, TrackTarget::ScalePair(),
                  {{0.0, kMoveKind, {from, from}}, {kFadeSeconds, kMoveKind, {to, to}}}, false);
}

void DialogueMotion::Later(double seconds, EndFn end) {
  delays_.DelayFunc(seconds, std::move(end), {});
}

}  // namespace game
