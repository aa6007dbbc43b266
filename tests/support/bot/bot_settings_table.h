#pragma once
// Every setting the bot offers a run under, beside the plain one: its own
// options (the alternate order, the hint on every step, forced quits to the
// menu, a short and a long step wait), a phone, and the profile's
// difficulty modes other than the casual one a new player's profile has.
// The chapter and the whole-game runs play each row.
#ifdef HOG_CHEATS

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/walkthrough_file.h"
#include "game/levels/menu/menu_modules.h"
#include "game/shared/profile/game_mode.h"
#include "platform/device_info.h"
#include "support/bot/bot_rig.h"
#include "support/chapter/saved_game.h"
#include "support/play/play_rig.h"

namespace testing_support {

struct BotSettingRow {
  std::string name;
  // "bot." settings by name.
  std::map<std::string, std::string> settings = {};
  bool phone = false;
  // The game's menu registered beside the chapter, where the run's forced
  // quits lead.
  bool menu = false;
  // The profile's mode; none: the one it has.
  std::optional<game::GameMode> mode = std::nullopt;
  // Played by the sanitizer build too. The forced quits reload a chapter
  // after every action: their four chapters' runs cost more than all the
  // other rows together, so there the pharmacy hall's reload runs play
  // them. The modes, the phone and the long wait take no path of the bot's
  // that the other rows leave out.
  bool in_every_build = false;
};

inline const std::vector<BotSettingRow>& BotSettingRows() {
  using game::GameMode;
  static const std::vector<BotSettingRow> rows = {
      {.name = "AlternateOrder",
       .settings = {{"use_alternate_progress", "true"}},
       .in_every_build = true},
      {.name = "HintOnStep", .settings = {{"hint_on_step", "true"}}, .in_every_build = true},
      {.name = "ForceQuit", .settings = {{"force_quit", "1"}}, .menu = true},
      {.name = "ShortStepWait", .settings = {{"step_wait_time", "0.3"}}, .in_every_build = true},
      {.name = "LongStepWait", .settings = {{"step_wait_time", "3"}}},
      {.name = "Phone", .phone = true},
      {.name = "AdvancedMode", .mode = GameMode::advanced},
      {.name = "HardcoreMode", .mode = GameMode::hardcore},
      {.name = "CustomMode", .mode = GameMode::custom},
  };
  return rows;
}

// The rows this build plays: all of them, or under the sanitizers those
// marked for every build.
inline std::vector<BotSettingRow> BotSettingRowsOfThisBuild() {
  std::vector<BotSettingRow> out;
  for (const BotSettingRow& row : BotSettingRows()) {
#ifdef HOG_TESTS_SANITIZED
    if (!row.in_every_build) continue;
#endif
    out.push_back(row);
  }
  return out;
}

// The run's setup under the row: its settings over the chapter's, its
// device, and the mode written into the record the run starts from.
inline void ApplyBotSettingRow(BotRunSetup& setup, const BotSettingRow& row) {
  for (const auto& [name, value] : row.settings) setup.settings[name] = value;
  if (row.phone) setup.device = PhoneDevice();
  if (row.menu)
    setup.content = [content = setup.content](platform::ModuleRegistry& registry,
                                              ChapterJournal& journal) {
      game::RegisterMenuModules(registry);
      if (content) content(registry, journal);
    };
  if (!row.mode) return;
  const int mode = static_cast<int>(*row.mode);
  setup.start_record = [mode, record = setup.start_record](ChapterRig& rig) {
    game::ProfileRecord r = record ? record(rig) : game::ProfileRecord{};
    r.gamemode = mode;
    return r;
  };
}

}  // namespace testing_support

#endif  // HOG_CHEATS
