#pragma once
// The services half of `common_impl`: sounds, the music rotation, voice
// ducking, delayed calls, animations with sound, the room zoom, the sparkle
// markers, the small table helpers, the parallax, the typewriter text, the
// curve move, the walkthrough check, the magnifier, the video noise and the
// character dialogue, with their hub entries.
#include <functional>
#include <string>

#include "game/levels/common/services/anim_helpers.h"
#include "game/levels/common/services/audio_channels.h"
#include "game/levels/common/services/curve_move.h"
#include "game/levels/common/services/delayed_calls.h"
#include "game/levels/common/services/dialogue/character_dialogue.h"
#include "game/levels/common/services/hud_visibility_services.h"
#include "game/levels/common/services/magnifier.h"
#include "game/levels/common/services/music_rotation.h"
#include "game/levels/common/services/parallax.h"
#include "game/levels/common/services/room_zoom.h"
#include "game/levels/common/services/sparkle_markers.h"
#include "game/levels/common/services/typewriter_text.h"
#include "game/levels/common/services/video_noise.h"
#include "game/levels/common/services/voice_ducking.h"
#include "game/levels/common/services/walkthrough_check.h"
#include "game/shared/game_module.h"

namespace game {

struct RulesState;

class ServicesLayer {
 public:
  using Define = std::function<void(std::string, GameModule::Operation)>;

  ServicesLayer(World& world, AudioState& audio, RulesState& rules);

  // The entries of `common_impl`, and the operations called by name.
  void PublishEntries(const Define& define);
  // The aliases on `cmn`.
  void PublishAliases();

  AudioChannels& channels() { return channels_; }
  MusicRotation& rotation() { return rotation_; }
  VoiceDucking& ducking() { return ducking_; }
  DelayedCalls& delays() { return delays_; }
  CharacterDialogue& dialogue() { return dialogue_; }

 private:
  void PublishAudio();
  void PublishHelpers();
  void PublishExtras(const Define& define);

  World& world_;
  AudioChannels channels_;
  MusicRotation rotation_;
  VoiceDucking ducking_;
  DelayedCalls delays_;
  AnimHelpers anims_;
  RoomZoom zoom_;
  SparkleMarkers sparkles_;
  HudVisibilityServices visibility_;
  Parallax parallax_;
  TypewriterText typewriter_;
  CurveMove curve_;
  WalkthroughCheck walkthrough_;
  Magnifier magnifier_;
  VideoNoise noise_;
  CharacterDialogue dialogue_;
};

}  // namespace game
