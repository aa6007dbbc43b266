// The menu screens the bot answers between chapters: the topmost window
// before the room under it, and the main menu's way by the story's state.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/shared/cheater/bot/menu_screens.h"

namespace game::bot {
namespace {

// An empty answer means that the bot presses nothing and waits for the screen to change.
struct ScreenCase {
  const char* name;
  MenuView view;
  std::optional<MenuAnswer> answer;
};

// Windows are listed from bottom to top, and the last one decides: with the common message under
// the game mode window, the answer is for the game mode. It is also the one answer with two names,
// a check box and a button. The flag after the room tells whether the story is finished; it turns
// the main menu from play to extras. A window without an answer blocks the room below, so the
// options window stops the press on play.
TEST(BotMenuScreens, EachScreenGetsItsAnswerAndTheRestWaits) {
  const std::vector<ScreenCase> cases = {
      {"the consent over the intro", {{"wnd_dialog_gdpr"}, "rm_intro"},
       MenuAnswer{"but_dialog_gdpr_button_accept"}},
      {"the logos and the film", {{}, "rm_intro"}, std::nullopt},
      {"a new player's name", {{"wnd_dialog_addprofile"}, "rm_menu"},
       MenuAnswer{"dialog_addprofile_button_center"}},
      {"the bonus message over the main menu", {{"wnd_dialog_common"}, "rm_menu", true},
       MenuAnswer{"dialog_common_button_center"}},
      {"a message under the difficulty", {{"wnd_dialog_common", "wnd_dialog_gamemode"}, "rm_extra"},
       MenuAnswer{"dialog_gamemode_casual_check", "dialog_gamemode_button_center"}},
      {"the main menu before the story's end", {{}, "rm_menu", false},
       MenuAnswer{"obj_menu_but_play"}},
      {"the main menu after it", {{}, "rm_menu", true}, MenuAnswer{"obj_menu_but_extra"}},
      {"the extras after it", {{}, "rm_extra", true}, MenuAnswer{"btn_extra_bonus_chapter"}},
      {"the extras before it", {{}, "rm_extra", false}, std::nullopt},
      {"the credits", {{}, "rm_credits"}, MenuAnswer{"obj_credits_btn_quit"}},
      {"a chapter's room", {{}, "rm_castlevillage"}, std::nullopt},
      {"an unknown window over the main menu", {{"wnd_dialog_options"}, "rm_menu"}, std::nullopt},
  };
  for (const ScreenCase& c : cases) EXPECT_EQ(AnswerMenuScreen(c.view), c.answer) << c.name;
}

}  // namespace
}  // namespace game::bot
