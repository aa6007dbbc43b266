/*
 * Checks the sound backend against SDL_mixer itself: sounds are started by id on a named channel,
 * and MixChannelOf gives the mixer channel whose state the tests then read. The fixture opens the
 * mixer on the dummy driver and writes two short tones to a temporary folder. The last test runs
 * the whole path through SoundSystem.
 */
#include "presenter/mixer_backend.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/sound.h"
#include "support/platform/temp_dir.h"

namespace presenter {
namespace {

// A mono 16-bit tone of the given length.
void WriteWav(const std::filesystem::path& file, double seconds) {
  const int rate = 22050;
  // The fraction is cut off: 0.05 seconds gives 1102 frames and 2204 data bytes.
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  const std::uint32_t data_bytes = frames * 2;
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, plus the samples.
  u32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);
  u32(rate);
  // Bytes per second, then bytes per frame: one channel of two bytes.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data_bytes);
  for (std::uint32_t i = 0; i < frames; ++i)
    u16(static_cast<std::uint16_t>(std::lround(8000 * std::sin(i * 0.06))));
}

class MixerBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dummy driver mixes in real time without any sound card.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // The driver hint must be set before Open, since SDL reads it when audio starts.
    mixer = std::make_unique<MixerBackend>(log);
    if (!mixer->Open()) GTEST_SKIP() << "no audio driver at all";
    WriteWav(dir.path() / "tone.wav", 1.0);
    WriteWav(dir.path() / "blip.wav", 0.05);
  }
  // Runs after a skipped SetUp as well, and ends the mixer before the log and the folder go.
  void TearDown() override { mixer.reset(); }

  std::filesystem::path File(const char* name) const { return dir.path() / name; }
  // Waits about two seconds at most, so a sound that never ends fails the test instead of hanging
  // it.
  static bool WaitUntilSilent(int channel) {
    for (int i = 0; i < 200 && Mix_Playing(channel); ++i) SDL_Delay(10);
    return !Mix_Playing(channel);
  }

  testing_support::TempDir dir;
  platform::Log log;
  std::unique_ptr<MixerBackend> mixer;
};

TEST_F(MixerBackendTest, LengthOfAFile) {
  const auto length = mixer->LengthOf(File("tone.wav"));
  ASSERT_TRUE(length);
  EXPECT_NEAR(*length, 1.0, 0.01);
  EXPECT_FALSE(mixer->LengthOf(File("none.wav")));
}

TEST_F(MixerBackendTest, PlaysPausesAndStopsOnTheChannelVolume) {
  // Set before anything plays: the volume must be kept for sounds started later, while the change
  // below must reach one already playing.
  mixer->SetVolume("sfx", 0.5);
  mixer->Play(1, "sfx", "tone.wav", File("tone.wav"), true, 0.0);
  const auto channel = mixer->MixChannelOf(1);
  ASSERT_TRUE(channel);
  EXPECT_TRUE(Mix_Playing(*channel));
  // Passing -1 reads the volume without changing it; 0.5 of 128 is 64.
  EXPECT_EQ(Mix_Volume(*channel, -1), MIX_MAX_VOLUME / 2);
  mixer->SetVolume("sfx", 1.0);
  mixer->SetVolume("voice", 0.0);  // another channel's volume leaves it alone
  EXPECT_EQ(Mix_Volume(*channel, -1), MIX_MAX_VOLUME);
  mixer->Pause(1);
  EXPECT_TRUE(Mix_Paused(*channel));
  mixer->Resume(1);
  EXPECT_FALSE(Mix_Paused(*channel));
  mixer->Stop(1, 0.0);
  EXPECT_FALSE(Mix_Playing(*channel));
  EXPECT_FALSE(mixer->MixChannelOf(1));
}

TEST_F(MixerBackendTest, FadesOut) {
  mixer->Play(1, "env", "tone.wav", File("tone.wav"), true, 0.5);
  const auto channel = mixer->MixChannelOf(1);
  ASSERT_TRUE(channel);
  EXPECT_EQ(Mix_FadingChannel(*channel), MIX_FADING_IN);
  // Stopping within the half-second fade-in must turn the fade round, not cut the sound.
  mixer->Stop(1, 0.1);
  EXPECT_EQ(Mix_FadingChannel(*channel), MIX_FADING_OUT);
  EXPECT_TRUE(WaitUntilSilent(*channel));
}

TEST_F(MixerBackendTest, AnEndedSoundNeverStopsTheNextOnItsChannel) {
  mixer->Play(1, "sfx", "blip.wav", File("blip.wav"), false, 0.0);
  const auto first = mixer->MixChannelOf(1);
  ASSERT_TRUE(first);
  // The mixer channel must be free before the second sound starts, so that it can be given out
  // again while id 1 is still known to the test.
  ASSERT_TRUE(WaitUntilSilent(*first));
  mixer->Play(2, "sfx", "tone.wav", File("tone.wav"), true, 0.0);
  const auto second = mixer->MixChannelOf(2);
  ASSERT_TRUE(second);
  mixer->Stop(1, 0.0);
  mixer->Pause(1);
  EXPECT_TRUE(Mix_Playing(*second));
  EXPECT_FALSE(Mix_Paused(*second));
}

TEST_F(MixerBackendTest, MissingFilesAndUnknownChannelsAreSilence) {
  mixer->Play(1, "sfx", "none.wav", File("none.wav"), false, 0.0);
  // The file exists here; it is the channel name that yields no sound.
  mixer->Play(2, "music", "tone.wav", File("tone.wav"), false, 0.0);
  EXPECT_FALSE(mixer->MixChannelOf(1));
  EXPECT_FALSE(mixer->MixChannelOf(2));
  // With -1, Mix_Playing counts the playing channels, so this covers sounds that MixChannelOf does
  // not report.
  EXPECT_EQ(Mix_Playing(-1), 0);
  // Neither id has a sound; the calls only have to return.
  mixer->Stop(1, 0.0);
  mixer->Resume(7);
}

TEST_F(MixerBackendTest, TheSoundSystemPlaysThroughIt) {
  std::filesystem::create_directories(dir.path() / "audio");
  WriteWav(dir.path() / "audio" / "aud_door.wav", 1.0);
  // The folder stands in for "assets", so "assets/audio/aud_door.wav" is found under its audio
  // folder. The local sound system is gone before TearDown frees the mixer it points to.
  platform::SoundSystem sound(dir.path(), log, mixer.get());
  ASSERT_TRUE(sound.Play("assets/audio/aud_door.wav", "voice", false));
  EXPECT_EQ(Mix_Playing(-1), 1);
  // Its length came from the mixer: it still plays after half a second.
  sound.Tick(0.5);
  EXPECT_TRUE(sound.IsPlaying("assets/audio/aud_door.wav"));
  sound.StopChannel("voice");
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace presenter
