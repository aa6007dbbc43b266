#pragma once
// The services half of `common_impl`: sounds, the music rotation, voice
// ducking, delayed calls, animations with sound, the room zoom, the sparkle
// markers, the small table helpers and the character dialogue, with their
// hub entries.
#include <functional>
#include <string>

#include "game/levels/common/services/anim_helpers.h"
#include "game/levels/common/services/audio_channels.h"
#include "game/levels/common/services/delayed_calls.h"
#include "game/levels/common/services/dialogue/character_dialogue.h"
#include "game/levels/common/services/interface_visibility.h"
#include "game/levels/common/services/music_rotation.h"
#include "game/levels/common/services/room_zoom.h"
#include "game/levels/common/services/sparkle_markers.h"
#include "game/levels/common/services/voice_ducking.h"
#include "game/shared/game_module.h"

namespace game {

class ServicesLayer {
 public:
  using Define = std::function<void(std::string, GameModule::Operation)>;

  ServicesLayer(World& world, AudioState& audio);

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

  World& world_;
  AudioChannels channels_;
  MusicRotation rotation_;
  VoiceDucking ducking_;
  DelayedCalls delays_;
  AnimHelpers anims_;
  RoomZoom zoom_;
  SparkleMarkers sparkles_;
  InterfaceVisibility visibility_;
  CharacterDialogue dialogue_;
};

}  // namespace game
