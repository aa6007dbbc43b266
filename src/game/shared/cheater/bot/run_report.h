#pragma once
// The one line a run leaves at its stop: how it ended, where, on which event
// and why, with the step count and the game seconds it took.
#include <string>

namespace game::bot {

enum class RunOutcome { Completed, Stuck, Stopped };

struct RunReport {
  RunOutcome outcome = RunOutcome::Stopped;
  std::string place;
  std::string room;
  std::string event;
  std::string reason;
  int steps = 0;
  double game_seconds = 0.0;
};

std::string OutcomeName(RunOutcome outcome);
// "bot: <outcome> place=<place> room=<room> event=<event> reason=<reason>
// steps=<n> seconds=<s>", "-" for an empty field.
std::string FormatReport(const RunReport& report);

}  // namespace game::bot
