// The end of chapter 1: the outro over the dark room, then the switch to
// chapter 2 in the village square, written into the current progress set.
#include "game/levels/level1/rm_torturechamber/torturechamber.h"
#include "game/shared/world.h"

namespace game::level1 {

namespace {

constexpr const char* kAmbience = "audio/level1/aud_torturechamber_env";

}  // namespace

void TortureChamber::BuildOutro() {
  outro_ = {.event = "see_outro",
            .video = "vid_torturechamber_outro",
            .tracks = {{"sfx", "audio/level1/aud_outro"}},
            .after_done = [this] { SetColour(0.0); },
            .ambience = {kAmbience},
            .then =
                [this] {
                  world().platform().ReleaseUnused();
                  SwitchToNextChapter();
                }};
}

void TortureChamber::Outro() { videos_.Play(world(), outro_); }

void TortureChamber::SwitchToNextChapter() {
  ProfileRecord& record = world().record();
  ProgressCommon& common = record.progress[record.currentprogress].common;
  common.chapter = kNextChapter;
  common.currentroom = kNextRoom;
  hubs().common.LevelSwitch(kNextChapter, std::nullopt);
}

}  // namespace game::level1
