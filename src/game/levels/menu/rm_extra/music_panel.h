#pragma once
// The extras room's music panel: a zoom zone that plays the soundtrack
// pieces one at a time, steps the soundtrack volume while it is open (the
// volume comes back when it closes) and offers the selected piece for saving.
#include <optional>

#include "game/levels/menu/rm_extra/extra_state.h"

namespace game {
class World;
}

namespace game::extra {

class MusicPanel {
 public:
  static constexpr double kVolumeStep = 0.05;
  static constexpr double kStopFade = 0.2;
  static constexpr double kEnvFade = 1.0;

  MusicPanel(World& world, ExtraState& state) : world_(world), state_(state) {}

  // Its zone's callbacks, and the defining of the zone.
  void DefineZone();
  void OpenClick();
  // Starts, stops or switches to the track (the selected one when none).
  void Toggle(std::optional<int> track);
  // -1 previous, +1 next: the new track always plays.
  void Step(int step);
  void ChangeVolume(double delta);
  void SaveClick();
  void SaveSound();
  // The room's Close: a track that still plays stops.
  void StopPlaying();

 private:
  void ZoneOpened();
  void ZoneClosing();
  void Start(int track);
  void Stop(int track);
  void ShowCounter();

  World& world_;
  ExtraState& state_;
};

}  // namespace game::extra
