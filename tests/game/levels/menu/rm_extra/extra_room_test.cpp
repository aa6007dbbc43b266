// The extras room in the fixture menu world, played by injected clicks on
// the platform clock: the wallpaper viewer, the music panel and the doors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/levels/menu/rm_extra/extra_names.h"
#include "game/levels/menu/rm_extra/extra_room.h"
#include "game/shared/hubs.h"
#include "platform/native_stand_in_files.h"
#include "support/menu/menu_world_rig.h"

namespace game {
namespace {

using platform::Num;
using testing_support::MenuWorldRig;

constexpr const char* kWallpapers = "assets/levels/menu/rm_extra/layers/wallpapers/";

// For n = 2 this ends in "wallp_2mini"; the full-size picture has the same path without "mini",
// which the save, set and big-picture tests build by hand.
std::string Thumbnail(int n) {
  return std::string(kWallpapers) + "wallp_" + std::to_string(n) + "mini";
}
std::string Track(int n) {
  return "assets/levels/menu/rm_extra/layers/music/track_" + std::to_string(n);
}

// Each test gets its own booted rig, already standing in rm_extra with picture 1 selected and no
// track playing. The helpers drive the room through clicks and read the result back from the
// scene, the sound and the settings.
class ExtraRoomTest : public testing::Test {
 protected:
  ExtraRoomTest() : rig_({.rooms = {"rm_extra"}}) {
    rig_.Boot();
    rig_.Enter("rm_extra");
  }

  // A missing or non-string resource comes back as an empty string, so a comparison with a
  // thumbnail path fails as a plain mismatch instead of throwing.
  std::string ThumbnailRes() {
    const platform::Value v = rig_.platform().scene().GetParam("spr_extra_window_picture", "res");
    return v.is_string() ? v.get<std::string>() : std::string();
  }
  // One arrow click and its whole change.
  void Arrow(const char* arrow) { rig_.Click(arrow, 0.9); }
  // The left button of the common box is the "yes" answer; the right one is "no". The caller must
  // have opened a box first.
  void Yes() { rig_.Click("dialog_common_button_left"); }
  // The track that plays, 0 for none.
  int Playing() {
    int playing = 0;
    // The loop runs through all four tracks rather than stopping at the first hit, because a
    // switch that forgot to stop the old track would otherwise go unnoticed.
    for (int n = 1; n <= 4; ++n)
      if (rig_.platform().sound().IsPlaying(Track(n))) {
        EXPECT_EQ(playing, 0) << "two tracks play";
        playing = n;
      }
    return playing;
  }
  bool MenuAmbience() {
    return rig_.platform().sound().IsPlaying("assets/audio/aud_main_menu_env");
  }
  // The panel is a subroom of rm_extra, not a room of its own. A failed ASSERT here returns from
  // this helper only, so the calling test still runs on.
  void OpenPanel() {
    rig_.Click("btn_extra_music", 2.0);
    ASSERT_TRUE(rig_.hubs().common.IsInSubRoom());
  }

  MenuWorldRig rig_;
};

TEST_F(ExtraRoomTest, ArrowsWrapAndChangeThePictureOnlyAtTheEndOfTheLock) {
  auto* room = rig_.world().FindAs<extra::ExtraRoom>("rm_extra");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->GetWallpapersCount(), 7);
  // The room starts at picture 1 of 7, so one step left lands on 7 and one step right returns to
  // 1. Six more steps right reach 7 again, and the seventh wraps to 1.
  Arrow("btn_extra_change_lft");
  EXPECT_EQ(ThumbnailRes(), Thumbnail(7));
  Arrow("btn_extra_change_rgt");
  EXPECT_EQ(ThumbnailRes(), Thumbnail(1));
  for (int i = 0; i < 6; ++i) Arrow("btn_extra_change_rgt");
  EXPECT_EQ(ThumbnailRes(), Thumbnail(7));
  Arrow("btn_extra_change_rgt");
  EXPECT_EQ(ThumbnailRes(), Thumbnail(1));

  // During a change the lock keeps the save button from being pressed.
  rig_.Click("btn_extra_change_rgt", 0.3);
  // Only 0.3 seconds of the change have passed, against the 0.9 that Arrow allows for a whole one,
  // so this press must be swallowed.
  rig_.Click("btn_extra_save", 0.1);
  EXPECT_FALSE(rig_.BoxOpen("savewallpaper"));
  // Once the change has run out, the picture has moved on by one and the same button works, which
  // shows that the lock was released and that the early press was dropped, not queued.
  rig_.rig().Wait(1.0);
  EXPECT_EQ(ThumbnailRes(), Thumbnail(2));
  rig_.Click("btn_extra_save");
  EXPECT_TRUE(rig_.BoxOpen("savewallpaper"));
}

TEST_F(ExtraRoomTest, SaveAndSetActOnThePictureShownAtYes) {
  namespace fs = std::filesystem;
  platform::Platform& p = rig_.platform();
  const fs::path folder = p.AssetsRoot() / "levels/menu/rm_extra/layers/wallpapers";
  // Only picture 2 gets a file on disk. Picture 3 is left without one on purpose, for the failing
  // copy further down.
  fs::create_directories(folder);
  std::ofstream(folder / "wallp_2.png") << "picture two";
  Arrow("btn_extra_change_rgt");
  rig_.Click("btn_extra_save");
  ASSERT_TRUE(rig_.BoxOpen("savewallpaper"));
  // The counts below are totals since this point: one save here, then one wallpaper call and a
  // second save from the set button.
  p.bridge().ClearJournal();
  Yes();
  EXPECT_FALSE(rig_.DialogOpen("common"));
  const fs::path copied = p.Options().data_dir / "documents" / "wallp_2.png";
  EXPECT_TRUE(fs::exists(copied));
  // The bridge receives the full-size path without an extension, while the copy in the documents
  // folder is named "wallp_2.png".
  EXPECT_EQ(p.bridge().Last("saveToDocuments"),
            (platform::Value{{"path", std::string(kWallpapers) + "wallp_2"}}));
  EXPECT_EQ(p.bridge().Count("setWallpaper"), 0u);

  rig_.Click("btn_extra_set");
  ASSERT_TRUE(rig_.BoxOpen("setwallpaper"));
  Yes();
  EXPECT_EQ(p.bridge().Last("setWallpaper"),
            (platform::Value{{"path", std::string(kWallpapers) + "wallp_2"}}));
  // Setting a wallpaper also saves it, so this is the second save, after the one from the save
  // button.
  EXPECT_EQ(p.bridge().Count("saveToDocuments"), 2u);
  // A picture without a file: a trace line and no copy.
  Arrow("btn_extra_change_rgt");
  rig_.Click("btn_extra_save");
  Yes();
  EXPECT_FALSE(fs::exists(p.Options().data_dir / "documents" / "wallp_3.png"));
  EXPECT_EQ(rig_.rig().LogCount("saveToDocuments: no file"), 1);
  // "No" closes the box and does nothing.
  rig_.Click("btn_extra_set");
  rig_.Click("dialog_common_button_right");
  EXPECT_FALSE(rig_.DialogOpen("common"));
  // Still the one call from the earlier "yes": the refused box added none.
  EXPECT_EQ(p.bridge().Count("setWallpaper"), 1u);
}

TEST_F(ExtraRoomTest, BigPictureOpensFullSizeAndCloses) {
  Arrow("btn_extra_change_rgt");
  rig_.Click("spr_extra_window_picture");
  platform::SceneGraph& scene = rig_.platform().scene();
  EXPECT_EQ(scene.GetParam("spr_extra_wallpaper_big", "res"),
            platform::Value(std::string(kWallpapers) + "wallp_2"));
  EXPECT_DOUBLE_EQ(rig_.Alpha("spr_extra_wallpaper_big"), 1.0);
  rig_.Click("spr_extra_wallpaper_big");
  // Closing leaves the object in the scene, so both values are checked: an alpha of 0 alone would
  // not show that the picture has stopped taking input.
  EXPECT_DOUBLE_EQ(rig_.Alpha("spr_extra_wallpaper_big"), 0.0);
  EXPECT_EQ(scene.GetNum("spr_extra_wallpaper_big", Num::input), 0.0);
}

// One click and the state expected after it. The steps share one open panel, so each starts from
// what the one before left behind, and reordering them changes the expected values.
struct MusicStep {
  const char* click;
  int playing;  // 0: none
  const char* counter;
};

TEST_F(ExtraRoomTest, MusicButtonsStartStopAndSwitchTracks) {
  OpenPanel();
  // Stopping a track keeps it selected. After track 3 is stopped the counter stays at 3/4, so the
  // right arrow starts 4 and not 1; after 4 is stopped, the left arrow starts 3.
  const std::vector<MusicStep> steps = {
      {"btn_extra_music_play", 1, "1/4"},   // start the selected track
      {"btn_extra_music_3", 3, "3/4"},      // switch
      {"btn_extra_music_3", 0, "3/4"},      // stop the one that plays
      {"btn_extra_music_right", 4, "4/4"},  // next starts the next track
      {"btn_extra_music_right", 1, "1/4"},  // next at the end wraps
      {"btn_extra_music_left", 4, "4/4"},   // previous at the start wraps
      {"btn_extra_music_play", 0, "4/4"},   // stop
      {"btn_extra_music_left", 3, "3/4"},   // previous with nothing playing
      {"btn_extra_music_2", 2, "2/4"},
  };
  for (const MusicStep& s : steps) {
    rig_.Click(s.click);
    EXPECT_EQ(Playing(), s.playing) << s.click;
    EXPECT_EQ(rig_.Text("txt_extra_music_play"), s.counter) << s.click;
    // The menu ambience and the tracks exclude each other: it must be silent while a track plays
    // and be back as soon as none does.
    EXPECT_EQ(MenuAmbience(), s.playing == 0) << s.click;
    EXPECT_DOUBLE_EQ(rig_.Alpha("spr_extra_music_stop"), s.playing ? 1.0 : 0.0) << s.click;
    // With nothing playing, n never equals 0, so all four focus marks must be hidden.
    for (int n = 1; n <= 4; ++n)
      EXPECT_DOUBLE_EQ(rig_.Alpha(extra::TrackFocus(n)), n == s.playing ? 1.0 : 0.0) << s.click;
  }
}

TEST_F(ExtraRoomTest, ClosingThePanelRestoresTheVolumeAndStopsTheTrack) {
  platform::SettingsStore& settings = rig_.platform().settings();
  settings.SetVolume("soundtrack", 0.5);
  OpenPanel();
  // Each press adds 0.05 straight to the soundtrack setting, so three presses take 0.5 to 0.65.
  for (int i = 0; i < 3; ++i) rig_.Click("btn_extra_music_inc");
  EXPECT_NEAR(settings.Volume("soundtrack"), 0.65, 1e-9);
  rig_.Click("btn_extra_music_2");
  ASSERT_EQ(Playing(), 2);
  // The panel is closed through the hub, not by a button, so the restoring has to hang on the
  // closing itself. The wait lets the closing finish before the checks.
  rig_.rig().Run([&] { rig_.hubs().common.CloseSubRoom(); });
  rig_.rig().Wait(2.0);
  EXPECT_NEAR(settings.Volume("soundtrack"), 0.5, 1e-9);
  EXPECT_EQ(Playing(), 0);
  EXPECT_TRUE(MenuAmbience());

  // The store keeps the volume within 0..1; the panel still restores it.
  settings.SetVolume("soundtrack", 0.98);
  OpenPanel();
  // 0.98 + 0.05 is cut to 1.0, and one step down then gives 0.95. Undoing the presses would
  // therefore end at 0.95; only the volume remembered from the opening brings back 0.98.
  rig_.Click("btn_extra_music_inc");
  EXPECT_DOUBLE_EQ(settings.Volume("soundtrack"), 1.0);
  rig_.Click("btn_extra_music_dec");
  EXPECT_NEAR(settings.Volume("soundtrack"), 0.95, 1e-9);
  rig_.rig().Run([&] { rig_.hubs().common.CloseSubRoom(); });
  rig_.rig().Wait(2.0);
  EXPECT_NEAR(settings.Volume("soundtrack"), 0.98, 1e-9);
}

TEST_F(ExtraRoomTest, LeavingTheRoomStopsAPlayingTrack) {
  OpenPanel();
  rig_.Click("btn_extra_music_1");
  ASSERT_EQ(Playing(), 1);
  // The room is left while the panel is still open (the back key's way).
  rig_.Enter("rm_menu");
  EXPECT_EQ(Playing(), 0);
  // The play mark of track 1 must be visible again too, not just the sound stopped.
  EXPECT_DOUBLE_EQ(rig_.Alpha("spr_extra_play_1"), 1.0);
  rig_.Enter("rm_extra");
  EXPECT_TRUE(MenuAmbience());
}

// One door click under a given set of profile flags. An empty box means that the common box must
// stay closed, while an empty dialog means that nothing is checked about other dialogs.
struct DoorCase {
  const char* name;
  bool bonusunlock;
  bool secretunlock;
  bool ext_won;
  bool ext_started;
  const char* click;
  const char* box;     // the message box that opens, or ""
  const char* dialog;  // another dialog that opens, or ""
  const char* room;    // the room on screen afterwards, or ""
  const char* progress;
};

TEST_F(ExtraRoomTest, EachDoorOpensByTheFlags) {
  // The two unlock flags are tried apart: bonusunlock alone leaves the mystery room locked, and
  // secretunlock alone opens the expedition. The progress turns to "ext" as soon as the unlocked
  // bonus door is clicked, before the player answers anything, and stays "std" at a locked one.
  const std::vector<DoorCase> cases = {
      {"bonus chapter locked", false, false, false, false, "btn_extra_bonus_chapter", "unlockextra",
       "", "rm_extra", "std"},
      {"bonus chapter won", true, false, true, false, "btn_extra_bonus_chapter", "finishext", "",
       "rm_extra", "ext"},
      {"bonus chapter new", true, false, false, false, "btn_extra_bonus_chapter", "", "gamemode",
       "rm_extra", "ext"},
      {"mystery room locked", true, false, false, false, "btn_extra_mysteryroom", "unlocksecret",
       "", "rm_extra", "std"},
      {"mystery room", true, true, false, false, "btn_extra_mysteryroom", "", "", "rm_mysteryroom",
       "std"},
      {"expedition locked", false, false, false, false, "btn_extra_expedition", "unlocksecret", "",
       "rm_extra", "std"},
      {"expedition", false, true, false, false, "btn_extra_expedition", "", "", "rm_expedition",
       "std"},
      {"achievements", false, false, false, false, "btn_extra_achievements", "", "",
       "rm_achievements", "std"},
      {"collectibles", false, false, false, false, "btn_extra_collectibles", "", "",
       "rm_collectibles", "std"},
      {"puzzles", false, false, false, false, "btn_extra_collectibles_2", "", "",
       "rm_collectibles2", "std"},
      {"main menu", false, false, false, false, "btn_extra_mainmenu", "", "", "rm_menu", "std"},
  };
  for (const DoorCase& c : cases) {
    // A fresh rig for each case, because a click may change the room, the open dialogs and the
    // current progress.
    MenuWorldRig rig({.rooms = {"rm_extra"}});
    rig.Boot();
    // Bare scene objects under these names give the two secret doors a room to arrive in.
    for (const char* room : {"rm_mysteryroom", "rm_expedition"})
      rig.platform().scene().Create(platform::ObjectKind::Obj, room, RoomModule::kHub);
    rig.Enter("rm_extra");
    ProfileRecord& record = rig.world().record();
    // The flags are set after the room was entered, so a row passes only if the door reads the
    // record at the click.
    record.bonusunlock = c.bonusunlock;
    record.secretunlock = c.secretunlock;
    record.progress["ext"].common.gamewin = c.ext_won;
    record.progress["ext"].common.gamestart = c.ext_started;
    rig.Click(c.click, 2.0);
    if (*c.box) {
      EXPECT_TRUE(rig.BoxOpen(c.box)) << c.name;
    } else {
      EXPECT_FALSE(rig.DialogOpen("common")) << c.name;
    }
    if (*c.dialog) {
      EXPECT_TRUE(rig.DialogOpen(c.dialog)) << c.name;
    }
    EXPECT_EQ(rig.rig().room().GetCurrent(), c.room) << c.name;
    EXPECT_EQ(record.currentprogress, c.progress) << c.name;
  }
}

TEST_F(ExtraRoomTest, TheFinishedBonusChapterStartsAgainFromItsBox) {
  ProfileRecord& record = rig_.world().record();
  record.bonusunlock = true;
  record.progress["ext"].common.gamewin = true;
  rig_.Click("btn_extra_bonus_chapter");
  ASSERT_TRUE(rig_.BoxOpen("finishext"));
  Yes();
  EXPECT_TRUE(rig_.DialogOpen("gamemode"));
  // "Yes" only opens the choice of difficulty; the won run must survive until a new one really
  // begins, or backing out would lose it.
  EXPECT_TRUE(rig_.world().record().progress["ext"].common.gamewin);
}

// A saved record of the won story alone holds no bonus set: the new run
// still names the bonus chapter, not the set's default.
TEST_F(ExtraRoomTest, ANewBonusRunWithoutItsSavedSetStartsInTheBonusChapter) {
  ProfileRecord& record = rig_.world().record();
  record.bonusunlock = true;
  record.progress.erase("ext");
  rig_.Click("btn_extra_bonus_chapter");
  ASSERT_TRUE(rig_.DialogOpen("gamemode"));
  EXPECT_EQ(rig_.world().record().currentprogress, "ext");
  // Subscripting creates a missing set by itself, so its presence proves nothing; the chapter name
  // shows that the click filled it in.
  EXPECT_EQ(rig_.world().record().progress["ext"].common.chapter, "levelext");
}

TEST_F(ExtraRoomTest, ARunningBonusChapterIsEnteredByTheSwitch) {
  ProfileRecord& record = rig_.world().record();
  record.bonusunlock = true;
  record.progress["ext"].common.gamestart = true;
  record.progress["ext"].common.chapter = "levelext";
  // Cleared so that the one menu.Start counted below comes from the click and not from the boot.
  rig_.rig().journal().Clear();
  rig_.Click("btn_extra_bonus_chapter", 2.0);
  // No bonus chapter in this build: the framework falls back to the menu.
  EXPECT_EQ(rig_.rig().journal().With({"menu.Start"}).size(), 1u);
}

TEST_F(ExtraRoomTest, PerformanceModeStopsTheBackAnimation) {
  platform::Platform& p = rig_.platform();
  // Mode 1 comes first and 0 second, in the same room, so the second pass also shows that a
  // stopped animation starts again.
  for (const int mode : {1, 0}) {
    p.settings().SetPerformanceMode(mode);
    rig_.rig().Run([&] { rig_.hubs().cmn.CallEventHandler("update_performance_mode_extra", {}); });
    EXPECT_EQ(p.scene().GetNum("anm_extra_back", Num::active), mode == 1 ? 0.0 : 1.0);
  }
}

}  // namespace
}  // namespace game
