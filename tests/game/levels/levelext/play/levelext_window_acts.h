#pragma once
// The bonus chapter's steps that read the screen, played with the window's
// hand: the chalk figure, the things of ancestors, Robert's sphere, Agatha's
// point groups and the silver waterfall's path by what the window shows, a
// scene's hinted step as its plain step.
#include <optional>
#include <string>

#include "game/levels/levelext/play/chalk_looks.h"
#include "game/levels/levelext/play/groups_looks.h"
#include "game/levels/levelext/play/path_by_looking.h"
#include "game/levels/levelext/play/rings_looks.h"
#include "game/levels/levelext/play/scene_hint_steps.h"
#include "game/levels/levelext/play/sphere_looks.h"
#include "game/levels/levelext/play/what_happened_finds.h"
#include "game/levels/levelext/rm_timelessness/silverwaterfall_path_model.h"
#include "support/play/play_script.h"
#include "support/window/window_hand.h"
#include "support/window/window_script_runner.h"

namespace testing_support::levelext_visits {

// What the step's play gives, or nothing when the step is not this
// chapter's.
inline std::optional<std::string> LevelextWindowAct(const PlayStep& step,
                                                    WindowScriptRunner& runner) {
  WindowHand& hand = runner.hand();
  // A look at the map's state, no move: the headless run makes it.
  if (step.object == "the map's locks") return "";
  if (step.object == "the chalk figure") return PlayChalkFigureByLooking(hand);
  if (step.object == "the things of ancestors") return PlayRingsByLooking(hand);
  if (step.object == "Robert's sphere") return PlaySphereByLooking(hand);
  if (step.object == "the silver waterfall's path")
    return PlayPathByLooking(hand, "zz_silverwaterfall",
                             game::levelext::SilverwaterfallPathModel::kWayLength);
  if (step.object == "Agatha's point groups") return PlayGroupsByLooking(hand);
  for (std::size_t k = 0; k < game::levelext::HoHohappened::kPictures; ++k)
    if (step.object == HappenedPictureStep(k)) return FindHappenedPicture(hand, k);
  const auto& hinted = SceneHintedSteps();
  if (const auto plain = hinted.find(step.object); plain != hinted.end())
    return runner.Act(plain->second);
  return std::nullopt;
}

}  // namespace testing_support::levelext_visits
