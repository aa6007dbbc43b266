#pragma once
// Steps in a hidden-object scene whose hint button asks the scene itself
// (its notes, its key, its drags): before the step, what the scene's own
// hint names must take a click, as the button would show it; a miss is
// noted, as the runner notes a wrong hint, and the step is done all the same.
#include <map>
#include <string>
#include <vector>

#include "game/shared/protocols.h"
#include "game/shared/world.h"
#include "support/play/play_rig.h"
#include "support/play/play_script.h"

namespace testing_support::levelext_visits {

// The misses, one to a line, for the play-through's closing check.
inline std::vector<std::string>& SceneHintMisses() {
  static std::vector<std::string> misses;
  return misses;
}

inline std::string SceneHintMiss(PlayRig& rig) {
  const std::string room = rig.room().GetCurrent();
  auto* scene = rig.world().FindAs<game::SceneModule>(room);
  if (!scene) return "no scene " + room;
  std::optional<std::vector<std::string>> hint;
  rig.Run([&] { hint = scene->CustomHint(); });
  if (!hint || hint->empty()) return room + " names nothing";
  for (const std::string& object : *hint)
    if (rig.TakesClick(object)) return "";
  return room + " names " + hint->front() + ", which takes no click";
}

// The plain step behind each scene-hinted one, by its text: a hand that
// cannot ask the scene's hint (the window's) does the plain step.
inline std::map<std::string, PlayStep>& SceneHintedSteps() {
  static std::map<std::string, PlayStep> steps;
  return steps;
}

// The step done by hand once the scene's hint is read.
inline PlayStep SceneHinted(const PlayStep& step) {
  const std::string text = StepText(step);
  SceneHintedSteps().emplace(text, step);
  PlayStep hinted = play::Solve(
      text,
      [step, text](PlayRig& rig) -> std::string {
        if (const std::string miss = SceneHintMiss(rig); !miss.empty())
          SceneHintMisses().push_back(text + ": " + miss);
        if (step.kind == PlayKind::Move)
          return rig.Drop(step.object, step.target) ? "" : "nothing was dragged";
        return rig.Click(step.object) ? "" : step.object + " does not take the click";
      },
      HintExpect::None);
  return hinted.Settle(step.seconds);
}

}  // namespace testing_support::levelext_visits
