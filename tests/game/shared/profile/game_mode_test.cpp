// The game-mode rule: which helps each difficulty mode allows.
#include <gtest/gtest.h>

#include "game/shared/profile/game_mode.h"

namespace {

using game::ModeHelp;

// One help with the switch that governs it in custom mode and the answers expected in the three
// fixed modes.
struct Row {
  ModeHelp help;
  // A pointer to member, so the loop can clear the right switch on any record. The cursor switch
  // appears in two rows because it governs both kinds of cursor help.
  bool game::GamemodeCustom::*custom_switch;
  bool casual, advanced, hardcore;
};

TEST(GameModeRule, EachHelpByMode) {
  const Row rows[] = {
      {ModeHelp::hint, &game::GamemodeCustom::hint, true, true, false},
      {ModeHelp::skip, &game::GamemodeCustom::skip, true, true, false},
      {ModeHelp::cursors, &game::GamemodeCustom::cursor, true, true, false},
      {ModeHelp::plus_markers, &game::GamemodeCustom::plus_inv, true, true, false},
      {ModeHelp::bbt_texts, &game::GamemodeCustom::text, true, true, false},
      {ModeHelp::toolkit_cursors, &game::GamemodeCustom::cursor, true, true, true},
      {ModeHelp::map_tasks, &game::GamemodeCustom::tasks, true, true, true},
      {ModeHelp::sparkles, &game::GamemodeCustom::sparkle_area, true, true, true},
      {ModeHelp::tutorial, &game::GamemodeCustom::tutorial, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.help));
    // A fresh record for each row, so a switch cleared for one help cannot affect the next.
    game::ProfileRecord record;
    // The order matters: the index is the mode number, 0 casual, 1 advanced, 2 hardcore.
    const bool plain[] = {row.casual, row.advanced, row.hardcore};
    for (int mode = 0; mode < 3; ++mode) {
      record.gamemode = mode;
      EXPECT_EQ(game::ModeAllows(record, row.help), plain[mode]) << "mode " << mode;
    }
    // Mode 3 goes by the custom switches. They are on in a new record, so every help is allowed
    // until its own switch is cleared; tutorial, for one, is refused in mode 1 but allowed here.
    record.gamemode = 3;
    EXPECT_TRUE(game::ModeAllows(record, row.help));
    record.gamemode_custom.*row.custom_switch = false;
    EXPECT_FALSE(game::ModeAllows(record, row.help));
    record.gamemode = 7;  // names no mode
    EXPECT_FALSE(game::ModeAllows(record, row.help));
  }
}

}  // namespace
