#pragma once
// The whole game as a new player meets it: the menu world and all four
// chapters on the game's own assets, each chapter after the first noting
// the record its start finds; and the first launch's steps from the
// consent to chapter 1.
#include <string>
#include <vector>

#include "game/levels/common/chapter/register_chapter.h"
#include "game/levels/level1/level1_table.h"
#include "game/levels/level2/level2_table.h"
#include "game/levels/level3/level3_table.h"
#include "game/levels/levelext/levelext_table.h"
#include "game/levels/menu/menu_modules.h"
#include "support/chapter/chapter_play.h"
#include "support/menu/first_launch.h"
#include "support/play/play_menu.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::whole_game {

// Chapter 1 as the menu starts it; the later chapters as the switch before
// them meets them, noting the record they start from.
inline ChapterRigSetup WholeGameSetup() {
  ChapterRigSetup setup = GameAssetsSetup(game::level1::Level1Spec());
  setup.content = [](platform::ModuleRegistry& registry, ChapterJournal& journal) {
    game::RegisterMenuModules(registry);
    game::RegisterChapterModules(registry, game::level1::Level1Spec());
    for (const game::ChapterSpec* later : {&game::level2::Level2Spec(), &game::level3::Level3Spec(),
                                           &game::levelext::LevelextSpec()})
      RegisterRecordNotingChapter(registry, journal, *later);
  };
  return setup;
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
// main menu's new name (the step's target) and its Play, casual mode:
// chapter 1 starts.
inline std::vector<PlayStep> FirstLaunchToChapterOne(const std::string& name) {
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
