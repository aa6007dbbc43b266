/*
 * Runs the music panel as a zoom zone whose open and close callbacks frame the volume changes made
 * in between. Track buttons, play button and arrows all go through Toggle, which leaves at most
 * one piece playing and keeps sprites, ambience and counter in step. The selected track outlives
 * playback, so the play button and the save dialog still have a track to work on when all is
 * quiet.
 */
#include "game/levels/menu/rm_extra/music_panel.h"

#include <string>

#include "game/levels/common/content/menu_actions.h"
#include "game/levels/menu/focus_hover.h"
#include "game/levels/menu/rm_extra/extra_names.h"
#include "game/shared/hubs/zone_open_options.h"
#include "game/shared/subroom/subroom_module.h"
#include "game/shared/world.h"
#include "platform/platform.h"

namespace game::extra {

using platform::Num;
using platform::Value;

namespace {

constexpr platform::Vec2 kCloseButton{310.0, -310.0};

}  // namespace

void MusicPanel::DefineZone() {
  auto* subroom = world_.FindAs<SubroomModule>(SubroomModule::kName);
  if (!subroom) {
    world_.log().Write("rm_extra: no zoom-zone switcher; the music panel stays shut");
    return;
  }
  // Parked until it opens: the switcher attaches it to its layer.
  world_.platform().scene().Detach(kMusicPanel);
  ZoneCallbacks& zone = subroom->Define(std::string(kMusicPanel));
  zone.Open = [this] { ZoneOpened(); };
  zone.PreClose = [this] { ZoneClosing(); };
}

void MusicPanel::OpenClick() {
  ZoneOpenOptions options;
  options.frame = "not_frame";
  options.button_position = kCloseButton;
  MenuActions(world_).OpenZone(std::string(kMusicPanel), options);
}

// Remembers the volume at opening, which ZoneClosing writes back whatever the steps in between
// did.
void MusicPanel::ZoneOpened() {
  state_.soundtrack_volume_def = world_.platform().settings().Volume(kSoundtrack);
}

void MusicPanel::ZoneClosing() {
  platform::Platform& platform = world_.platform();
  platform.settings().SetVolume(kSoundtrack, state_.soundtrack_volume_def);
  platform.sound().SetVolume(kSoundtrack, platform.settings().Volume(kSoundtrack));
  // The playing track is also the selected one, so this toggle stops it and does not switch to
  // another.
  if (state_.playing) Toggle(std::nullopt);
}

void MusicPanel::Toggle(std::optional<int> track) {
  const int t = track.value_or(state_.track);
  if (!state_.playing) {
    Start(t);
  } else {
    const int p = *state_.playing;
    Stop(p);
    // Cleared before the recursive call, which therefore takes the start branch and ends there.
    // With 3 playing, Toggle(1) stops 3 and starts 1; a second Toggle(1) just stops it.
    state_.playing.reset();
    if (p != t)
      Toggle(t);
    else
      state_.track = t;
  }
  ShowCounter();
}

void MusicPanel::Start(int track) {
  platform::SceneGraph& scene = world_.platform().scene();
  scene.SetNum(kMusicStop, Num::alp, 1);
  scene.SetNum(TrackFocus(track), Num::alp, 1);
  scene.SetNum(kMusicPlay, Num::alp, 0);
  state_.track = track;
  state_.playing = track;
  const MenuActions act(world_);
  // The ambience gives way to the piece. On a switch, Stop has just asked for it again, so this
  // must come after Stop.
  act.StopAmbience();
  // Looped: the piece plays until the player stops it or the panel closes.
  act.PlayLooped("mus", TrackPath(track));
}

void MusicPanel::Stop(int track) {
  const MenuActions act(world_);
  act.StopMusicTrack(TrackPath(track), kStopFade);
  act.AmbienceIn({std::string(kMenuEnv)}, kEnvFade);
  platform::SceneGraph& scene = world_.platform().scene();
  scene.SetNum(kMusicStop, Num::alp, 0);
  scene.SetNum(TrackFocus(track), Num::alp, 0);
  scene.SetNum(kMusicPlay, Num::alp, 1);
  scene.SetNum(kMusicChoiceLight, Num::alp, 0);
}

void MusicPanel::ShowCounter() {
  world_.platform().scene().SetParam(
      kMusicCounter, "text",
      Value(std::to_string(state_.track) + "/" + std::to_string(state_.track_count)));
}

// Wraps at both ends: with four tracks, 4 + 1 = 5 becomes 1 and 1 - 1 = 0 becomes 4. The selection
// moves before the toggle, so a playing track differs from it and is replaced.
void MusicPanel::Step(int step) {
  int track = state_.track + step;
  if (track < 1) track = state_.track_count;
  if (track > state_.track_count) track = 1;
  state_.track = track;
  Toggle(std::nullopt);
}

// The settings store keeps the volume within 0..1.
void MusicPanel::ChangeVolume(double delta) {
  platform::Platform& platform = world_.platform();
  platform.settings().SetVolume(kSoundtrack, platform.settings().Volume(kSoundtrack) + delta);
  // The volume is read back from the settings, so 0.98 + 0.05 reaches the sound as 1 and not as
  // 1.03.
  platform.sound().SetVolume(kSoundtrack, platform.settings().Volume(kSoundtrack));
}

void MusicPanel::SaveClick() {
  ClickSound(world_);
  MenuActions(world_).ShowMessage("savemusic");
}

// Takes the selected track, playing or not, at the moment the player confirms.
void MusicPanel::SaveSound() {
  world_.platform().bridge().Call(kSaveToDocuments, Value{{"path", SoundtrackPath(state_.track)}});
  MenuActions(world_).HideMessage();
}

// Unlike Stop, this does not bring the ambience back, as the room is closing.
void MusicPanel::StopPlaying() {
  if (!state_.playing) return;
  const int p = *state_.playing;
  MenuActions(world_).StopMusicTrack(TrackPath(p), kStopFade);
  platform::SceneGraph& scene = world_.platform().scene();
  scene.SetNum(Numbered("spr_extra_stop_", p), Num::alp, 0);
  scene.SetNum(Numbered("spr_extra_play_", p), Num::alp, 1);
  state_.playing.reset();
}

}  // namespace game::extra
