/*
 * Keeps one theme on the soundtrack channel and decides what follows it. SoundTheme stops the
 * recorded themes, plays the new one and, if it isn't looped, sets a timer for its length that
 * leads to RunFollowUp. The hidden-object and mini-game flags block background music while set;
 * turning either off clears its flag and asks SoundBackTheme for a track.
 */
#include "game/toolkit/sound_themes.h"

#include <map>

#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game::toolkit {

namespace {

// Null counts as on; a number, even 1, counts as off.
bool On(const platform::Value& play) {
  return play.is_null() || (play.is_boolean() && play.get<bool>());
}

}  // namespace

double SoundThemes::Length(std::string_view name) {
  static const std::map<std::string_view, double> kLengths = {{"aud_track1_mus_env", 180},
                                                              {"aud_track2_mus_env", 178},
                                                              {"aud_track3_mus_env", 219},
                                                              {"aud_ho_mus", 160},
                                                              {"aud_mg_mus", 80}};
  auto it = kLengths.find(name);
  return it == kLengths.end() ? kDefaultLength : it->second;
}

void SoundThemes::StopAll() {
  for (const auto& [name, playing] : records_.soundtrack)
    world_.platform().sound().Stop(SoundFile(name), kCrossFade);
  records_.soundtrack.clear();
}

void SoundThemes::SoundTheme(const platform::Value& name, bool loop) {
  platform::Platform& p = world_.platform();
  // A timer left by the previous theme goes first, or it could fire later and change the music
  // under the new one.
  if (p.scene().Exists(kFollowUpTimer)) p.scene().Delete(kFollowUpTimer);
  if (MeansAll(name) || !name.is_string()) {
    StopAll();
    back_track_.reset();
    return;
  }
  std::string theme = name.get<std::string>();
  // A theme without an .ogg file is taken from reserved/, and that longer name is also the record
  // key and the name given to Length, which then yields 120.
  if (!p.sound().FileExists(SoundFile(theme) + ".ogg")) theme = "reserved/" + theme;
  auto it = records_.soundtrack.find(theme);
  if (it != records_.soundtrack.end() && it->second) return;
  StopAll();
  SoundFileCheck(world_, theme);
  p.sound().Play(SoundFile(theme), "soundtrack", loop, kCrossFade);
  if (!loop) {
    const FollowUp follow = ho_theme_ ? FollowUp::Ho : mg_theme_ ? FollowUp::Mg : FollowUp::Back;
    world_.hubs().ld.StartTimer(Length(theme), [this, follow] { RunFollowUp(follow); },
                                {.name = std::string(kFollowUpTimer)});
  }
  records_.soundtrack[theme] = true;
}

void SoundThemes::RunFollowUp(FollowUp follow) {
  LdSoundShortcuts& shortcuts = world_.hubs().ld.sound;
  if (follow == FollowUp::Ho) {
    shortcuts.SoundHoTheme(true);
  } else if (follow == FollowUp::Mg) {
    shortcuts.SoundMgTheme(true);
  } else {
    // SoundBackTheme returns false while back_track_ is set, so the finished track must be
    // forgotten before the next is picked.
    back_track_.reset();
    SoundBackTheme(true);
  }
}

bool SoundThemes::FlagTheme(bool& flag, std::string_view theme, const platform::Value& play) {
  if (On(play)) {
    if (!flag) {
      flag = true;
      world_.hubs().ld.sound.SoundTheme(std::string(theme), true);
    }
    return true;
  }
  // The flag has to fall before SoundBackTheme runs, since that returns nullopt while it is set.
  flag = false;
  world_.hubs().ld.sound.SoundTheme(0, false);
  back_track_.reset();
  SoundBackTheme(true);
  return true;
}

bool SoundThemes::SoundHoTheme(const platform::Value& play) {
  return FlagTheme(ho_theme_, kHoTheme, play);
}

bool SoundThemes::SoundMgTheme(const platform::Value& play) {
  return FlagTheme(mg_theme_, kMgTheme, play);
}

std::optional<bool> SoundThemes::SoundBackTheme(const platform::Value& play) {
  if (ho_theme_ || mg_theme_) return std::nullopt;
  LdSoundShortcuts& shortcuts = world_.hubs().ld.sound;
  if (!On(play)) {
    if (!back_track_) return false;
    shortcuts.SoundTheme(0, false);
    return true;
  }
  if (back_track_) return false;
  shortcuts.SoundTheme(0, false);
  auto pick = static_cast<int>(world_.platform().random().Int(1, 3));
  // A repeat moves on to the next track: 2 becomes 3, and 3 becomes 3 % 3 + 1 = 1. The initial 0
  // matches no pick, so the first one stands.
  if (pick == previous_pick_) pick = pick % 3 + 1;
  previous_pick_ = pick;
  back_track_ = std::string(kBackTracks[static_cast<std::size_t>(pick) - 1]);
  shortcuts.SoundTheme(*back_track_, false);
  return true;
}

}  // namespace game::toolkit
