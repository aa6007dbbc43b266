/*
 * Puts device checks and the end-of-content check on the hub `port`. The published functions call
 * back into this object, so it has to live as long as the hub may call them. The progress check
 * combines achievements and finished parts from the profile record and keeps there whether its
 * event has gone out.
 */
#include "game/levels/common/port/port_helpers.h"

#include <fmt/format.h>

#include "game/levels/common/progress_analytics.h"
#include "game/shared/hubs.h"
#include "game/shared/world.h"

namespace game {

using platform::Value;

void PortHelpers::Publish() {
  Port& port = world_.hubs().port;
  port.isPortable = [] { return 1; };
  port.inDevices = [this] { return inDevices(); };
  port.isTablet = [this] { return world_.platform().device().IsTablet() ? 1 : 0; };
  port.ios_lang = [this] { return ios_lang(); };
  port.IsAllProgressDone = [this](const std::optional<std::string>& part) {
    return IsAllProgressDone(part);
  };
  port.skip_mg = false;
}

int PortHelpers::inDevices() const {
  const std::string& name = world_.platform().device().PlatformName();
  return name == "ios" || name == "android" ? 1 : 0;
}

// The port layer's language list holds only "en", so every platform gets it.
std::string PortHelpers::ios_lang() const { return "en"; }

// A missing or misshapen entry counts as not earned. "done" must be the integer 1: true, "1" or
// 1.0 do not pass.
bool PortHelpers::ListedAchievementsDone() const {
  const std::optional<Value>& achievements = world_.record().achievements;
  if (!achievements || !achievements->is_object()) return false;
  for (std::string_view name : kListedAchievements) {
    auto entry = achievements->find(name);
    if (entry == achievements->end() || !entry->is_object()) return false;
    auto done = entry->find("done");
    if (done == entry->end() || !done->is_number_integer() || done->get<long long>() != 1)
      return false;
  }
  return true;
}

bool PortHelpers::IsAllProgressDone(const std::optional<std::string>& complete_part) {
  ProfileRecord& record = world_.record();
  bool all = ListedAchievementsDone();
  if (!record.complete_all_progress) record.complete_all_progress.emplace();
  auto& parts = *record.complete_all_progress;
  // Without a part this only asks; a part already listed keeps its stored value.
  if (complete_part && !parts.count(*complete_part)) parts.insert_or_assign(*complete_part, true);
  // No early exit, so the log names each part still open: with only "main_game" finished, it gets
  // one line, for "bonus_game".
  for (std::string_view part : kParts) {
    auto it = parts.find(part);
    if (it == parts.end() || !it->second) {
      all = false;
      world_.log().Write(fmt::format("not prg type complete {}", part));
    }
  }
  // The flag is set before the bridge call, so a check made during that call would not report a
  // second time.
  if (all && !record.complete_all_progress_send_event.value_or(false)) {
    record.complete_all_progress_send_event = true;
    world_.platform().bridge().Call(ProgressAnalytics::kBridgeCall,
                                    Value{{"event", kContentComplete}});
    world_.log().Write("port.IsAllProgressDone: everything is complete");
  }
  return all;
}

}  // namespace game
