#include "game/shared/cheater/bot/run_report.h"

#include <fmt/format.h>

namespace game::bot {

namespace {

std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }

}  // namespace

std::string OutcomeName(RunOutcome outcome) {
  switch (outcome) {
    case RunOutcome::Completed:
      return "completed";
    case RunOutcome::Stuck:
      return "stuck";
    case RunOutcome::Stopped:
      return "stopped";
  }
  return "stopped";
}

std::string FormatReport(const RunReport& r) {
  return fmt::format("bot: {} place={} room={} event={} reason={} steps={} seconds={:.1f}",
                     OutcomeName(r.outcome), OrDash(r.place), OrDash(r.room), OrDash(r.event),
                     OrDash(r.reason), r.steps, r.game_seconds);
}

}  // namespace game::bot
