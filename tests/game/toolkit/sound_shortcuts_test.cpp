/*
 * Plays effects, voices, environment loops and themes through the toolkit's shortcuts and compares
 * the sound journal as text, which checks the order of stops and starts along with their fades.
 * Journal() empties the journal when it reads it, so a comparison covers what happened since the
 * previous read, and a call whose result is dropped discards lines from setup. Rate limits and
 * follow-up themes depend on timers, so these tests advance the platform clock. AddFile writes
 * theme files to disk, because the choice of a theme depends on which files exist.
 */
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/framework/toolkit_world.h"

namespace {

using platform::Value;
using testing_support::ToolkitWorld;
using Lines = std::vector<std::string>;

constexpr const char* kAudio = "levels/common/audio/";

class LdImplSound : public ::testing::Test {
 protected:
  // Drops anything written while the world was set up, so the first comparison starts from an
  // empty journal.
  LdImplSound() { w.platform->sound().ClearJournal(); }
  // The sound journal since the last look, with the folder left out.
  Lines Journal() {
    Lines out;
    for (std::string line : w.platform->sound().Journal()) {
      // The 20 is the length of kAudio and has to change with it. "play sfx
      // levels/common/audio/a.ogg" becomes "play sfx a" once the ending is cut as well.
      for (auto at = line.find(kAudio); at != std::string::npos; at = line.find(kAudio))
        line.erase(at, 20);
      for (auto at = line.find(".ogg"); at != std::string::npos; at = line.find(".ogg"))
        line.erase(at, 4);
      out.push_back(line);
    }
    w.platform->sound().ClearJournal();
    return out;
  }
  void AddFile(const std::string& name) {
    const auto file = w.options.assets_root / kAudio / (name + ".ogg");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "ogg";
  }
  game::LdSoundShortcuts& s() { return w.sound(); }
  ToolkitWorld w;
};

TEST_F(LdImplSound, EffectsPlayFromTheSoundFolder) {
  s().SoundSfx("reserved/aud_click_menu", {});
  EXPECT_EQ(Journal(), Lines{"play sfx reserved/aud_click_menu loop=0 fade=0"});
  s().SoundSfx("reserved/aud_click_menu", {});
  EXPECT_EQ(Journal(), Lines{"play sfx reserved/aud_click_menu loop=0 fade=0"});
  // A looped start first stops the sound already playing under that name, whereas the plain repeat
  // above simply plays again.
  s().SoundSfx("reserved/aud_click_menu", {.fade = 0.2, .loop = true});
  EXPECT_EQ(Journal(), (Lines{"stop reserved/aud_click_menu fade=0",
                              "play sfx reserved/aud_click_menu loop=1 fade=0.2"}));
  // A negative fade is played as 0.
  s().SoundSfx("reserved/aud_click_menu", {.fade = -1.0});
  EXPECT_EQ(Journal(), Lines{"play sfx reserved/aud_click_menu loop=0 fade=0"});
}

TEST_F(LdImplSound, MusicNamesGoToTheThemes) {
  s().SoundSfx("aud_ho_mus", {});
  EXPECT_TRUE(w.log().Contains("WARNING: SoundTheme run as SFX >> aud_ho_mus"));
  EXPECT_EQ(Journal(), Lines{"play soundtrack reserved/aud_ho_mus loop=0 fade=2"});
  // An explicit fade, even 0, keeps a music name on the effect route; without one it goes to the
  // themes, with their fade of 2 and the reserved folder.
  s().SoundSfx("aud_ho_mus", {.fade = 0.0});
  EXPECT_EQ(Journal(), Lines{"play sfx aud_ho_mus loop=0 fade=0"});
}

TEST_F(LdImplSound, StopAllLeavesThePickUpSound) {
  s().SoundSfx("a", {.loop = true});
  s().SoundSfx("b", {.loop = true});
  w.ld().PlayGetSound();
  w.ld().PlayGetSound();
  // Discards the start lines, so the next comparison holds the stops alone.
  Journal();
  // A 0 in place of a name stops the effects, here both loops with a fade of 0.5, while the
  // pick-up sound goes on.
  s().SoundSfx(0, {});
  EXPECT_EQ(Journal(), (Lines{"stop a fade=0.5", "stop b fade=0.5"}));
  EXPECT_TRUE(s().SoundIsPlaying("reserved/aud_get_inv_sfx"));
  w.platform->Tick();
  w.ld().PlayGetSound();
  EXPECT_EQ(Journal(), Lines{"play sfx reserved/aud_get_inv_sfx loop=0 fade=0"});
  // Without a fade, stopping by name uses 0.25, half of what stopping them all uses.
  s().SoundSfxStop("reserved/aud_get_inv_sfx", std::nullopt);
  EXPECT_EQ(Journal(), Lines{"stop reserved/aud_get_inv_sfx fade=0.25"});
}

TEST_F(LdImplSound, RateLimitedEffects) {
  int played = 0;
  // The three calls come at 0, 1/60 and 2/60 s, all inside the 0.1 s interval, so just the first
  // one plays.
  for (int i = 0; i < 3; ++i) {
    played += s().SoundSfxGame("aud_tick", {.interval = 0.1}) ? 1 : 0;
    w.platform->Advance(1.0 / 60.0);
  }
  EXPECT_EQ(played, 1);
  w.platform->Advance(0.2);
  Journal();
  EXPECT_TRUE(s().SoundSfxGame("aud_peg", {.num_from = 1, .num_to = 3}));
  const Lines lines = Journal();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0] == "play sfx aud_peg1 loop=0 fade=0" ||
              lines[0] == "play sfx aud_peg2 loop=0 fade=0" ||
              lines[0] == "play sfx aud_peg3 loop=0 fade=0")
      << lines[0];
  // The timer carries the name without its number, so aud_peg1 to aud_peg3 share one limit, and
  // the plain name is held back too.
  EXPECT_TRUE(w.scene().Exists("tmr_sound_tick_aud_peg"));
  EXPECT_FALSE(s().SoundSfxTick("aud_peg", std::nullopt));
}

TEST_F(LdImplSound, VideoSoundsAndVoices) {
  AddFile("aud_track1_mus_env");
  AddFile("aud_track2_mus_env");
  AddFile("aud_track3_mus_env");
  // The sound's name comes from the video's name, with vid_ replaced by aud_.
  s().SoundVid("vid_intro", std::nullopt);
  EXPECT_EQ(Journal(), Lines{"play sfx aud_intro loop=0 fade=0"});
  // A 0 ends the video sound. The background track starts first and the video's sound is stopped
  // after it.
  s().SoundVid(0, std::nullopt);
  const Lines lines = Journal();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("play soundtrack aud_track")) << lines[0];
  EXPECT_EQ(lines[1], "stop aud_intro fade=0.5");

  s().SoundVoice("voc_a", std::nullopt);
  // One voice plays at a time: voc_a is stopped with the default fade of 0.5 before voc_b starts.
  s().SoundVoice("voc_b", std::nullopt);
  EXPECT_EQ(Journal(), (Lines{"play voice voc_a loop=0 fade=0", "stop voc_a fade=0.5",
                              "play voice voc_b loop=0 fade=0"}));
  s().SoundVoice(nullptr, 1.0);
  EXPECT_EQ(Journal(), Lines{"stop voc_b fade=1"});
}

TEST_F(LdImplSound, EnvironmentSets) {
  game::LdSoundShortcuts& sh = s();
  sh.SoundEnv("env_a", {});
  sh.SoundEnv("env_b", {});
  // Asking for the loop that already plays adds nothing to the journal.
  sh.SoundEnv("env_b", {});
  EXPECT_EQ(Journal(), (Lines{"play env env_a loop=1 fade=0.75", "stop env_a fade=1",
                              "play env env_b loop=1 fade=0.75"}));
  sh.SoundEnv("env_c", {.mode = 1, .prg_true = "opn_abandonedhall"});
  // Neither call leaves a line: the event for env_c is not done yet, and env_d is not playing, so
  // there is nothing to stop.
  sh.SoundEnv("env_d", {.mode = 0});
  EXPECT_TRUE(Journal().empty());
  w.Event("opn_abandonedhall").done = 1;
  sh.SoundEnv("env_c", {.mode = 1, .prg_true = "opn_abandonedhall"});
  // prg_false is the reverse condition: the event is done by now, so env_e stays silent.
  sh.SoundEnv("env_e", {.mode = 1, .prg_false = "opn_abandonedhall"});
  EXPECT_EQ(Journal(), Lines{"play env env_c loop=1 fade=0.75"});
  // Hiding stops both loops but remembers them, so the call with 0 can start the same two again.
  sh.SoundEnvHide(1);
  sh.SoundEnvHide(0);
  EXPECT_EQ(Journal(), (Lines{"stop env_b fade=1", "stop env_c fade=1",
                              "play env env_b loop=1 fade=1", "play env env_c loop=1 fade=1"}));
  // Mode 0 stops the named loop and leaves env_b playing.
  sh.SoundEnv("env_c", {.mode = 0});
  EXPECT_EQ(Journal(), Lines{"stop env_c fade=0.75"});
  // Mode -1 works as a switch: the first call puts env_s in place of env_b, and the second takes
  // it away and brings env_b back.
  sh.SoundEnv("env_s", {.mode = -1});
  sh.SoundEnv("env_s", {.mode = -1});
  EXPECT_EQ(Journal(), (Lines{"stop env_b fade=1", "play env env_s loop=1 fade=0.75",
                              "stop env_s fade=1", "play env env_b loop=1 fade=0.75"}));
  sh.SoundEnv(0, {});
  EXPECT_EQ(Journal(), Lines{"stop env_b fade=1"});
  sh.SoundEnvInit("env_x", "rm_hall", nullptr, nullptr);
  ASSERT_EQ(w.ld_impl->SoundEnvInitList().size(), 1u);
  EXPECT_EQ(w.ld_impl->SoundEnvInitList()[0].owners, "rm_hall");
}

TEST_F(LdImplSound, ThemesCrossFadeAndFollowUp) {
  for (const char* name :
       {"aud_track1_mus_env", "aud_track2_mus_env", "aud_track3_mus_env", "aud_ho_mus"})
    AddFile(name);
  EXPECT_EQ(w.ld_impl->SoundBackTheme(true), true);
  // The background is already running, so nothing new starts and the answer is false.
  EXPECT_EQ(w.ld_impl->SoundBackTheme(true), false);
  const Lines started = Journal();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_TRUE(w.scene().Exists("tmr_sound_theme"));

  EXPECT_TRUE(s().SoundHoTheme(true));
  // While the aud_ho_mus theme holds the music, the background request is neither started nor
  // refused, and the answer is empty.
  EXPECT_EQ(w.ld_impl->SoundBackTheme(true), std::nullopt);
  // Each of the three track names is 18 characters long, so this cuts the name out from between
  // the prefix and the loop setting.
  const std::string track = started[0].substr(std::string("play soundtrack ").size(), 18);
  EXPECT_EQ(Journal(),
            (Lines{"stop " + track + " fade=2", "play soundtrack aud_ho_mus loop=1 fade=2"}));
  EXPECT_FALSE(w.scene().Exists("tmr_sound_theme"));
  s().SoundHoTheme(false);
  const Lines back = Journal();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0], "stop aud_ho_mus fade=2");
  // The background comes back with a different track from the one that was cut off.
  EXPECT_NE(back[1], "play soundtrack " + track + " loop=0 fade=2");

  // A theme without a file plays from the reserved folder and is followed after 120 s.
  s().SoundTheme("aud_story", false);
  EXPECT_EQ(Journal().back(), "play soundtrack reserved/aud_story loop=0 fade=2");
  s().SoundTheme("aud_story", false);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(w.scene().Exists("tmr_sound_theme"));
  // The repeated request left no follow-up timer, so the theme is stopped and started afresh
  // before the 120 s wait is measured.
  s().SoundTheme(0, false);
  EXPECT_EQ(Journal(), Lines{"stop reserved/aud_story fade=2"});
  s().SoundTheme("aud_story", false);
  Journal();
  w.platform->Advance(119.9);
  EXPECT_TRUE(Journal().empty());
  w.platform->Advance(0.2);
  const Lines follow = Journal();
  ASSERT_EQ(follow.size(), 2u);
  EXPECT_TRUE(follow[1].starts_with("play soundtrack aud_track")) << follow[1];
}

TEST_F(LdImplSound, BackgroundNeverRepeatsItsLastTrack) {
  for (const char* name : {"aud_track1_mus_env", "aud_track2_mus_env", "aud_track3_mus_env"})
    AddFile(name);
  std::string previous;
  // If picks were random and free to repeat, three tracks would get through the 39 comparisons by
  // luck about once in seven million runs, so 40 rounds make a pass meaningful.
  for (int i = 0; i < 40; ++i) {
    Journal();
    EXPECT_EQ(w.ld_impl->SoundBackTheme(true), true);
    const std::string now = Journal().back();
    // The first round compares with an empty name and passes whatever is played.
    EXPECT_NE(now, previous);
    previous = now;
    EXPECT_EQ(w.ld_impl->SoundBackTheme(false), true);
  }
  // Nothing is playing after the loop's last stop, so this one reports false.
  EXPECT_EQ(w.ld_impl->SoundBackTheme(false), false);
}

TEST_F(LdImplSound, VanishEffect) {
  platform::Object* top = w.Make(platform::ObjectKind::Obj, "int_top", platform::roots::kHudLayer);
  (void)top;
  platform::Object* hidden = w.Make(platform::ObjectKind::Spr, "spr_hidden");
  hidden->SetRaw(platform::Num::visible, 0);
  // For an object that is not visible the effect does nothing: no sound, and the object keeps its
  // parent.
  w.ld().FxAnmObj("spr_hidden", false, nullptr);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(w.scene().ParentName("spr_hidden"), platform::roots::kLevel);

  for (const char* name : {"spr_cup", "spr_key"}) {
    w.Make(platform::ObjectKind::Spr, name);
    w.scene().SetParams(name, {{"pos_x", 200}, {"pos_y", 100}, {"input", 1}});
    // Both objects vanish in the same tick, yet one sound line is expected. The flag is false for
    // spr_cup and true for spr_key.
    w.ld().FxAnmObj(name, std::string(name) == "spr_key", nullptr);
  }
  EXPECT_EQ(Journal(), Lines{"play sfx reserved/aud_hide loop=0 fade=0"});
  EXPECT_EQ(w.scene().ParentName("spr_cup"), "int_top");
  EXPECT_EQ(w.scene().GetNum("spr_cup", platform::Num::input), 0);
  const platform::Object* fx = w.scene().Find("fx_item_name_collect_spr_cup");
  ASSERT_TRUE(fx);
  // The effect is masked by the vanishing object itself, which ties it to that object's shape.
  EXPECT_EQ(fx->mask, "spr_cup");
  EXPECT_EQ(fx->Get(platform::Num::blend), 2);
  w.platform->Advance(0.65);
  // The flag decides how an object ends: spr_cup is made invisible, while spr_key stays visible
  // with its alpha at 0.
  EXPECT_EQ(w.scene().GetNum("spr_cup", platform::Num::visible), 0);
  EXPECT_EQ(w.scene().GetNum("spr_key", platform::Num::visible), 1);
  EXPECT_EQ(w.scene().GetNum("spr_key", platform::Num::alp), 0);
  w.platform->Advance(5.0);
  EXPECT_FALSE(w.scene().Exists("fx_item_name_collect_spr_cup"));
}

}  // namespace
