// What a person sees of chapters 1 and 2 without art, drawn headless: the
// study with its HUD, whose buttons read as words, and its tutorial page;
// the map, whose rooms read their names; the play choice, whose picture
// names where the run stands; the lock game and the well after the net.
// With HOG_TEST_PICTURES set, the pictures are written there.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/level1/level1_games.h"
#include "game/levels/level2/rm_villagesquare/villagesquare_moves.h"
#include "presenter/screenshot.h"
#include "presenter/text_renderer.h"
#include "support/chapter/saved_game.h"
#include "support/framework/dialogs_rig.h"
#include "support/play/play_rig.h"
#include "support/play/play_script_runner.h"
#include "support/scenes/mini_game_rig.h"
#include "support/window/kept_pictures.h"
#include "support/window/surface_pixels.h"

namespace placeholder_pictures {
namespace {

using platform::Num;
using platform::Rect;
using testing_support::Rgb;

using testing_support::LabelInkWidthOnFirstLine;

// One expected label: the scene object that is looked up by name, and the text whose width its
// drawn ink must match.
struct Reading {
  const char* object;
  const char* reads;
  double down = 0;  // where the shape's top is taken, the label stands lower
};

// Compares widths, not letters: the ink found in the picture against the width the text renderer
// measures for the expected words. A fatal check in here leaves only this helper, so the calling
// test still runs its later lines.
void ExpectReadings(platform::Platform& p, presenter::OffscreenView& view,
                    std::initializer_list<Reading> readings) {
  // One fresh picture serves all the readings, so the scene must already be settled when this is
  // called.
  SDL_Surface* picture = view.Render();
  ASSERT_NE(picture, nullptr);
  for (const Reading& r : readings) {
    SCOPED_TRACE(r.object);
    const std::optional<Rect> box = p.scene().DrawnBounds(r.object);
    ASSERT_TRUE(box);
    const double wide = p.text().Measure("", presenter::TextRenderer::kLabelSize, r.reads).x;
    // Cuts the top off the box while its bottom edge stays put: with down at 16, a box at y 100
    // and 60 high becomes one at y 116 and 44 high.
    const Rect lower{box->x, box->y + r.down, box->w, box->h - r.down};
    // A label measured at 50 is expected to show 48 of ink and passes from 45 to 51.
    EXPECT_NEAR(LabelInkWidthOnFirstLine(picture, lower), wide - 2, 3);
  }
}

// Asks every half second, for at most 60 waits or 30 seconds of rig time, and returns at once when
// the object already takes clicks. The closing question counts an object that became ready during
// the last wait.
bool WaitForClick(testing_support::PlayRig& rig, const std::string& object) {
  for (double t = 0; t < 30 && !rig.TakesClick(object); t += 0.5) rig.Wait(0.5);
  return rig.TakesClick(object);
}

// One run goes through all three screens, so each step starts from the state the previous one
// left.
TEST(PlaceholderPictures, TheStudyItsTutorialAndTheMapReadAsWords) {
  namespace play = testing_support::play;
  testing_support::PlayRig rig(
      {.chapter = testing_support::ChapterPlaySetup(testing_support::GameChapter("level1"))});
  testing_support::PlayScriptRunner runner(rig);
  rig.Begin();
  // Past the intro, the study's first click brings the tutorial's question.
  ASSERT_TRUE(
      runner.Run({play::Video(true), play::Click("obj_mediumsstudy_clk_tutorialcheck", 1.0)}));
  // The page has to take clicks before its picture is kept and before the script answers it below.
  ASSERT_TRUE(WaitForClick(rig, "obj_int_tutorial_buttons_mid"));
  rig.Wait(1.0);
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "rm_mediumsstudy_tutorial.png");
  // Answering ends the tutorial question, so its picture has to be kept before this step.
  ASSERT_TRUE(runner.Run({play::Tutorial("no")}));
  rig.Wait(2.0);
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "rm_mediumsstudy_hud.png");
  ExpectReadings(rig.platform(), view,
                 {{"obj_int_button_menu", "Menu"},
                  {"spr_int_button_map_button", "Map"},
                  {"obj_int_button_hint_button", "Hint"}});

  // Waits for the button first, since being drawn with its label does not prove that it takes
  // clicks yet.
  ASSERT_TRUE(WaitForClick(rig, "spr_int_button_map_button"));
  ASSERT_TRUE(rig.platform().Click("spr_int_button_map_button"));
  rig.Wait(2.0);
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "int_map_level1.png");
  ExpectReadings(rig.platform(), view, {{"obj_map_screen_1_mediumsstudy_popup", "Medium's Study"}});
}

TEST(PlaceholderPictures, ThePlayChoiceNamesTheChapterAndRoomTheRunStandsIn) {
  testing_support::DialogsRig rig;
  // The chapter and its room as the play choice asks for them.
  for (const char* module : {"assets/levels/level1/mod_level1",
                             "assets/levels/level1/rm_abandonedhall/mod_abandonedhall"})
    rig.platform().modules().Register(
        module, [] { return std::make_unique<game::SceneModule>("rm_abandonedhall"); });
  rig.AddProfiles({"anna"});
  rig.LaunchToMenu();
  // A reference into the rig's own record, so the assignments below change the run that the menu
  // then reads. They must come before MenuPlay.
  game::ProgressCommon& run = rig.record().progress["std"].common;
  run.gamestart = true;
  run.chapter = "level1";
  run.currentroom = "rm_abandonedhall";
  rig.Run([&] { rig.hubs().common.MenuPlay(); });
  rig.Settle();
  ASSERT_TRUE(rig.Open("playchoice"));
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "dialog_playchoice.png");
  // Skips the top 16 units of the picture's box, so that the first line of ink found is the label
  // and not the shape's upper edge.
  ExpectReadings(rig.platform(), view, {{"spr_dialog_playchoice_std_miniback", "Chapter 1", 16}});
}

// Checks only that the game can be entered and rendered; how it looks is left to whoever opens the
// kept picture.
TEST(PlaceholderPictures, TheLockGame) {
  testing_support::MiniGameRig rig{testing_support::Level1GameRows()};
  rig.Begin();
  rig.Enter("mg_mglock");
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "mg_mglock.png");
}

TEST(PlaceholderPictures, TheStashGame) {
  testing_support::MiniGameRig rig{testing_support::Level1GameRows()};
  rig.Begin();
  rig.Enter("mg_mgstash");
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "mg_mgstash.png");
}

TEST(PlaceholderPictures, TheWellAfterTheNet) {
  testing_support::RoomChapterRig rig{testing_support::VillageSquareSetup()};
  // These moves are made before the zone is opened, so the well is drawn in the state they leave
  // behind.
  BeginPastZoom(rig, {"get_hammer2", "get_lockingbar", "get_leftglove", "get_pendulum", "use_net2",
                      "get_net2"});
  rig.OpenZone("well2");
  // The zone is opened by its short name but reported with the zz_ prefix; a mismatch stops the
  // test before a picture of some other view is kept.
  ASSERT_EQ(rig.OpenZoneName(), "zz_well2");
  presenter::OffscreenView view(rig.platform());
  ASSERT_TRUE(view.Ok());
  ASSERT_NE(view.Render(), nullptr);
  testing_support::KeepPicture(view, "zz_well2_after_net.png");
}

}  // namespace
}  // namespace placeholder_pictures
