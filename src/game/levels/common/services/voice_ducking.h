#pragma once
// Lowers soundtrack and ambience under a dialogue's voices and gives the
// player's own volumes back afterwards.
namespace game {

struct AudioState;
class World;

class VoiceDucking {
 public:
  // Volumes at or below this are left alone: nothing to duck under.
  static constexpr double kQuiet = 0.15;

  VoiceDucking(World& world, AudioState& state) : world_(world), state_(state) {}

  void VolumeFadingOn();
  void VolumeFadingOff();

 private:
  double Volume(const char* channel) const;
  void SetVolume(const char* channel, double volume);

  World& world_;
  AudioState& state_;
  // Nothing to give back before the first VolumeFadingOn.
  bool saved_ = false;
};

}  // namespace game
