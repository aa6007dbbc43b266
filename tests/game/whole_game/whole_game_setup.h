#pragma once
// The whole game as a new player meets it: the menu world and every chapter
// of a story (the game's own catalogue on its assets, or a test chapter's
// own story on its own), each chapter after the first noting the record its
// start finds; the first launch's steps from the consent to the first
// chapter; and each chapter's test row, in the order of play.
#include <string>
#include <vector>

#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/menu/menu_modules.h"
#include "support/chapter/catalogue_chapters.h"
#include "support/chapter/catalogue_stories.h"
#include "support/chapter/chapter_play.h"
#include "support/chapter/chapter_test_row.h"
#include "support/menu/first_launch.h"
#include "support/play/play_menu.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::whole_game {

// A story played as a whole game: the game's own, or a test chapter's own.
using WholeGameStory = CatalogueStory;

inline std::vector<WholeGameStory> WholeGameStories() { return CatalogueStories(); }

// The first chapter as the menu starts it; the later ones as the switch or
// the menu before them meets them, noting the record they start from.
inline ChapterRigSetup WholeGameSetup(const WholeGameStory& story = {}) {
  const std::vector<const game::ChapterSpec*> chapters = PlayOrderOf(*story.chapters);
  ChapterRigSetup setup = GameAssetsSetup(*chapters.front());
  if (!story.own_assets.empty()) setup.laid_over = {story.own_assets};
  setup.chapters = story.chapters;
  setup.content = [chapters](platform::ModuleRegistry& registry, ChapterJournal& journal) {
    game::RegisterMenuModules(registry);
    game::RegisterChapterModules(registry, *chapters.front());
    for (std::size_t k = 1; k < chapters.size(); ++k)
      RegisterRecordNotingChapter(registry, journal, *chapters[k]);
  };
  return setup;
}

// A chapter of the whole game and its place in it.
struct WholeGameChapter {
  const game::ChapterSpec* spec = nullptr;
  const ChapterTestRow* row = nullptr;  // none when its tests declared none
  // The chapter after it in the order of play, none for the last.
  const game::ChapterSpec* next = nullptr;
  // Its end switches into the next chapter, a run of the same kind; else
  // its credits lead back into the menu.
  bool switches = false;
};

inline std::vector<WholeGameChapter> WholeGameChapters(const WholeGameStory& story = {}) {
  const std::vector<const game::ChapterSpec*> chapters = PlayOrderOf(*story.chapters);
  std::vector<WholeGameChapter> out;
  for (std::size_t k = 0; k < chapters.size(); ++k) {
    const game::ChapterSpec* next = k + 1 < chapters.size() ? chapters[k + 1] : nullptr;
    out.push_back({.spec = chapters[k],
                   .row = RowIn(story, *chapters[k]),
                   .next = next,
                   .switches = next && next->progress_type == chapters[k]->progress_type});
  }
  return out;
}

// The credits of a run of this kind lead into the main menu, which
// announces what its win opens.
inline std::string RunWinAnnouncement(const std::string& progress_type) {
  return progress_type == "std" ? "bonusunlock" : "secretunlock";
}

// A chapter's script as the switch to the next chapter ends it: its
// closing wait, which lets the chapter's own play-through see the switch,
// gives way to the wait for the next chapter's first room, so that the next
// chapter's opening steps meet its start as they do in its own run.
inline std::vector<PlayStep> UpToTheSwitch(std::vector<PlayStep> script) {
  if (!script.empty() && script.back().kind == PlayKind::Wait) script.pop_back();
  return script;
}

// The first run of the game on a new device: no profile and no consent.
inline void Launch(PlayRig& rig) {
  if (rig.on_run) rig.on_run(rig.platform());
  rig.platform().Launch(game::paths::kCommon);
}

// The first launch's steps that read the screen, by their names.
inline constexpr const char* kIntroVideoStep = "the intro video";
inline constexpr const char* kMainMenuStep = "the main menu";
inline constexpr const char* kNewNameStep = "a new name";

// The second logo in, held and out, up to the intro video playing with its
// skip button: with any hand that waits and looks.
template <class Hand>
std::string WaitForTheIntroVideo(Hand& hand) {
  for (double t = 0.0; t < 15.0; t += 0.1) {
    if (hand.platform().videos().IsPlaying("vid_intro_video") &&
        hand.TakesClick("obj_int_dialog_video_skip"))
      return "";
    hand.Wait(0.1);
  }
  return "the intro video does not play";
}

// The consent, both logos (the first clicked away), the intro video, the
// main menu's new name (the step's target) and its Play, casual mode: the
// first chapter starts.
inline std::vector<PlayStep> FirstLaunchToTheFirstChapter(const std::string& name) {
  using namespace play;
  PlayStep new_name =
      Solve(kNewNameStep,
            [name](PlayRig& rig) -> std::string {
              return TypeProfileName(rig.platform(), name) ? "" : "the name is not taken";
            })
          .NoHint()
          .Settle(0.6);
  new_name.target = name;
  return {
      Wait(0.5),
      Click("but_dialog_gdpr_button_accept", 1.7).NoHint(),
      Click("obj_intro_logo", 0.85).NoHint(),
      Solve(kIntroVideoStep, WaitForTheIntroVideo<PlayRig>).NoHint(),
      Video(false),
      Solve(kMainMenuStep,
            [](PlayRig& rig) -> std::string {
              if (!WaitForMainMenu(rig)) return "no main menu";
              const bool asks = rig.scene().ParentName("wnd_dialog_addprofile") == "int_window_hub";
              return asks ? "" : "the main menu asks for no name";
            })
          .NoHint(),
      new_name,
      Click("obj_menu_but_play", 1.6).NoHint(),
      Click("dialog_gamemode_casual_check", 0.5).NoHint(),
      Click("dialog_gamemode_button_center", 0.5).NoHint(),
  };
}

}  // namespace testing_support::whole_game
