// A new player's first minutes in a real window between letterbox bars, by
// SDL mouse and keyboard events only: a profile typed on the keyboard, Play,
// the study's laboratory opened, the line of the black bar clicked away
// where it lies over the close-up's close button, an item taken, the
// close-up closed, the item dragged from the bar onto the tool stand, the
// map and the options opened and closed, and the window closed. The next
// start finds the profile and its progress. Every position comes from the
// scene's object boxes through the letterbox.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_install.h"
#include "game/levels/common/chapter/chapters.h"
#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/play/gear_lock_moves.h"
#include "game/levels/level2/play/line_duel_moves.h"
#include "game/shared/interface/widgets/int_button_hint/button_hint_widget.h"
#include "game/shared/module_paths.h"
#include "game/shared/profile/profile_record.h"
#include "game/shared/room/room_module.h"
#include "game/shared/world.h"
#include "platform/hit_test.h"
#include "platform/platform.h"
#include "presenter/game_window.h"
#include "presenter/placeholder_captions.h"
#include "presenter/screenshot.h"
#include "support/chapter/catalogue_stories.h"
#include "support/chapter/chapter_test_row.h"
#include "support/platform/temp_dir.h"
#include "support/platform/test_platform_options.h"
#include "support/window/game_window_fixture.h"
#include "support/window/letterboxed_window.h"
#include "support/window/surface_pixels.h"
#include "support/window/window_game_view.h"
#include "support/window/window_hand.h"
#include "support/window/window_log_check.h"
#include "support/window/window_play_steps.h"
#include "support/window/window_player.h"
#include "support/window/window_saved_games.h"

namespace presenter {
namespace {

using platform::Num;

constexpr const char* kBar = "obj_int_blackbartext";
constexpr const char* kBarRoot = "int_blackbartext";
constexpr const char* kLaboratory = "zz_laboratory";
constexpr const char* kToolStand = "zz_toolstand";

std::string CloseButton(const std::string& zone) { return "obj_int_frame_subroom_button_" + zone; }

class WindowPlayTest : public testing_support::GameWindowFixture {
 protected:
  void StartRun() {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    p->Launch(game::paths::kCommon);
  }
  // A returning player whose chapter stands just before `before`, in `room`.
  void StartSaved(const std::string& chapter, const std::string& before, const std::string& room) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(testing_support::StartSavedChapter(*p, chapter, before, room));
    ASSERT_TRUE(player->WaitUntil([&] { return Room() == room; }, 30.0)) << Room();
    player->Wait(2.0);
  }

  // A press at the object's middle reaches the object itself.
  bool TakesClick(const std::string& object) {
    const platform::Object* o = p->scene().Find(object);
    return o && platform::TakesInput(p->scene(), *o) &&
           p->input().HitAt(platform::InputAreaCentre(p->scene(), *o)) == o;
  }
  // The bar's line has arrived and takes its click.
  bool LineShown() {
    return p->scene().GetNum(kBar, Num::pos_y) > 0.0 &&
           p->scene().GetNum(kBarRoot, Num::input) > 0.5;
  }
  bool LineGone() { return p->scene().GetNum(kBar, Num::pos_y) <= -100.0; }
  bool Done(const std::string& event) {
    game::World* w = World();
    if (!w) return false;
    const auto set = w->record().progress.find(game::level1::Level1Spec().progress_type);
    if (set == w->record().progress.end()) return false;
    const auto entry = set->second.events.find(event);
    return entry != set->second.events.end() && entry->second.done == 1;
  }
  bool OpenZone(const std::string& gate, const std::string& zone) {
    if (!player->ClickOn(gate)) return false;
    if (!player->WaitUntil([&] { return Zone() == zone; }, 3.0)) return false;
    player->Wait(1.0);
    return true;
  }
  // The close-up's close button, freed first by a click on a line that
  // lies over it.
  bool CloseZone(const std::string& zone) {
    if (!TakesClick(CloseButton(zone))) {
      if (!LineShown() || !player->ClickOn(CloseButton(zone))) return false;
      if (!player->WaitUntil([&] { return LineGone(); }, 1.0, 0.1)) return false;
    }
    if (!player->ClickOn(CloseButton(zone))) return false;
    if (!player->WaitUntil([&] { return Zone().empty(); }, 3.0)) return false;
    player->Wait(1.0);  // the closing animation
    return true;
  }
};

TEST_F(WindowPlayTest, ANewPlayerPlaysTheStudyByMouseAndKeyboardAndTheNextStartKeepsIt) {
  ASSERT_NO_FATAL_FAILURE(StartRun());
  ASSERT_TRUE(player->WaitUntil([&] { return WindowOpen("gdpr"); }, 5.0));
  player->Wait(0.5);
  ASSERT_TRUE(player->ClickOn("but_dialog_gdpr_button_accept"));
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_menu"; }, 40.0, 1.0)) << Room();

  // The name from the keyboard; Enter is OK.
  ASSERT_TRUE(player->WaitUntil([&] { return WindowOpen("addprofile"); }, 3.0));
  player->Wait(0.6);
  ASSERT_TRUE(player->TypeKeys("ann"));
  EXPECT_EQ(p->scene().GetParam("ted_dialog_addprofile", "text"), "Ann");
  ASSERT_TRUE(player->PressKey(SDLK_RETURN));
  player->Wait(0.6);
  EXPECT_EQ(p->profiles().GetCurrent().name, "Ann");
  EXPECT_FALSE(WindowOpen("addprofile"));

  ASSERT_TRUE(PlayANewStory()) << Room();
  // The intro runs out; the study's first line comes and stays (no timer).
  ASSERT_TRUE(player->WaitUntil([&] { return LineShown(); }, 60.0, 0.25));
  ASSERT_TRUE(player->WaitUntil([&] { return TakesClick("obj_int_dialog_task"); }, 3.0, 0.1));
  ASSERT_TRUE(player->ClickOn("obj_int_dialog_task"));
  player->Wait(5.0);
  ASSERT_TRUE(LineShown());

  // The line lies over the laboratory's close button. The first click there
  // takes the line away; the next one, while the line is still leaving,
  // reaches the close button.
  ASSERT_TRUE(OpenZone("gzz_mediumsstudy_laboratory", kLaboratory)) << Zone();
  ASSERT_TRUE(LineShown());
  EXPECT_FALSE(TakesClick(CloseButton(kLaboratory)));
  ASSERT_TRUE(player->ClickOn(CloseButton(kLaboratory)));
  EXPECT_EQ(Zone(), kLaboratory);
  EXPECT_FALSE(LineShown());
  EXPECT_FALSE(LineGone());
  ASSERT_TRUE(player->ClickOn(CloseButton(kLaboratory)));
  ASSERT_TRUE(player->WaitUntil([&] { return Zone().empty(); }, 3.0)) << Zone();
  player->Wait(1.0);
  EXPECT_TRUE(LineGone());

  // Items taken in the close-up, which closes by its button or by itself.
  ASSERT_TRUE(OpenZone("gzz_mediumsstudy_laboratory", kLaboratory)) << Zone();
  ASSERT_TRUE(player->ClickOn("spr_laboratory_ipsedativesachet"));
  ASSERT_TRUE(player->WaitUntil([&] { return Done("get_ipsedativesachet"); }, 4.0));
  player->Wait(2.0);
  ASSERT_TRUE(CloseZone(kLaboratory)) << Zone();
  ASSERT_TRUE(OpenZone("gzz_mediumsstudy_laboratory", kLaboratory)) << Zone();
  ASSERT_TRUE(player->ClickOn("spr_laboratory_keycard"));
  ASSERT_TRUE(player->WaitUntil([&] { return Done("get_keycard"); }, 4.0));
  ASSERT_TRUE(player->WaitUntil([&] { return Zone().empty(); }, 4.0)) << Zone();
  player->Wait(1.0);

  // The key card from the bar onto the tool stand's lock.
  ASSERT_TRUE(OpenZone("gzz_mediumsstudy_toolstand", kToolStand)) << Zone();
  ASSERT_TRUE(player->Drag("inv_keycard", "obj_toolstand_use_keycard"));
  ASSERT_TRUE(player->WaitUntil([&] { return Done("use_keycard"); }, 4.0));
  player->Wait(2.0);
  ASSERT_TRUE(CloseZone(kToolStand)) << Zone();

  ASSERT_TRUE(player->ClickOn("spr_int_button_map_button"));
  ASSERT_TRUE(player->WaitUntil([&] { return TakesClick("obj_map_btn_close"); }, 3.0));
  ASSERT_TRUE(player->ClickOn("obj_map_btn_close"));
  ASSERT_TRUE(player->WaitUntil([&] { return !TakesClick("obj_map_btn_close"); }, 3.0));
  player->Wait(1.0);

  ASSERT_TRUE(player->ClickOn("obj_int_button_menu"));
  ASSERT_TRUE(player->WaitUntil([&] { return WindowOpen("options"); }, 3.0));
  player->Wait(0.5);
  ASSERT_TRUE(player->ClickOn("dialog_options_button_right"));
  ASSERT_TRUE(player->WaitUntil([&] { return !WindowOpen("options"); }, 3.0));
  EXPECT_EQ(Room(), game::level1::Level1Spec().start_room);

  ASSERT_TRUE(player->CloseWindow());
  EndRun();

  // The next start: no consent, no new profile; Play continues the story.
  ASSERT_NO_FATAL_FAILURE(StartRun());
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_menu"; }, 40.0, 1.0)) << Room();
  player->Wait(1.0);
  EXPECT_FALSE(WindowOpen("gdpr"));
  EXPECT_FALSE(WindowOpen("addprofile"));
  EXPECT_EQ(p->profiles().GetCurrent().name, "Ann");
  ASSERT_TRUE(player->ClickOn("obj_menu_but_play"));
  ASSERT_TRUE(player->WaitUntil([&] { return WindowOpen("playchoice"); }, 3.0));
  player->Wait(0.5);
  ASSERT_TRUE(player->ClickOn("spr_dialog_playchoice_std_button_play"));
  ASSERT_TRUE(
      player->WaitUntil([&] { return Room() == game::level1::Level1Spec().start_room; }, 10.0));
  for (const char* event : {"get_ipsedativesachet", "get_keycard", "use_keycard"})
    EXPECT_TRUE(Done(event)) << event;
  // No intro again, and the study takes the player's clicks.
  player->Wait(1.0);
  EXPECT_FALSE(TakesClick("obj_int_dialog_video_skip"));
  EXPECT_TRUE(OpenZone("gzz_mediumsstudy_toolstand", kToolStand)) << Zone();
}

// Ethan's first dialogue goes on by clicks on its "Continue" itself.
TEST_F(WindowPlayTest, ADialogueGoesOnByClicksOnItsContinue) {
  ASSERT_NO_FATAL_FAILURE(StartSaved("level1", "dlg_ethan1", "rm_mediumsstudy"));
  constexpr const char* kContinue = "obj_int_dialog_character_continue";
  constexpr const char* kText = "txt_int_dialog_character";
  ASSERT_TRUE(player->ClickOn("obj_mediumsstudy_dlg_ethan1"));
  ASSERT_TRUE(player->WaitUntil([&] { return TakesClick(kContinue); }, 5.0, 0.25));
  EXPECT_EQ(p->scene().GetParam(kText, "text"), "str_mediumsstudy_ethan1_1");
  ASSERT_TRUE(player->ClickOn(kContinue));
  ASSERT_TRUE(player->WaitUntil(
      [&] { return p->scene().GetParam(kText, "text") == "str_mediumsstudy_ethan1_2"; }, 3.0,
      0.25));
  ASSERT_TRUE(player->WaitUntil([&] { return TakesClick(kContinue); }, 3.0, 0.25));
  ASSERT_TRUE(player->ClickOn(kContinue));
  ASSERT_TRUE(player->WaitUntil([&] { return Done("dlg_ethan1"); }, 5.0));
}

// The hint pressed with the mouse marks the step's object: its effect is
// drawn there (the window draws with the same pixel backend as this view).
TEST_F(WindowPlayTest, TheHintPressedByTheMouseIsDrawnOnItsTarget) {
  ASSERT_NO_FATAL_FAILURE(StartSaved("level1", "get_treat", "rm_mediumsstudy"));
  constexpr const char* kHintButton = "obj_int_button_hint_button";
  ASSERT_TRUE(player->WaitUntil(
      [&] {
        auto* button = World()->FindAs<game::ButtonHintWidget>(game::ButtonHintWidget::kName);
        return button && !button->Charging() && TakesClick(kHintButton);
      },
      600.0, 1.0));
  OffscreenView view(*p);
  ASSERT_TRUE(view.Ok());
  const std::vector<testing_support::Rgb> before = testing_support::Pixels(view.Render());
  ASSERT_TRUE(player->ClickOn(kHintButton));
  ASSERT_TRUE(player->WaitUntil([&] { return p->log().Contains("Hint show for < get_treat >"); },
                                2.0, 0.1));
  player->Wait(1.0);
  const platform::Object* effect = nullptr;
  p->scene().VisitDrawOrder([&](const platform::Object& o) {
    if (o.Name().rfind("anm_hint_", 0) == 0) effect = &o;
    return true;
  });
  ASSERT_NE(effect, nullptr);
  SDL_Surface* after = view.Render();
  ASSERT_NE(after, nullptr);
  const platform::Rect box = p->scene().DrawnBounds(*effect);
  const int changed =
      testing_support::ChangedIn(before, after, {int(box.x), int(box.y), int(box.w), int(box.h)});
  EXPECT_GT(changed, static_cast<int>(box.w * box.h) / 4) << effect->Name();
}

// The mini-game's instructions lie on screen, clear of the HUD's buttons.
void ExpectTextClearOf(platform::Platform& p, const std::string& text,
                       const std::vector<std::string>& buttons) {
  const auto drawn = p.scene().DrawnBounds(text);
  ASSERT_TRUE(drawn) << text;
  // The layout's width, centred on the game field.
  const double width = p.device().AppSize().w;
  const double left = 0.5 * (platform::DeviceInfo::kFieldWidth - width);
  EXPECT_GE(drawn->x, left) << text;
  EXPECT_LE(drawn->x + drawn->w, left + width) << text;
  for (const std::string& button : buttons) {
    const auto box = p.scene().DrawnBounds(button);
    if (box) {
      EXPECT_FALSE(drawn->Intersects(*box)) << text << " under " << button;
    }
  }
}

// A hidden-object scene entered by its gate: its tutorial answered, then
// the first three words its list shows, each found as the shape that reads
// it and taken by a click, as a person searches.
struct WindowFinds {
  const char* chapter;
  const char* before;
  const char* room;
  const char* gate;
  const char* scene;
};

// The list's line as drawn: its word, "" while the line is empty or struck.
std::string ListWord(platform::Platform& p, int line) {
  const std::string text = "txt_int_taskpanel_task_" + std::to_string(line);
  const std::string strike = "spr_taskpanel_task_line_" + std::to_string(line);
  if (!p.scene().Exists(text) || p.scene().GetNum(strike, Num::visible) > 0.5) return "";
  return p.scene().GetParam(text, "text_p4");
}

// The shape of the scene whose placeholder reads the word and takes a click.
const platform::Object* ShapeReading(platform::Platform& p, const platform::Object& under,
                                     const std::string& word) {
  for (const platform::Object* child : under.Children()) {
    const auto caption = CaptionOf(p.strings(), *child);
    if (caption && *caption == word && platform::TakesInput(p.scene(), *child) &&
        p.input().HitAt(platform::InputAreaCentre(p.scene(), *child)) == child)
      return child;
    if (const platform::Object* deeper = ShapeReading(p, *child, word)) return deeper;
  }
  return nullptr;
}

class WindowFindsTest : public WindowPlayTest, public ::testing::WithParamInterface<WindowFinds> {
 protected:
  void AnswerTutorial() {
    constexpr const char* kOk = "obj_int_tutorial_buttons_left";
    for (int page = 0; page < 10; ++page) {
      player->Wait(1.0);
      if (!TakesClick(kOk)) return;
      ASSERT_TRUE(player->ClickOn(kOk));
    }
  }
};

TEST_P(WindowFindsTest, TheFirstThreeFindsAreTakenByClicks) {
  const WindowFinds& finds = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartSaved(finds.chapter, finds.before, finds.room));
  ASSERT_TRUE(player->ClickOn(finds.gate));
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == finds.scene; }, 5.0)) << Room();
  ASSERT_NO_FATAL_FAILURE(AnswerTutorial());
  // The scene's line at the top is clicked away first.
  if (LineShown()) {
    ASSERT_TRUE(player->ClickOn(kBar));
    ASSERT_TRUE(player->WaitUntil([&] { return LineGone(); }, 2.0, 0.1));
  }
  const platform::Object* root = p->scene().Find(finds.scene);
  ASSERT_NE(root, nullptr) << finds.scene;
  // Each time, a word of the list whose shape is on screen now (a page may
  // turn between two finds).
  std::vector<std::string> taken;
  for (int find = 0; find < 3; ++find) {
    const platform::Object* shape = nullptr;
    std::string word;
    ASSERT_TRUE(player->WaitUntil(
        [&] {
          for (int line = 1; line <= 12 && !shape; ++line) {
            word = ListWord(*p, line);
            if (!word.empty()) shape = ShapeReading(*p, *root, word);
          }
          return shape != nullptr;
        },
        5.0, 0.25))
        << "no shape reads a word of the list after " << find << " finds";
    const std::string object = shape->Name();
    ASSERT_TRUE(player->ClickOn(object)) << object;
    EXPECT_TRUE(player->WaitUntil([&] { return !TakesClick(object); }, 3.0, 0.1)) << object;
    taken.push_back(word);
  }
  EXPECT_EQ(taken.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    BothChapters, WindowFindsTest,
    ::testing::Values(WindowFinds{"level1", "win_homediumagatha", "rm_mediumsstudy",
                                  "gho_mediumsstudy_homediumagatha", "ho_homediumagatha"},
                      WindowFinds{"level2", "win_hoancientinscription", "rm_villagesquare",
                                  "gho_villagesquare_hoancientinscription",
                                  "ho_hoancientinscription"}),
    [](const ::testing::TestParamInfo<WindowFinds>& info) {
      return std::string(info.param.scene).substr(3);
    });

// The turn of its ring at which each piece of the lock's two sets stands on
// its own line, as a player finds it out.
constexpr int kLockOwnTurn[2][8] = {{6, 6, 2, 2, 6, 6, 2, 2}, {1, 6, 5, 2, 6, 3, 2, 7}};

std::string LockPiece(int set, int index) {
  return "spr_mglock_obj" + std::to_string(set) + "_" + std::to_string(index);
}

TEST_F(WindowPlayTest, TheLockIsWonByClicksOnItsRingsAndPieces) {
  ASSERT_NO_FATAL_FAILURE(StartSaved("level1", "win_mglock", "rm_abandonedhall"));
  ASSERT_TRUE(player->ClickOn("gmg_abandonedhall_mglock"));
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "mg_mglock"; }, 5.0)) << Room();
  player->Wait(1.5);
  ExpectTextClearOf(
      *p, "txt_int_infopanel_text",
      {"obj_int_button_menu", "obj_int_button_reset_impl", "obj_int_button_skip_button"});
  for (int set = 1; set <= 2; ++set) {
    const std::string ring = "spr_mglock_" + std::to_string(set + 1) + "round";
    // Turns until the set is in: a further click would reach the next ring.
    int placed = 0;
    for (int turn = 1; turn <= 7 && placed < 8; ++turn) {
      ASSERT_TRUE(player->ClickOn(ring)) << set << " " << turn;
      player->Wait(0.6);

      for (int j = 1; j <= 8; ++j) {
        if (kLockOwnTurn[set - 1][j - 1] != turn) continue;
        ASSERT_TRUE(TakesClick(LockPiece(set, j))) << set << " " << j;
        ASSERT_TRUE(player->ClickOn(LockPiece(set, j))) << set << " " << j;
        player->Wait(0.6);
        EXPECT_EQ(p->scene().ParentName(LockPiece(set, j)),
                  "spr_mglock_" + std::to_string(set) + "round")
            << set << " " << j;
        ++placed;
      }
    }
  }
  ASSERT_TRUE(player->WaitUntil([&] { return Done("win_mglock"); }, 10.0));
  ASSERT_TRUE(player->WaitUntil([&] { return Room() == "rm_abandonedhall"; }, 10.0)) << Room();
}

// Mini-games of both chapters from a saved game just before the use that
// leads into them, played by the chapters' own scripts at the window; a
// game whose moves read its board is then played by its solver's hand. The
// games won from the screen alone are their chapters' rows' cases of the
// mini-game window test.
struct WindowMiniGame {
  const char* chapter;
  const char* before;
  const char* room;
  const char* won;
  std::vector<testing_support::PlayStep> (*steps)();
  std::string (*solve)(testing_support::WindowHand&) = nullptr;
};

std::vector<testing_support::PlayStep> FridgeSteps() {
  using namespace testing_support::play;
  std::vector<testing_support::PlayStep> steps = {
      OpenZone("gzz_pharmacy_fridge2"),
      Drag("inv_bluecontroller", "obj_fridge2_use_bluecontroller"),
      Drag("inv_redcontroller", "obj_fridge2_use_redcontroller"),
  };
  const auto presses = testing_support::level2_visits::GearLockSteps(
      0, testing_support::level2_visits::GearLockPresses().size());
  steps.insert(steps.end(), presses.begin(), presses.end());
  return steps;
}

std::vector<testing_support::PlayStep> LineDuelSteps() {
  using namespace testing_support::play;
  return {OpenZone("gzz_forest2_summonplatform"),
          Drag("inv_memoryrune", "obj_summonplatform_use_memoryrune"),
          Drag("inv_theresasportrait", "obj_summonplatform_use_theresasportrait", 6.0), Wait(3.0)};
}

std::string SolveLineDuel(testing_support::WindowHand& hand) {
  return testing_support::level2_visits::PlayLineDuel(hand);
}

class WindowMiniGameTest : public WindowPlayTest,
                           public ::testing::WithParamInterface<WindowMiniGame> {};

TEST_P(WindowMiniGameTest, IsWonByMouseEvents) {
  const WindowMiniGame& game = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartSaved(game.chapter, game.before, game.room));
  testing_support::WindowPlaySteps steps(*p, *player);
  EXPECT_EQ(steps.Run(game.steps()), "");
  if (game.solve) {
    ASSERT_NE(World(), nullptr);
    testing_support::WindowHand hand(*p, *player);
    EXPECT_EQ(game.solve(hand), "");
  }
  const std::string progress = testing_support::ChapterProgressType(game.chapter);
  EXPECT_TRUE(player->WaitUntil(
      [&] {
        game::World* w = World();
        if (!w) return false;
        const auto set = w->record().progress.find(progress);
        if (set == w->record().progress.end()) return false;
        const auto entry = set->second.events.find(game.won);
        return entry != set->second.events.end() && entry->second.done == 1;
      },
      10.0))
      << game.won;
}

INSTANTIATE_TEST_SUITE_P(
    BothChapters, WindowMiniGameTest,
    ::testing::Values(WindowMiniGame{"level2", "use_bluecontroller", "rm_pharmacy", "win_fridge2",
                                     FridgeSteps},
                      WindowMiniGame{"level2", "use_memoryrune", "rm_forest2", "win_mgrestriction",
                                     LineDuelSteps, SolveLineDuel}),
    [](const ::testing::TestParamInfo<WindowMiniGame>& info) {
      return std::string(info.param.won).substr(4);
    });

// Every chapter's in-room puzzles, as its test row declares them, each won
// from a saved game by its solver from what the screen shows: the game's
// chapters in its own story, each test chapter in its own on its own assets.
struct CataloguePuzzle {
  testing_support::CatalogueStory story;
  std::string chapter;
  testing_support::WindowPuzzle puzzle;
};

std::vector<CataloguePuzzle> CataloguePuzzles() {
  std::vector<CataloguePuzzle> out;
  for (const testing_support::CatalogueStory& story : testing_support::CatalogueStories()) {
    if (!story.chapters) continue;
    for (const game::ChapterEntry& entry : story.chapters->Entries()) {
      if (!entry.spec) continue;
      const testing_support::ChapterTestRow* row = testing_support::RowIn(story, *entry.spec);
      if (!row || !row->window_puzzles) continue;
      for (testing_support::WindowPuzzle& puzzle : row->window_puzzles())
        out.push_back({story, entry.name, std::move(puzzle)});
    }
  }
  return out;
}

class WindowPuzzleTest : public WindowPlayTest,
                         public ::testing::WithParamInterface<CataloguePuzzle> {};

TEST_P(WindowPuzzleTest, IsWonFromWhatTheScreenShows) {
  const CataloguePuzzle& entry = GetParam();
  const testing_support::WindowPuzzle& puzzle = entry.puzzle;
  story = {.assets_root = testing_support::AssetsOf(dir, entry.story),
           .chapters = entry.story.chapters};
  ASSERT_NO_FATAL_FAILURE(StartSaved(entry.chapter, puzzle.before, puzzle.room));
  testing_support::WindowPlaySteps steps(*p, *player);
  EXPECT_EQ(steps.Run(puzzle.steps()), "");
  ASSERT_NE(World(), nullptr);
  testing_support::WindowHand hand(*p, *player);
  EXPECT_EQ(puzzle.solve(hand), "");
  EXPECT_TRUE(player->WaitUntil([&] { return hand.IsDone(puzzle.won); }, 10.0)) << puzzle.won;
}

INSTANTIATE_TEST_SUITE_P(Catalogue, WindowPuzzleTest, ::testing::ValuesIn(CataloguePuzzles()),
                         [](const ::testing::TestParamInfo<CataloguePuzzle>& info) {
                           return info.param.chapter + "_" + info.param.puzzle.won;
                         });

}  // namespace
}  // namespace presenter
