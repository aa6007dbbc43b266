#pragma once
// The whole game's steps that read the screen, played at a real window:
// the first launch's waits and the new name typed on the keyboard, then
// each chapter's games and scenes by the act of its row in the story played,
// with the solvers its headless run uses.
#include <optional>
#include <string>
#include <vector>

#include "game/whole_game/whole_game_setup.h"
#include "support/chapter/chapter_test_row.h"
#include "support/play/play_script.h"
#include "support/window/window_game_view.h"
#include "support/window/window_hand.h"
#include "support/window/window_script_runner.h"

namespace testing_support::whole_game {

// The menu world's logos first, then its main menu.
inline bool WaitForMainMenuAt(WindowHand& hand) {
  for (double t = 0.0; t < 60.0 && CurrentRoom(hand.platform()) != "rm_menu"; t += 0.5)
    hand.Wait(0.5);
  hand.Wait(1.0);
  return CurrentRoom(hand.platform()) == "rm_menu";
}

inline std::optional<std::string> FirstLaunchWindowAct(const PlayStep& step, WindowHand& hand) {
  if (step.object == kIntroVideoStep) return WaitForTheIntroVideo(hand);
  if (step.object == kMainMenuStep) {
    if (!WaitForMainMenuAt(hand)) return "no main menu";
    return DialogWindowOpen(hand.platform(), "addprofile") ? "" : "the main menu asks for no name";
  }
  if (step.object == kNewNameStep) {
    if (!hand.TypeKeys(step.target)) return "the keys do not reach the window";
    return hand.Click("dialog_addprofile_button_center") ? "" : "the name's OK takes no click";
  }
  return std::nullopt;
}

// The first launch's acts, then those of the story's chapters' rows.
inline WindowScriptRunner::PlayAct WholeGameWindowAct(const WholeGameStory& story) {
  std::vector<const ChapterTestRow*> rows;
  for (const WholeGameChapter& chapter : WholeGameChapters(story))
    if (chapter.row && chapter.row->window_act) rows.push_back(chapter.row);
  return [rows](const PlayStep& step, WindowScriptRunner& runner) -> std::string {
    if (const std::optional<std::string> done = FirstLaunchWindowAct(step, runner.hand()))
      return *done;
    for (const ChapterTestRow* row : rows)
      if (const std::optional<std::string> done = row->window_act(step, runner)) return *done;
    return "nothing plays " + step.object + " at the window";
  };
}

}  // namespace testing_support::whole_game
