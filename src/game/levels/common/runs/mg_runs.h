#pragma once
// Mini-games in play: entering and leaving one, with its stopwatch, its
// skip charge kept per game in its win entry, and the HUD of a mini-game.
#include <optional>
#include <string>

#include "game/shared/hubs/mini_game_show_options.h"

namespace game {

class RunContext;
class RunHud;

class MgRuns {
 public:
  // The skip multiplier a game passes stands for the mode's own.
  static constexpr double kCasualSkipMultiplier = 3.333333;
  static constexpr double kSkipMultiplier = 3.5;

  MgRuns(RunContext& context, RunHud& hud) : context_(context), hud_(hud) {}

  // True on the first entry.
  bool MiniGameShow(const std::optional<std::string>& name, const MiniGameShowOptions& options);
  // True when a running game was left.
  bool MiniGameHide(const std::optional<std::string>& name);
  double GetSkipTimer(const std::string& name);
  void SetSkipTimer(const std::string& name, double share);

  const std::optional<std::string>& current_mg() const { return current_mg_; }
  void Reset() { current_mg_.reset(); }

 private:
  void ShowHud(bool difficulty_switch, int difficulty);

  RunContext& context_;
  RunHud& hud_;
  std::optional<std::string> current_mg_;
};

}  // namespace game
