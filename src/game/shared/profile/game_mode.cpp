/*
 * Decides whether a profile's mode permits a given help by finding that help in one constant
 * table. ModeAllows turns the saved number into a mode, finds the rule, then either reads a switch
 * of the custom record or compares the mode with the rule's limit. Nothing is cached, so a changed
 * record counts from the next call.
 */
#include "game/shared/profile/game_mode.h"

namespace game {

namespace {

struct HelpRule {
  ModeHelp help;
  GameMode last_plain_mode;       // the help is on in this mode and the easier ones
  bool GamemodeCustom::*switch_;  // what decides in the custom mode
};

// A help without a row here is refused in every mode, the custom one included, because RuleOf then
// returns null.
constexpr HelpRule kRules[] = {
    {ModeHelp::hint, GameMode::advanced, &GamemodeCustom::hint},
    {ModeHelp::skip, GameMode::advanced, &GamemodeCustom::skip},
    {ModeHelp::cursors, GameMode::advanced, &GamemodeCustom::cursor},
    {ModeHelp::plus_markers, GameMode::advanced, &GamemodeCustom::plus_inv},
    {ModeHelp::bbt_texts, GameMode::advanced, &GamemodeCustom::text},
    {ModeHelp::toolkit_cursors, GameMode::hardcore, &GamemodeCustom::cursor},
    {ModeHelp::map_tasks, GameMode::hardcore, &GamemodeCustom::tasks},
    {ModeHelp::sparkles, GameMode::hardcore, &GamemodeCustom::sparkle_area},
    {ModeHelp::tutorial, GameMode::casual, &GamemodeCustom::tutorial},
};

const HelpRule* RuleOf(ModeHelp help) {
  for (const HelpRule& rule : kRules)
    if (rule.help == help) return &rule;
  return nullptr;
}

}  // namespace

std::optional<GameMode> GameModeOf(int gamemode) {
  if (gamemode < static_cast<int>(GameMode::casual) ||
      gamemode > static_cast<int>(GameMode::custom))
    return std::nullopt;
  return static_cast<GameMode>(gamemode);
}

bool ModeAllows(const ProfileRecord& record, ModeHelp help) {
  const std::optional<GameMode> mode = GameModeOf(record);
  const HelpRule* rule = RuleOf(help);
  if (!mode || !rule) return false;
  // Custom is 3, above every last_plain_mode, so it has to branch off before the comparison.
  if (*mode == GameMode::custom) return record.gamemode_custom.*(rule->switch_);
  // Relies on the enum running from easiest to hardest. In hardcore (2), map_tasks passes as 2 <=
  // 2, while hint fails as 2 <= 1.
  return static_cast<int>(*mode) <= static_cast<int>(rule->last_plain_mode);
}

}  // namespace game
