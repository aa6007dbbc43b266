/*
 * Turns the chapter-jump table of the data file into a list of action, button and key rows.
 * `LoadChapterJumps` fetches the raw value and `ReadChapterJumps` checks and converts it, all or
 * nothing.
 */
#include "game/levels/common/port/cheater_ios/chapter_jump_buttons.h"

#include <fmt/format.h>

namespace game {

namespace {

// The integer test comes first so that `get<int>` is not tried on text or a fraction. Both ends
// count: 1 and 255 pass, 0 and 256 fail.
bool IsKey(const platform::Value& value) {
  return value.is_number_integer() && value.get<int>() >= 1 && value.get<int>() <= 255;
}

bool IsButton(const platform::Value& row) {
  // Field presence is tested before the fields are indexed.
  return port_data::HasFields(row, {"action", "button", "key"}) &&
         port_data::IsName(row["action"]) && port_data::IsName(row["button"]) &&
         IsKey(row["key"]);
}

}  // namespace

std::optional<std::vector<ChapterJumpButton>> ReadChapterJumps(const platform::Value& jumps,
                                                               std::string_view file,
                                                               platform::Log& log) {
  if (!jumps.is_array()) {
    port_data::Fault(log, file, "'jumps' is not a list");
    return std::nullopt;
  }
  std::vector<ChapterJumpButton> out;
  for (const platform::Value& row : jumps) {
    if (!IsButton(row)) {
      // Every earlier row was pushed, so the size plus one is this row's position counted from 1:
      // a bad third row is reported as jump 3.
      port_data::Fault(log, file,
                       fmt::format("jump {} is not an action, a button and a key from 1 to 255",
                                   out.size() + 1));
      return std::nullopt;
    }
    out.push_back({row["action"].get<std::string>(), row["button"].get<std::string>(),
                   row["key"].get<int>()});
  }
  return out;
}

std::vector<ChapterJumpButton> LoadChapterJumps(platform::SceneLoader& loader, platform::Log& log,
                                                const std::filesystem::path& assets_root) {
  const std::optional<platform::Value> jumps =
      port_data::ReadTable(loader, log, assets_root, kChapterJumpsFile);
  // An unreadable table and a faulty row both end as an empty list, so callers need no error path.
  if (!jumps) return {};
  return ReadChapterJumps(*jumps, port_data::PathOf(kChapterJumpsFile).generic_string(), log)
      .value_or(std::vector<ChapterJumpButton>{});
}

}  // namespace game
