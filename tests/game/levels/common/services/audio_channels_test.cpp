// Sounds on their channels, the ambience sets of rooms, the background-music
// rotation and the ducking of music and ambience under voices.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/shared/hubs.h"
#include "support/framework/services_world.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::ServicesWorld;
using Paths = std::vector<std::string>;

// Checks which sounds the audio service starts, stops and keeps in its lists, by comparing those
// lists with the platform's journal. Ambience, music and voices are tracked by type, and the lists
// decide whether a repeat is dropped and what a new sound replaces. Background music adds a timer
// that changes the track when its length has run out. Ducking lowers the volumes under voices and
// has to give back the values found before it. TakeJournal also empties the journal, so each check
// sees only the calls since the last one.
TEST(AudioChannelsTest, LoopedSoundsOfTrackedTypesStartOnce) {
  ServicesWorld s;
  Cmn& cmn = s.hubs().cmn;
  // Seven calls leave five plays. The second env loop is dropped because it is already listed, and
  // the unknown type plays nothing. The voice repeats because it does not loop, and the sfx
  // repeats because its type is not tracked.
  cmn.PlayAudio("env", "audio/aud_hall_env", {.loop = 1});
  cmn.PlayAudio("env", "audio/aud_hall_env", {.loop = 1});
  cmn.PlayAudio("voc", "audio/aud_a_voc", {.loop = 0});
  cmn.PlayAudio("voc", "audio/aud_a_voc", {.loop = 0});
  cmn.PlayAudio("sfx", "audio/aud_click", {.loop = 1, .fade_in = 0.2});
  cmn.PlayAudio("sfx", "audio/aud_click", {.loop = 1, .fade_in = 0.2});
  cmn.PlayAudio("bogus", "audio/aud_click", {.loop = 0});
  EXPECT_THAT(s.list("env"), ElementsAre("audio/aud_hall_env"));
  EXPECT_THAT(s.list("voc"), ElementsAre("audio/aud_a_voc", "audio/aud_a_voc"));
  EXPECT_THAT(s.list("sfx"), IsEmpty());
  EXPECT_THAT(s.TakeJournal(), ElementsAre("play env audio/aud_hall_env.ogg loop=1 fade=0",
                                           "play voice audio/aud_a_voc.ogg loop=0 fade=0",
                                           "play voice audio/aud_a_voc.ogg loop=0 fade=0",
                                           "play sfx audio/aud_click.ogg loop=1 fade=0.2",
                                           "play sfx audio/aud_click.ogg loop=1 fade=0.2"));
}

TEST(AudioChannelsTest, MusicStopsOtherMusicAndTheRotationButNotTheTestLoop) {
  ServicesWorld s;
  Cmn& cmn = s.hubs().cmn;
  cmn.PlayMusEnv({});
  // Starting music empties the rotation's list and stops its timer. A timer left running would
  // bring in the next track over the music.
  cmn.PlayAudio("mus", "audio/aud_tension1_mus", {.loop = 1});
  const std::string track = "audio/mus_env/aud_track";
  ASSERT_THAT(s.list("mus_env"), IsEmpty());
  EXPECT_FALSE(s.platform().timers().IsPlaying("tmr_mus_env"));
  s.TakeJournal();
  // This loop is already listed, so the call does nothing at all: the music neither stops nor
  // starts afresh.
  cmn.PlayAudio("mus", "audio/aud_tension1_mus", {.loop = 1});
  EXPECT_THAT(s.TakeJournal(), IsEmpty());
  // The test loop plays beside the current music without stopping it. The next ordinary music
  // stops both, each with a fade of 0.5, before it starts.
  cmn.PlayAudio("mus", "levels/common/ad_temp_mus", {.loop = 1});
  cmn.PlayAudio("mus", "audio/aud_alive_mus", {.loop = 0});
  EXPECT_THAT(s.TakeJournal(),
              ElementsAre("play soundtrack levels/common/ad_temp_mus.ogg loop=1 fade=0",
                          "stop audio/aud_tension1_mus.ogg fade=0.5",
                          "stop levels/common/ad_temp_mus.ogg fade=0.5",
                          "play soundtrack audio/aud_alive_mus.ogg loop=0 fade=0"));
  EXPECT_THAT(s.list("mus"), ElementsAre("audio/aud_alive_mus"));
}

TEST(AudioChannelsTest, EnvPlaySwitchesTheAmbienceSetWithFades) {
  ServicesWorld s;
  CommonImpl& impl = s.hubs().common_impl;
  impl.EnvPlay(Paths{"audio/b_env", "audio/c_env"}, {});
  s.TakeJournal();
  // The old set is b and c, the new one a and b. Only c is stopped and only a is started, while b
  // plays on without a break and keeps its place at the head of the list.
  impl.EnvPlay(Paths{"audio/a_env", "audio/b_env"}, {.fade_in = 1.0});
  EXPECT_THAT(s.TakeJournal(), ElementsAre("stop audio/c_env.ogg fade=0.5",
                                           "play env audio/a_env.ogg loop=1 fade=1"));
  EXPECT_THAT(s.list("env"), ElementsAre("audio/b_env", "audio/a_env"));

  // With add set, nothing is stopped and the new sound joins the end of the list.
  impl.EnvPlay(Paths{"audio/d_env"}, {.fade_in = 1.0, .add = true});
  EXPECT_THAT(s.list("env"), ElementsAre("audio/b_env", "audio/a_env", "audio/d_env"));
  impl.SaveAllEnv();
  EXPECT_THAT(s.impl().audio().save_all_env,
              ElementsAre("audio/b_env", "audio/a_env", "audio/d_env"));
  // The path passed here is the one sound to keep, not the one to stop.
  s.hubs().cmn.StopAllEnv(std::string("audio/a_env"));
  EXPECT_THAT(s.list("env"), ElementsAre("audio/a_env"));
}

TEST(AudioChannelsTest, StopAudioDropsOnlyItsEntryAndAlwaysAsksThePlatform) {
  ServicesWorld s;
  Cmn& cmn = s.hubs().cmn;
  cmn.PlayAudio("env", "audio/x_env", {.loop = 1});
  cmn.PlayAudio("voc", "audio/v_voc", {.loop = 0});
  cmn.PlayAudio("voc", "audio/w_voc", {.loop = 0});
  s.TakeJournal();
  // Three stops reach the platform: a tracked voice, a sound of an untracked type, and an ambience
  // that was never played. Only the first has a list entry to lose, and a missing fade is sent as
  // 0.
  cmn.StopAudio("voc", "audio/v_voc", std::nullopt);
  cmn.StopAudio("sfx", "audio/aud_click", 0.2);
  cmn.StopAudio("env", "audio/never_env", std::nullopt);
  EXPECT_THAT(s.list("voc"), ElementsAre("audio/w_voc"));
  EXPECT_THAT(s.list("env"), ElementsAre("audio/x_env"));
  EXPECT_THAT(s.TakeJournal(),
              ElementsAre("stop audio/v_voc.ogg fade=0", "stop audio/aud_click.ogg fade=0.2",
                          "stop audio/never_env.ogg fade=0"));
}

TEST(MusicRotationTest, RandomTracksNeverRepeatInARowAndFollowTheirLengths) {
  ServicesWorld s;
  s.hubs().cmn.PlayMusEnv({});
  std::vector<int> drawn;
  for (int cycle = 0; cycle < 12; ++cycle) {
    // Checked before the dereference below, since there is no last track until one has been drawn.
    ASSERT_TRUE(s.impl().services().rotation().last_track());
    drawn.push_back(*s.impl().services().rotation().last_track());
    ASSERT_EQ(s.list("mus_env").size(), 1u);
    const double left = s.platform().timers().Remaining("tmr_mus_env");
    EXPECT_GT(left, 60.0);
    // Going 0.1 past the time left makes sure the timer has fired and the next track is drawn
    // before the next round reads it.
    s.platform().Advance(left + 0.1);
  }
  for (std::size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]);
}

TEST(MusicRotationTest, NamedTracksLoopOrFallBackToTheRotation) {
  ServicesWorld s;
  Cmn& cmn = s.hubs().cmn;
  cmn.PlayAudio("mus", "audio/aud_danger_1_mus", {.loop = 1});
  // The named track joins the background list while the danger music stays in its own list, since
  // the rotation does not stop music it did not start.
  cmn.PlayMusEnv({.path = std::string("audio/aud_ho_mus"), .loop = true});
  EXPECT_DOUBLE_EQ(s.platform().timers().Remaining("tmr_mus_env"), 137.0);
  // A named track sets the last track to 0, where a drawn one leaves its own number.
  EXPECT_EQ(s.impl().services().rotation().last_track(), 0);
  s.TakeJournal();
  // The timer held the track's length of 137 seconds. Once it runs out, the service stops the
  // track and plays it again, with loop=0: the repeat comes from the timer and not from the
  // platform.
  s.platform().Advance(137.05);
  EXPECT_THAT(s.TakeJournal(),
              testing::IsSupersetOf({"stop audio/aud_ho_mus.ogg fade=2",
                                     "play soundtrack audio/aud_ho_mus.ogg loop=0 fade=0.5"}));
  // The rotation replaces only its own track.
  EXPECT_THAT(s.list("mus"), ElementsAre("audio/aud_danger_1_mus"));

  // Without the loop flag the end of the track hands over to the rotation. The next track is drawn
  // at random, so only the start of its path can be checked.
  cmn.PlayMusEnv({.path = std::string("audio/aud_danger_2_mus")});
  EXPECT_THAT(s.list("mus_env"), ElementsAre("audio/aud_danger_2_mus"));
  s.platform().Advance(150.05);
  ASSERT_EQ(s.list("mus_env").size(), 1u);
  EXPECT_THAT(s.list("mus_env")[0], testing::StartsWith("audio/mus_env/aud_track"));
}

TEST(MusicRotationTest, AnUnlistedTrackPlaysOnInsteadOfBeingCutOff) {
  ServicesWorld s;
  s.hubs().cmn.PlayMusEnv({.path = std::string("audio/aud_credits_mus")});
  s.platform().Advance(1.0);
  // The platform is asked with the assets/ prefix, while the service's own lists hold the path
  // without it.
  EXPECT_TRUE(s.platform().sound().IsPlaying("assets/audio/aud_credits_mus"));
  EXPECT_THAT(s.list("mus_env"), ElementsAre("audio/aud_credits_mus"));
  // A track of unknown length gets a fallback time, of which one second has passed.
  EXPECT_DOUBLE_EQ(s.platform().timers().Remaining("tmr_mus_env"),
                   MusicRotation::kUnknownTrackSeconds - 1.0);
}

TEST(MusicRotationTest, StopEndsTheRotationAndNoDeviceStartsNothing) {
  ServicesWorld s;
  Cmn& cmn = s.hubs().cmn;
  cmn.PlayMusEnv({});
  cmn.StopMusEnv(std::nullopt);
  EXPECT_FALSE(s.platform().timers().IsPlaying("tmr_mus_env"));
  EXPECT_THAT(s.list("mus_env"), IsEmpty());

  // A fresh world is needed because the first one has already created the timer.
  ServicesWorld quiet;
  quiet.platform().sound().SetHasDevice(false);
  quiet.hubs().cmn.PlayMusEnv({});
  EXPECT_FALSE(quiet.platform().scene().Exists("tmr_mus_env"));
  EXPECT_THAT(quiet.TakeJournal(), IsEmpty());
}

// The first row of numbers holds the player's volumes, the second those expected while ducked. The
// flag says whether any ducking takes place.
struct DuckCase {
  double voice, soundtrack, env;
  double want_voice, want_soundtrack, want_env;
  bool fade;
};

TEST(VoiceDuckingTest, DucksByTheGapsAndGivesThePlayersVolumesBack) {
  // In row one the music falls from 1.0 to 0.2 and the voice to 0.7. In row two voice and music
  // both drop by 0.2, and the ambience, at 0.05 already, stays. In row three the music is at 0.05
  // from the start, so nothing changes, not even the ambience at 1.0.
  const DuckCase cases[] = {
      {1.0, 1.0, 1.0, 0.7, 0.2, 0.6, true},
      {1.0, 0.5, 0.05, 0.8, 0.3, 0.05, true},
      {1.0, 0.05, 1.0, 1.0, 0.05, 1.0, false},
  };
  for (const DuckCase& c : cases) {
    ServicesWorld s;
    platform::SettingsStore& settings = s.platform().settings();
    settings.SetVolume("voice", c.voice);
    settings.SetVolume("soundtrack", c.soundtrack);
    settings.SetVolume("env", c.env);
    s.hubs().common_impl.VolumeFadingOn();
    EXPECT_EQ(s.impl().audio().volume_fade, c.fade);
    EXPECT_DOUBLE_EQ(settings.Volume("voice"), c.want_voice);
    EXPECT_DOUBLE_EQ(settings.Volume("soundtrack"), c.want_soundtrack);
    // The ambience is read from the sound device, unlike voice and soundtrack, which are read from
    // the settings.
    EXPECT_DOUBLE_EQ(s.platform().sound().Volume("env"), c.want_env);
    s.hubs().common_impl.VolumeFadingOff();
    EXPECT_FALSE(s.impl().audio().volume_fade);
    EXPECT_DOUBLE_EQ(settings.Volume("voice"), c.voice);
    EXPECT_DOUBLE_EQ(settings.Volume("soundtrack"), c.soundtrack);
    EXPECT_DOUBLE_EQ(s.platform().sound().Volume("env"), c.env);
  }
}

TEST(VoiceDuckingTest, RestoringBeforeAnyDuckKeepsTheVolumes) {
  ServicesWorld s;
  s.platform().settings().SetVolume("voice", 0.9);
  // No volumes have been stored yet, so restoring must leave the settings alone and not write
  // unset values over the 0.9.
  s.hubs().common_impl.VolumeFadingOff();
  EXPECT_DOUBLE_EQ(s.platform().settings().Volume("voice"), 0.9);
}

TEST(AudioChannelsTest, TheToolkitReachesPlayAudioByName) {
  ServicesWorld s;
  // The arguments come as one array in order, starting with the type and the path. The call
  // returns true when it finds an operation of that name.
  ASSERT_TRUE(
      s.impl().CallOperation("PlayAudio", platform::Value::array({"sfx", "audio/aud_x", 0, 0.0})));
  EXPECT_TRUE(s.Logged("play sfx audio/aud_x.ogg"));
}

}  // namespace
}  // namespace game
