/*
 * Reads and writes the record in the profile's JSON value and works out the next count, leaving it
 * to the caller to store what NextForceQuit returns.
 */
#include "game/shared/cheater/bot/force_quit_record.h"

#include <nlohmann/json.hpp>

namespace game::bot {

std::optional<ForceQuitRecord> ReadForceQuit(const platform::Value& bot) {
  if (!bot.is_object() || !bot.contains("force_quit")) return std::nullopt;
  const platform::Value& fq = bot["force_quit"];
  if (!fq.is_object()) return std::nullopt;
  ForceQuitRecord record;
  // A missing or wrongly typed field keeps its default and does not reject the record.
  if (fq.contains("prg") && fq["prg"].is_string()) record.prg = fq["prg"].get<std::string>();
  if (fq.contains("count") && fq["count"].is_number_integer())
    record.count = fq["count"].get<int>();
  if (fq.contains("level") && fq["level"].is_string())
    record.level = fq["level"].get<std::string>();
  return record;
}

void WriteForceQuit(platform::Value& bot, const ForceQuitRecord& record) {
  // Any other kind of value is replaced by an empty object, while an existing object keeps its
  // other keys.
  if (!bot.is_object()) bot = platform::Value::object();
  bot["force_quit"] = {{"prg", record.prg}, {"count", record.count}, {"level", record.level}};
}

std::optional<ForceQuitRecord> NextForceQuit(const std::optional<ForceQuitRecord>& saved,
                                             const std::string& prg, double limit,
                                             const std::string& level) {
  if (limit <= 0) return std::nullopt;
  // With limit 2, one event gets counts 1 and 2, then none; a different event starts again at 1.
  const bool same = saved && saved->prg == prg;
  if (same && saved->count >= limit) return std::nullopt;
  return ForceQuitRecord{prg, (same ? saved->count : 0) + 1, level};
}

}  // namespace game::bot
