#pragma once
// The whole game's steps that read the screen, played at a real window:
// the first launch's waits and the new name typed on the keyboard, then
// each chapter's games and scenes by the solvers its headless run uses.
#include <optional>
#include <string>

#include "game/levels/level2/play/level2_window_acts.h"
#include "game/levels/level3/play/level3_window_acts.h"
#include "game/levels/levelext/play/levelext_window_acts.h"
#include "game/whole_game/whole_game_setup.h"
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

inline std::string WholeGameWindowAct(const PlayStep& step, WindowScriptRunner& runner) {
  WindowHand& hand = runner.hand();
  for (const auto& act :
       {FirstLaunchWindowAct, level2_visits::Level2WindowAct, level3_visits::Level3WindowAct})
    if (const std::optional<std::string> done = act(step, hand)) return *done;
  if (const std::optional<std::string> done = levelext_visits::LevelextWindowAct(step, runner))
    return *done;
  return "nothing plays " + step.object + " at the window";
}

}  // namespace testing_support::whole_game
