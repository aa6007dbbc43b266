#pragma once
// What one run of the bot keeps, started afresh at every start, and the
// collectibles memory that lives as long as the module.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/shared/cheater/bot/click_chain.h"
#include "game/shared/cheater/bot/gate_graph.h"
#include "game/shared/cheater/bot/run_report.h"
#include "game/shared/cheater/bot/step_checks.h"

namespace game::bot {

// Why a run ends: the outcome and the step loop's branch.
struct RunEnd {
  RunOutcome outcome = RunOutcome::Stopped;
  std::string reason;
};

struct RunState {
  GateGraph graph;
  ClickChain clicks;
  StepChain step_chain;
  std::optional<std::string> inv_showed;
  int lock_count = 0;
  int use_place_clicks = 0;
  int hand_steps = 0;
  int screenshot_steps = 0;
  std::map<std::string, int> touched;
  std::map<std::string, int> activator;
  std::optional<std::string> hint_place;
  std::optional<std::string> hint_prg;
  std::set<std::string> no_hint;
  std::map<std::string, int> click_counter;
  std::map<std::string, std::map<std::string, int>> map_open;
  std::optional<std::string> opening_place;
  // Seconds until the last find's own later click (0: none).
  double find_click_delay = 0.0;
  // The event and click target waited for last ("event object").
  std::string awaited;
  // The last action that failed, named in a stuck report.
  std::string last_failure;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  int steps = 0;
  double started_at = 0.0;
};

struct CollectMemory {
  std::map<std::string, std::string> collect;
  std::map<std::string, std::string> screensaver;
  std::optional<std::string> last_prg;
  // Kind ("collect" or "screensaver") and place of this call's pick-up.
  std::optional<std::pair<std::string, std::string>> last_found;
};

}  // namespace game::bot
