/*
 * Enters and leaves mini-games and carries the skip charge from one visit to the next.
 * MiniGameShow starts the stopwatch, fills the win entry on the first entry and passes the stored
 * charge to the skip button. MiniGameHide stops the watch, stores the button's charge and brings
 * the hint button back. In between, current_mg_ names the game in play.
 */
#include "game/levels/common/runs/mg_runs.h"

#include <algorithm>
#include <cmath>

#include "game/levels/common/runs/run_context.h"
#include "game/levels/common/runs/run_hud.h"
#include "game/shared/hubs.h"
#include "game/shared/profile/game_mode.h"

namespace game {

namespace {

// Whatever a caller stores, the share stays 0..1: more would recharge for
// longer than a full recharge at the multiplier.
double SkipShare(double share) { return std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 1.0; }

}  // namespace

bool MgRuns::MiniGameShow(const std::optional<std::string>& name,
                          const MiniGameShowOptions& options) {
  std::optional<double> multiplier = options.skip_multiplier;
  const std::optional<bool>& difficulty_switch = options.difficulty_switch;
  Hubs& hubs = context_.hubs();
  // A puzzle inside a room announces itself; a whole scene has its own opening.
  if (name) hubs.common_impl.PlayAudio("sfx", "audio/aud_start_mmg", {.loop = 0, .fade_in = 0.0});
  const std::string game = name ? *name : context_.SceneOf(std::nullopt);
  hubs.common_impl.TutorialShow("tutorial_minigame");
  hubs.common_impl.PassingMgStart(game);
  // Just the presence of a multiplier counts, not its value: 5.0 turns into 3.333333 in casual
  // mode and 3.5 in others. Without one the button gets 1.0.
  if (multiplier)
    multiplier = GameModeOf(hubs.common.GetGameMode()) == GameMode::casual ? kCasualSkipMultiplier
                                                                           : kSkipMultiplier;
  current_mg_ = game;

  const bool with_switch = difficulty_switch.value_or(false);
  bool first = false;
  ProgressEntry* entry = context_.WinEntry("MiniGameShow", game);
  // `start` is still 0 on the first entry alone, so later visits keep the stored charge and
  // difficulty.
  if (entry && entry->start == 0) {
    hubs.common_impl.SetEventStart("win_" + game);
    entry->start = 1;
    entry->skiptimer = 1.0;
    if (with_switch) entry->difficulty = 1;
    first = true;
  }
  // Without a win entry the HUD still opens, with difficulty 0 and a full charge.
  ShowHud(with_switch, entry ? entry->difficulty.value_or(0) : 0);
  const double share = entry ? entry->skiptimer.value_or(1.0) : 1.0;
  hud_.ButtonSkipReload(SkipShare(share), multiplier.value_or(1.0));
  return first;
}

void MgRuns::ShowHud(bool difficulty_switch, int difficulty) {
  hud_.ButtonHintHide();
  hud_.InfoPanelShow();
  hud_.ButtonSkipShow();
  if (difficulty_switch)
    hud_.ButtonChangeDifficultyShow(difficulty);
  else
    hud_.ButtonChangeDifficultyHide();
}

bool MgRuns::MiniGameHide(const std::optional<std::string>& name) {
  const std::string game = name ? *name : context_.SceneOf(std::nullopt);
  context_.hubs().common_impl.PassingMgStop(game);
  ProgressEntry* entry = context_.WinEntry("MiniGameHide", game);
  // The stopwatch has been stopped by now, even for a game that was not started or is already
  // done. Those answer false and store no charge.
  if (!entry || entry->start == 0 || entry->done == 1) return false;
  // Read before the button is hidden; a later MiniGameShow resumes from it, so leaving at 0.4
  // starts the next visit at 0.4.
  entry->skiptimer = SkipShare(hud_.ButtonSkipGetTime());
  hud_.InfoPanelHide();
  hud_.ButtonSkipHide();
  hud_.ButtonHintShow();
  current_mg_.reset();
  return true;
}

// An absent charge reads as 0.0 here, while MiniGameShow takes it as full.
double MgRuns::GetSkipTimer(const std::string& name) {
  const ProgressEntry* entry = context_.WinEntry("GetSkipTimer", name);
  return entry ? entry->skiptimer.value_or(0.0) : 0.0;
}

// Limited before storing: 1.7 is kept as 1.0, and so is a value that is not finite.
void MgRuns::SetSkipTimer(const std::string& name, double share) {
  if (ProgressEntry* entry = context_.WinEntry("SetSkipTimer", name))
    entry->skiptimer = SkipShare(share);
}

}  // namespace game
