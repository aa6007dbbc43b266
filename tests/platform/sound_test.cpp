/*
 * Plays, stops, fades and pauses sounds through SoundSystem and checks its state together with the
 * calls it passes on. Time moves only through Tick, which the fixture's Run calls in steps of a
 * sixtieth of a second, so lengths and fades are tested without waiting. SoundSystem journals
 * calls by file, while the backend journals them by instance number, and comparing the two shows
 * what was forwarded. Most sounds named here have no file on disk, which playback has to cope
 * with.
 */
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

// A backend that knows the length of the files that exist.
class TimedBackend : public NullSoundBackend {
 public:
  std::optional<double> LengthOf(const std::filesystem::path& file) override {
    return std::filesystem::exists(file) ? std::optional<double>(3.0) : std::nullopt;
  }
};

class SoundSystemTest : public ::testing::Test {
 protected:
  // The clock reading keeps folders of separate tests apart. Only aud_click.ogg is created, and
  // its content is no real audio: these tests need the file to exist, not to be decoded.
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("hog_sound_" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(root_ / "audio");
    std::ofstream(root_ / "audio" / "aud_click.ogg") << "ogg";
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void Run(SoundSystem& sound, double seconds) {
    // Adding 0.5 rounds to the nearest tick, so a product that lands just below a whole number
    // does not lose one. Run(sound, 0.25) makes 15 ticks.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) sound.Tick(1.0 / 60);
  }

  std::filesystem::path root_;
  Log log_;
  // The tests keep their SoundSystem as a local variable, so it is gone before the log and the
  // backend it was given.
  NullSoundBackend backend_;
};

// Paths are brought to one form before they are journaled: the leading "assets/" goes and ".ogg"
// is added. The backend's stop names #2, the number its second play received.
TEST_F(SoundSystemTest, JournalsCallsOnBothSides) {
  SoundSystem sound(root_, log_, &backend_);
  ASSERT_TRUE(sound.Play("assets/audio/aud_click", "sfx", false));
  ASSERT_TRUE(sound.Play("assets/audio/level1/aud_hall_env", "env", true, 1));
  sound.Stop("assets/audio/level1/aud_hall_env", 0.5);
  sound.SetVolume("voice", 0.25);
  const std::vector<std::string> calls = {
      "play sfx audio/aud_click.ogg loop=0 fade=0",
      "play env audio/level1/aud_hall_env.ogg loop=1 fade=1",
      "stop audio/level1/aud_hall_env.ogg fade=0.5",
      "volume voice 0.25",
  };
  EXPECT_EQ(sound.Journal(), calls);
  const std::vector<std::string> backend_calls = {
      "play #1 sfx audio/aud_click.ogg loop=0 fade=0",
      "play #2 env audio/level1/aud_hall_env.ogg loop=1 fade=1",
      "stop #2 fade=0.5",
      "volume voice 0.25",
  };
  EXPECT_EQ(backend_.Journal(), backend_calls);
}

TEST_F(SoundSystemTest, RefusesPathsOutsideTheAssetsAndUnknownChannels) {
  std::ofstream(root_.parent_path() / "outside.ogg") << "x";
  // With the root one level deeper, "assets/../../outside" would reach the file just written once
  // its prefix is dropped and ".ogg" added. It has to be refused although that file exists.
  SoundSystem sound(root_ / "audio", log_, &backend_);
  for (const char* path : {"../outside.ogg", "assets/../../outside", "/etc/passwd", "", "a\\..\\b",
                           "audio/../../outside.ogg"}) {
    // Cleared for each path, so that a refusal logged for an earlier one cannot satisfy the check.
    log_.Clear();
    EXPECT_FALSE(sound.Play(path, "sfx", false)) << path;
    EXPECT_FALSE(sound.FileExists(path)) << path;
    EXPECT_TRUE(log_.Contains("refused")) << path;
  }
  EXPECT_FALSE(sound.Play("aud_click", "mus", false));
  // No refused call may have reached the backend, neither for a bad path nor for a bad channel.
  EXPECT_TRUE(backend_.Journal().empty());
  std::filesystem::remove(root_.parent_path() / "outside.ogg");
}

TEST_F(SoundSystemTest, FileExistsLooksBelowTheAssetsRoot) {
  SoundSystem sound(root_, log_);
  EXPECT_TRUE(sound.FileExists("assets/audio/aud_click.ogg"));
  EXPECT_TRUE(sound.FileExists("audio/aud_click.ogg"));
  EXPECT_FALSE(sound.FileExists("assets/audio/aud_missing.ogg"));
  EXPECT_FALSE(sound.FileExists("assets/audio"));  // a folder is no sound file
}

TEST_F(SoundSystemTest, OneShotsEndAndLoopsPlayOn) {
  SoundSystem sound(root_, log_, &backend_);
  sound.SetLength("audio/aud_known", 2.0);
  sound.Play("assets/audio/aud_missing", "sfx", false);  // no file, no length
  sound.Play("assets/audio/aud_known", "voice", false);  // length from the table
  sound.Play("assets/audio/aud_ambience_env", "env", true);
  EXPECT_TRUE(sound.IsPlaying("assets/audio/aud_missing"));
  // A one-shot with neither file nor length still counts as playing until the next tick, which
  // ends it.
  sound.Tick(1.0 / 60);
  EXPECT_FALSE(sound.IsPlaying("assets/audio/aud_missing"));
  // With the tick above this makes 115 ticks, about 1.92 of the 2 seconds. The 12 ticks that
  // follow bring it to about 2.12, past the end.
  Run(sound, 1.9);
  EXPECT_TRUE(sound.IsPlaying("assets/audio/aud_known"));
  Run(sound, 0.2);
  EXPECT_FALSE(sound.IsPlaying("assets/audio/aud_known"));
  Run(sound, 600);
  EXPECT_TRUE(sound.IsPlaying("assets/audio/aud_ambience_env"));
  sound.Stop("assets/audio/aud_ambience_env");
  EXPECT_FALSE(sound.IsPlaying("assets/audio/aud_ambience_env"));
  EXPECT_TRUE(log_.Contains("audio/aud_missing.ogg is missing"));
}

// No length is set by hand here, so the backend's 3 seconds decide: 174 ticks fall short of the
// 180 needed, and 186 exceed them. The sound is started under one spelling of its path and looked
// up under another.
TEST_F(SoundSystemTest, BackendLengthCountsForExistingFiles) {
  TimedBackend timed;
  SoundSystem sound(root_, log_, &timed);
  sound.Play("assets/audio/aud_click", "sfx", false);
  Run(sound, 2.9);
  EXPECT_TRUE(sound.IsPlaying("audio/aud_click.ogg"));
  Run(sound, 0.2);
  EXPECT_FALSE(sound.IsPlaying("audio/aud_click.ogg"));
}

// The level is the fade's progress times the channel volume: half of a one-second fade at volume
// 0.5 gives 0.25. Once the fade is over the level stays at 0.5.
TEST_F(SoundSystemTest, FadesFollowTheClockAndChannelVolume) {
  SoundSystem sound(root_, log_, &backend_);
  sound.SetVolume("env", 0.5);
  sound.Play("assets/audio/aud_a_env", "env", true, 1.0);
  EXPECT_DOUBLE_EQ(sound.Level("assets/audio/aud_a_env"), 0.0);
  Run(sound, 0.5);
  EXPECT_NEAR(sound.Level("assets/audio/aud_a_env"), 0.25, 1e-9);
  Run(sound, 0.6);
  EXPECT_DOUBLE_EQ(sound.Level("assets/audio/aud_a_env"), 0.5);

  sound.Stop("assets/audio/aud_a_env", 0.5);
  // A sound that is fading out still counts as playing. Half of the half-second fade leaves 0.25,
  // and the later 0.3 seconds carry it past the end.
  Run(sound, 0.25);
  EXPECT_TRUE(sound.IsPlaying("assets/audio/aud_a_env"));
  EXPECT_NEAR(sound.Level("assets/audio/aud_a_env"), 0.25, 1e-9);
  Run(sound, 0.3);
  EXPECT_FALSE(sound.IsPlaying("assets/audio/aud_a_env"));
  EXPECT_EQ(sound.Level("assets/audio/aud_a_env"), 0.0);
}

// Numbers out of range are clamped, while NaN is refused and leaves the volume at its starting 1.
// The unknown channel "mus" is not created and reads as 0.
TEST_F(SoundSystemTest, VolumesAreClampedPerChannel) {
  SoundSystem sound(root_, log_);
  sound.SetVolume("sfx", 2.0);
  sound.SetVolume("soundtrack", -1.0);
  sound.SetVolume("voice", std::nan(""));
  sound.SetVolume("mus", 0.3);
  EXPECT_EQ(sound.Volume("sfx"), 1.0);
  EXPECT_EQ(sound.Volume("soundtrack"), 0.0);
  EXPECT_EQ(sound.Volume("voice"), 1.0);
  EXPECT_EQ(sound.Volume("env"), 1.0);
  EXPECT_EQ(sound.Volume("mus"), 0.0);
  EXPECT_TRUE(log_.Contains("refused volume"));
}

TEST_F(SoundSystemTest, PausedSoundsStandStill) {
  SoundSystem sound(root_, log_, &backend_);
  sound.SetLength("audio/aud_voice", 1.0);
  sound.SetLength("audio/aud_effect", 1.0);
  sound.Play("audio/aud_voice", "voice", false);
  sound.Play("audio/aud_effect", "sfx", false);
  sound.Pause("audio/aud_voice");
  sound.PauseAll();
  sound.Play("audio/aud_later", "sfx", true);  // started during the pause: plays
  // Five seconds pass, far more than the one-second lengths, so the sounds survive only if paused
  // time does not count.
  Run(sound, 5);
  EXPECT_TRUE(sound.IsPlaying("audio/aud_voice"));
  EXPECT_TRUE(sound.IsPlaying("audio/aud_effect"));

  sound.ResumeAll();  // the voice was paused on its own and stays paused
  Run(sound, 1.1);
  EXPECT_TRUE(sound.IsPlaying("audio/aud_voice"));
  EXPECT_FALSE(sound.IsPlaying("audio/aud_effect"));
  sound.Resume("audio/aud_voice");
  Run(sound, 1.1);
  EXPECT_FALSE(sound.IsPlaying("audio/aud_voice"));

  // The voice is paused just once at the backend although PauseAll followed its own Pause, and
  // ResumeAll resumes only the effect.
  const std::vector<std::string> expected = {
      "play #1 voice audio/aud_voice.ogg loop=0 fade=0",
      "play #2 sfx audio/aud_effect.ogg loop=0 fade=0",
      "pause #1",
      "pause #2",
      "play #3 sfx audio/aud_later.ogg loop=1 fade=0",
      "resume #2",
      "resume #1",
  };
  EXPECT_EQ(backend_.Journal(), expected);
}

// Two instances of one file get numbers of their own, and a single Stop has to end both. Without a
// fade they end at once, with no tick needed.
TEST_F(SoundSystemTest, StopEndsEveryInstanceAndStopChannelOnlyItsOwn) {
  SoundSystem sound(root_, log_, &backend_);
  sound.Play("audio/aud_door", "env", false);
  sound.Play("audio/aud_door", "env", false);
  sound.Play("audio/aud_wind_env", "env", true);
  sound.Play("audio/aud_theme_mus", "soundtrack", true);
  sound.Stop("audio/aud_door");
  EXPECT_FALSE(sound.IsPlaying("audio/aud_door"));
  EXPECT_EQ(std::count(backend_.Journal().begin(), backend_.Journal().end(), "stop #1 fade=0") +
                std::count(backend_.Journal().begin(), backend_.Journal().end(), "stop #2 fade=0"),
            2);
  sound.StopChannel("env");
  EXPECT_FALSE(sound.IsPlaying("audio/aud_wind_env"));
  EXPECT_TRUE(sound.IsPlaying("audio/aud_theme_mus"));
  sound.Stop("audio/aud_never_played", 0.2);  // harmless
  // The stop is journaled even though no instance matched.
  EXPECT_EQ(sound.Journal().back(), "stop audio/aud_never_played.ogg fade=0.2");
}

// Volumes are sent before the sounds, so that these start at the right loudness. The wind's fade
// of 2 seconds is not repeated, and a paused sound is started and then paused at once.
TEST_F(SoundSystemTest, NewBackendTakesOverWhatPlays) {
  SoundSystem sound(root_, log_);
  sound.SetVolume("env", 0.5);
  sound.Play("audio/aud_wind_env", "env", true, 2.0);
  sound.Play("audio/aud_theme_mus", "soundtrack", true);
  sound.Pause("audio/aud_theme_mus");
  sound.SetBackend(&backend_);
  const std::vector<std::string> expected = {
      "volume sfx 1",
      "volume env 0.5",
      "volume soundtrack 1",
      "volume voice 1",
      "play #1 env audio/aud_wind_env.ogg loop=1 fade=0",
      "play #2 soundtrack audio/aud_theme_mus.ogg loop=1 fade=0",
      "pause #2",
  };
  EXPECT_EQ(backend_.Journal(), expected);
  EXPECT_TRUE(sound.HasDevice());
  sound.SetHasDevice(false);
  EXPECT_FALSE(sound.HasDevice());
}

}  // namespace
}  // namespace platform
