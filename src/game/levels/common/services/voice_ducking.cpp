/*
 * Saves the three channel volumes, lowers them to fixed levels chosen by how far the voice stands
 * above the others, and later writes the saved values back. VolumeFadingOn overwrites the saved
 * values at each call, so VolumeFadingOff belongs between two calls.
 */
#include "game/levels/common/services/voice_ducking.h"

#include "game/levels/common/audio_state.h"
#include "game/shared/world.h"

namespace game {

double VoiceDucking::Volume(const char* channel) const {
  return world_.platform().settings().Volume(channel);
}

// The settings keep what the player hears; the sound bookkeeping follows them.
void VoiceDucking::SetVolume(const char* channel, double volume) {
  platform::Platform& p = world_.platform();
  p.settings().SetVolume(channel, volume);
  p.sound().SetVolume(channel, p.settings().Volume(channel));
}

void VoiceDucking::VolumeFadingOn() {
  const double v = Volume("voice");
  const double s = Volume("soundtrack");
  const double e = Volume("env");
  state_.saved_voice = v;
  state_.saved_soundtrack = s;
  state_.saved_environment = e;
  saved_ = true;
  // The volumes are saved before this exit, so VolumeFadingOff has values to write even when
  // nothing was lowered.
  if (s <= kQuiet || v <= kQuiet) return;
  state_.volume_fade = true;
  double voice = v;
  double soundtrack = s;
  double env = e;
  // Voice 1.0, soundtrack 0.5 and env 0.5 differ by 0.5, so the second case gives 0.8, 0.3 and
  // 0.6.
  if (v - s < 0.3) {
    voice = 0.7;
    soundtrack = 0.2;
    if (v - e < 0.3) env = 0.6;
  } else if (v - s < 0.9) {
    voice = 0.8;
    soundtrack = 0.3;
    if (v - e < 0.9) env = 0.6;
  }
  SetVolume("voice", voice);
  SetVolume("soundtrack", soundtrack);
  SetVolume("env", env);
}

void VoiceDucking::VolumeFadingOff() {
  state_.volume_fade = false;
  if (!saved_) return;
  SetVolume("voice", state_.saved_voice);
  SetVolume("soundtrack", state_.saved_soundtrack);
  SetVolume("env", state_.saved_environment);
}

}  // namespace game
