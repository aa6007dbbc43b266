/*
 * Turns the "chapters" value of the glow data file into lists of rows keyed by chapter name.
 * LoadExitGlows fetches the value, ReadExitGlows checks and copies it row by row, and Of looks a
 * chapter up afterwards. Reading is all or nothing: one bad row drops the chapters already read
 * too.
 */
#include "game/levels/common/port/exit_glow_table.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr std::string_view kGlowSuffix = "_focus";

bool IsGlow(const platform::Value& value) {
  if (!port_data::IsName(value)) return false;
  const std::string& glow = value.get_ref<const std::string&>();
  // The strict size test refuses a bare "_focus", which has no exit name before it.
  return glow.size() > kGlowSuffix.size() && glow.ends_with(kGlowSuffix);
}

bool IsFlag(const platform::Value& value) {
  // The integer test comes first, so true and 1.0 are refused.
  return value.is_number_integer() && (value.get<int>() == 0 || value.get<int>() == 1);
}

// The row's fault, or nothing.
std::optional<std::string> RowFault(const platform::Value& row) {
  // This check must stay first: the lookups below use operator[] on a const value, which needs the
  // key to be present.
  if (!port_data::HasFields(row, {"owner", "glow", "flag"}))
    return "a row is not an object of owner, glow and flag";
  if (!port_data::IsName(row["owner"])) return "an owner is not a name";
  if (!IsGlow(row["glow"])) return "a glow is not a name ending in _focus";
  if (!IsFlag(row["flag"])) return "a flag is neither 0 nor 1";
  return std::nullopt;
}

}  // namespace

const GateGlowList& ExitGlowTable::Of(std::string_view chapter) const {
  // Static, so that the reference returned for an unknown chapter stays valid.
  static const GateGlowList kNone;
  const auto it = chapters.find(chapter);
  return it == chapters.end() ? kNone : it->second;
}

std::optional<ExitGlowTable> ReadExitGlows(const platform::Value& chapters, std::string_view file,
                                           platform::Log& log) {
  if (!chapters.is_object()) {
    port_data::Fault(log, file, "'chapters' is not an object");
    return std::nullopt;
  }
  ExitGlowTable table;
  for (const auto& [chapter, rows] : chapters.items()) {
    if (!port_data::IsName(platform::Value(chapter)) || !rows.is_array()) {
      port_data::Fault(log, file,
                       fmt::format("'{}' is not a chapter's list of rows", platform::ForTrace(chapter)));
      return std::nullopt;
    }
    // Made before its rows are read, so a chapter with no rows still gets an entry.
    GateGlowList& list = table.chapters[chapter];
    for (const platform::Value& row : rows) {
      if (const std::optional<std::string> fault = RowFault(row)) {
        // Rows are counted from 1: with two rows stored, the fault is in row 3.
        port_data::Fault(log, file, fmt::format("{} row {}: {}", chapter, list.size() + 1, *fault));
        return std::nullopt;
      }
      list.push_back({row["owner"].get<std::string>(), row["glow"].get<std::string>(),
                      row["flag"].get<int>()});
    }
  }
  return table;
}

ExitGlowTable LoadExitGlows(platform::SceneLoader& loader, platform::Log& log,
                            const std::filesystem::path& assets_root) {
  const std::optional<platform::Value> chapters =
      port_data::ReadTable(loader, log, assets_root, kExitGlowsFile);
  if (!chapters) return {};
  return ReadExitGlows(*chapters, port_data::PathOf(kExitGlowsFile).generic_string(), log)
      .value_or(ExitGlowTable{});
}

}  // namespace game
